// The ISO 20022 camt.053 statement (BkToCstmrStmt): one item per entry (Ntry).
#pragma once

#include "bank_import/module/statement.h"

#include <QByteArray>

namespace zlatkor {

// True when the text is XML whose root is a Document (the reader decides the rest).
bool looksLikeCamt(const QByteArray& bytes);

// Read with QXmlStreamReader. A document type declaration (and with it every entity, external
// or not) is refused, as are elements nested deeper than 64 and texts longer than 64 KiB:
// nothing is ever fetched or expanded. An entry without its amount, sign or booking date, or
// not booked, becomes a bad item with the line where it starts. A reversal turns the sign.
Statement readCamt(const QByteArray& bytes, const ReadProgress& progress = {});

} // namespace zlatkor
