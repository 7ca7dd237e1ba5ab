/*
 * Turns flag numbers and values into cell text and typed text back into values; whatever flagText
 * writes, flagFromText reads back unchanged.
 */
#include "payments/module/payment_flags.h"

namespace zlatkor {

QString flagHeader(int n) {
    return QStringLiteral("Dat. %1").arg(n);
}

QString flagText(bool set) {
    return set ? QStringLiteral("Ano") : QStringLiteral("Ne");
}

bool flagFromText(const QString& text) {
    return text.compare(QStringLiteral("ANO"), Qt::CaseInsensitive) == 0;
}

} // namespace zlatkor
