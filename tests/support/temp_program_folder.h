// TempProgramFolder: a program folder in a temporary directory, made the current directory.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zlatkor::test {

// The build's installation template (data/).
QString templateDir();

class TempProgramFolder {
public:
    // Copies the whole installation template (tables, settings, pictures) unless `empty`.
    explicit TempProgramFolder(bool empty = false);
    ~TempProgramFolder(); // restores the previous current directory

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};

} // namespace zlatkor::test
