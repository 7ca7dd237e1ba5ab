#include "data/generator/seed_file.h"

#include "platform/error.h"

#include <QFile>

namespace zlatkor::mkdata {

namespace {

[[noreturn]] void fail(const QString& path, int line, const QString& what) {
    throw Error(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what));
}

SeedValue unescape(const QString& raw, const QString& path, int line) {
    if (raw.isEmpty() || raw == QLatin1String("\\N"))
        return std::nullopt;
    QString value;
    value.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\')) {
            value += c;
            continue;
        }
        const QChar next = i + 1 < raw.size() ? raw.at(++i) : QChar();
        if (next == QLatin1Char('t'))
            value += QLatin1Char('\t');
        else if (next == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else if (next == QLatin1Char('\\'))
            value += QLatin1Char('\\');
        else
            fail(path, line, QStringLiteral("unknown escape in \"%1\"").arg(raw));
    }
    return value;
}

} // namespace

SeedFile readSeedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    const QString text = QString::fromUtf8(file.readAll());
    if (text.contains(QChar::ReplacementCharacter))
        throw Error(QStringLiteral("%1: not valid UTF-8").arg(path));

    SeedFile seed;
    seed.source = path;
    bool haveHeader = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (!haveHeader) {
            seed.fields = cells;
            haveHeader = true;
            continue;
        }
        if (cells.size() != seed.fields.size())
            fail(path, i + 1,
                 QStringLiteral("%1 values for %2 fields")
                     .arg(cells.size())
                     .arg(seed.fields.size()));
        QVector<SeedValue> row;
        for (const QString& cell : cells)
            row.append(unescape(cell, path, i + 1));
        seed.rows.append(row);
    }
    if (!haveHeader)
        throw Error(QStringLiteral("%1: no header line").arg(path));
    return seed;
}

} // namespace zlatkor::mkdata
