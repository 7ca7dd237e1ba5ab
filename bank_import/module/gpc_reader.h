// The GPC (ABO) statement: 128-character lines in Windows-1250, a 074 header per statement, a
// 075 line per payment and the optional 076, 078 and 079 lines that add to the payment above.
#pragma once

#include "bank_import/module/statement.h"

#include <QByteArray>

namespace zlatkor {

// True when the first line that is not blank is a 074 header.
bool looksLikeGpc(const QByteArray& bytes);

// Every 075 line becomes an item; a line of the wrong length, with a non-digit in a number
// field, an impossible date or an unknown accounting code becomes a bad item with its line.
// Accounting codes: 1 debit (negative), 2 credit, 4 storno of a debit (positive), 5 storno of
// a credit (negative).
Statement readGpc(const QByteArray& bytes, const ReadProgress& progress = {});

} // namespace zlatkor
