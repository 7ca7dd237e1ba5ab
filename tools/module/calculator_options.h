// Calculator options: how results are written, from the read-only file "ViveDari.INI".
#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace zlatkor {

struct CalculatorOptions {
    static inline const QString FileName = QStringLiteral("ViveDari.INI");
    static inline const QString Section = QStringLiteral("Calculator Options");

    bool formatResult = true; // "Format Result": fixed decimals
    int width = 1;            // "Width": at least this many characters, blanks on the left
    int decimals = 2;         // "Number Of Decimals"
};

// The first of the folders that holds the file (any letter case); empty when none does.
QString calculatorOptionsFile(const QStringList& folders);
// Missing file, keys or numbers give the defaults; values the writer cannot honour are
// brought into range (width 0..255, decimals 0..18).
CalculatorOptions readCalculatorOptions(const QString& file);

// Fixed with a point when `formatResult` is on ("3.50", "-0.33"); otherwise the shortest
// general form of up to 15 significant digits in `locale`.
QString formatCalculatorResult(long double value, const CalculatorOptions& options,
                               const QLocale& locale);

// What "Schránka" copies: every point of the shown result becomes a comma.
QString clipboardText(const QString& result);

} // namespace zlatkor
