// A theme file of any bytes applied the way the main window applies one, without painting:
// checked as a theme, read through ThemeReader over a standard theme that fits, every theme key
// taken with its kind, the buttons placed, and the texture key written back. Every theme key must
// read a value it may have, and the written key must read back.
#include "settings/ini_entry.h"
#include "settings_dialog/module/theme_keys.h"
#include "settings_dialog/module/theme_reader.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zlatkor;

namespace {

const QString Section = QStringLiteral("Nastaveni");

void check(bool condition) {
    if (!condition)
        std::abort();
}

void writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

// A standard theme whose every key fits: 1 is a fitting value of every numeric kind.
QByteArray fittingTheme() {
    QByteArray text = "[Nastaveni]\r\n";
    for (const QString& key : themeKeys())
        text += key.toLatin1() +
                (themeKeyKind(key) == ThemeKeyKind::Path ? "=Textura.bmp\r\n" : "=1\r\n");
    return text;
}

struct Files {
    QString theme;
    QString standard;
};

const Files& files() {
    static QTemporaryDir run;
    static const Files f = [] {
        const Files made{run.filePath(QStringLiteral("Vzhled.vzd")),
                         run.filePath(StandardThemeFile)};
        writeFile(made.standard, fittingTheme());
        return made;
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Files& f = files();
    writeFile(f.theme, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    themeFileProblem(f.theme);

    ThemeReader theme(f.theme, Section, {f.standard});
    for (const QString& key : themeKeys()) {
        const ThemeKeyKind kind = *themeKeyKind(key);
        const std::optional<QString> value =
            kind == ThemeKeyKind::Path ? theme.readStringIfPresent(key)
                                       : std::optional(QString::number(theme.readInteger(key)));
        check(fitsThemeKey(kind, value));
        if (kind == ThemeKeyKind::Flag)
            theme.readBool(key);
    }
    const QSize area(800, 600);
    for (int n = 1; n <= 12; ++n) {
        const QPoint at(theme.readInteger(QStringLiteral("But%1.L").arg(n)),
                        theme.readInteger(QStringLiteral("But%1.T").arg(n)));
        const QRect button(at, QSize(130, 50));
        check(QRect(QPoint(0, 0), area).contains(QRect(keptInside(button, area), button.size())));
    }

    // A texture that cannot be read is replaced in the theme by the delivered one.
    const QString texture = QStringLiteral("Textura.bmp");
    theme.writeString(QStringLiteral("Textura"), texture);
    check(theme.readString(QStringLiteral("Textura")) == texture);
    check(IniEntry(f.theme, Section).readString(QStringLiteral("Textura")) == texture);
    return 0;
}
