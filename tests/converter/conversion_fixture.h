// ConversionFixture: an old and a new installation in a temporary folder, with helpers to fill
// the old Data folder and to read what the conversion wrote into Data/Data01.
#pragma once

#include "converter/module/data_conversion.h"
#include "tests/converter/paradox_writer.h"

#include <QDir>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

namespace zlatkor::test {

class FakeReplaceQuestion : public ReplaceQuestion {
public:
    ReplaceAnswer askReplace(const QString& fileName, const QString& shownFolder) override {
        asked << fileName;
        folders << shownFolder;
        return answers.isEmpty() ? ReplaceAnswer::No : answers.dequeue();
    }
    QQueue<ReplaceAnswer> answers;
    QStringList asked;
    QStringList folders;
};

class ConversionFixture {
public:
    ConversionFixture();

    QString oldFolder() const { return m_dir.filePath(QStringLiteral("Zlatkor")); }
    QString newFolder() const { return m_dir.filePath(QStringLiteral("Zlatkor2002")); }
    QString oldData() const { return oldFolder() + QStringLiteral("/Data"); }
    QString target() const { return newFolder() + QStringLiteral("/Data/Data01"); }

    // A plain file below the old Data folder ("Sub/x.txt" makes the subfolder).
    void putOld(const QString& relative, const QByteArray& bytes) const;
    // A Paradox ledger of `rows` rows (its .mb beside it) below the old Data folder.
    void putOldLedger(const QString& fileName, int rows, const ParadoxOptions& options = {}) const;
    // What Data01 holds, relative paths sorted, hidden files included.
    QStringList targetFiles() const;
    QByteArray readTarget(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// Rows of the test ledgers: text, date, amount and a memo that makes the .mb file needed.
QVector<QVector<QVariant>> fixtureLedgerRows(int rows);

} // namespace zlatkor::test
