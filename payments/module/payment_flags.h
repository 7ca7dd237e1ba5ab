// Payment flags: how the flag row shows and reads the twelve flags `D1` … `D12` of a payment.
#pragma once

#include <QString>

namespace zlatkor {

QString flagHeader(int n);              // "Dat. 1" … "Dat. 12"
QString flagText(bool set);             // "Ano" or "Ne"
bool flagFromText(const QString& text); // "ANO" in any letter case is set; anything else is not

} // namespace zlatkor
