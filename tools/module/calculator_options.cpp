/*
 * Finds and reads the calculator's options and turns results into text for the window and the
 * clipboard. Reading starts from the defaults and replaces only what the file supplies, so the
 * formatter gets values already in range.
 */
#include "tools/module/calculator_options.h"

#include "platform/file_lookup.h"
#include "settings/ini_entry.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

namespace zlatkor {

namespace {

constexpr int MaxWidth = 255;
constexpr int MaxDecimals = 18;

// An empty optional tells the caller to keep the default, which a plain 0 could not express.
std::optional<int> integerKey(const IniEntry& ini, const QString& key) {
    const QString text = ini.readString(key);
    if (text == QLatin1String(MissingText))
        return std::nullopt;
    return parseSettingsInteger(text.trimmed());
}

} // namespace

QString calculatorOptionsFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        // Lookup ignores letter case, so the name also matches on case-sensitive file systems.
        const QFileInfo file = findIgnoringCase(QDir(folder).filePath(CalculatorOptions::FileName));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

CalculatorOptions readCalculatorOptions(const QString& file) {
    CalculatorOptions options;
    if (file.isEmpty())
        return options;
    const IniEntry ini(file, CalculatorOptions::Section);
    // The condition tests whether a number was found, not its value, so a stored 0 gets in and
    // turns fixed formatting off.
    if (const std::optional<int> format = integerKey(ini, QStringLiteral("Format Result")))
        options.formatResult = *format != 0;
    // For example, 300 becomes 255 and -5 becomes 0.
    if (const std::optional<int> width = integerKey(ini, QStringLiteral("Width")))
        options.width = std::clamp(*width, 0, MaxWidth);
    if (const std::optional<int> decimals = integerKey(ini, QStringLiteral("Number Of Decimals")))
        options.decimals = std::clamp(*decimals, 0, MaxDecimals);
    return options;
}

QString formatCalculatorResult(long double value, const CalculatorOptions& options,
                               const QLocale& locale) {
    if (!options.formatResult) {
        // Without this option, a large number would get the locale's thousands separators.
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(double(value), 'g', 15);
    }
    // The classic locale keeps the point whatever the process's C locale says.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // With width 8 and 2 decimals, 3.5 becomes "3.50" with four blanks before it; a longer number
    // is never cut.
    out << std::fixed << std::setprecision(options.decimals) << std::setw(options.width) << value;
    return QString::fromStdString(out.str());
}

QString clipboardText(const QString& result) {
    QString text = result;
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace zlatkor
