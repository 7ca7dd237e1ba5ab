/*
 * Builds the two installations a conversion test works on and reads back what the conversion left.
 * Old files are written either as raw bytes or as Paradox ledgers, whose rows are generated from
 * the row number alone, so a test can compute the same rows again for comparison. A file that
 * cannot be written ends the test program at once.
 */
#include "tests/converter/conversion_fixture.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zlatkor::test {

ConversionFixture::ConversionFixture() {
    QDir().mkpath(oldData());
    // Data01 itself is not created here, so a conversion starts without its target folder.
    QDir().mkpath(newFolder() + QStringLiteral("/Data"));
}

void ConversionFixture::putOld(const QString& relative, const QByteArray& bytes) const {
    const QString path = QDir(oldData()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void ConversionFixture::putOldLedger(const QString& fileName, int rows,
                                     const ParadoxOptions& options) const {
    saveParadoxTable(QDir(oldData()).filePath(fileName),
                     writeParadoxTable(ledgerParadoxFields(), fixtureLedgerRows(rows), options));
}

QStringList ConversionFixture::targetFiles() const {
    QStringList files;
    QDirIterator it(target(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(target()).relativeFilePath(it.next());
    // QDirIterator promises no order; sorting makes the list comparable.
    std::sort(files.begin(), files.end());
    return files;
}

QByteArray ConversionFixture::readTarget(const QString& relative) const {
    QFile file(QDir(target()).filePath(relative));
    // A missing file and an empty one both give an empty array; targetFiles() tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<QVector<QVariant>> fixtureLedgerRows(int rows) {
    QVector<QVector<QVariant>> out;
    out.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        // The indexes follow ledgerParadoxFields(); columns not set stay null.
        QVector<QVariant> row(24);
        row[0] = QStringLiteral("Položka %1").arg(i + 1);
        row[1] = QDate(2001, 1 + i % 12, 1 + i % 28);
        // Signs alternate: 0.25, -7.25, 14.25.
        row[2] = double(i % 2 ? -1 : 1) * (i * 7 + 0.25);
        row[6] = qint64(i + 1);
        row[15] = QStringLiteral("poznámka k řádku %1, ").arg(i + 1).repeated(1 + i % 3);
        out << row;
    }
    return out;
}

} // namespace zlatkor::test
