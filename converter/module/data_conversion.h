// DataConversion: brings the old installation's Data folder into Data/Data01 of the new one.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zlatkor {

class MessageService;

enum class ReplaceAnswer { Yes, YesToAll, No, NoToAll };

// Asked before a file already in the target folder is replaced.
class ReplaceQuestion {
public:
    virtual ~ReplaceQuestion() = default;
    // `fileName` is the file's name, `shownFolder` its folder with "\" separators.
    virtual ReplaceAnswer askReplace(const QString& fileName, const QString& shownFolder) = 0;
};

// The checks in their order, the messages through `messages`, the copy asking `question`.
// A Paradox table (known by its header, whatever its name) is written as a table of our
// own format under its canonical name; every other file is copied as it is. Each file is
// written beside its target and renamed into place, so nothing half-written is left.
class DataConversion {
public:
    DataConversion(MessageService& messages, ReplaceQuestion& question);

    // Called with each line of the summary as it is made.
    void setProgress(std::function<void(const QString& line)> progress);

    // `oldFolder` and `newFolder` are the chosen installation folders, empty when not
    // chosen. True when everything was brought over (files the user kept count as done).
    bool convert(const QString& oldFolder, const QString& newFolder);

    // One line per file or table: what became of it, tables with their row count.
    const QStringList& summary() const { return m_summary; }

private:
    struct Source;
    bool checkFolders(const QString& oldFolder, const QString& newFolder) const;
    void createTarget(const QString& newFolder, const QString& target) const;
    bool bringOver(const QString& sourceData, const QString& target);
    bool bringOne(const Source& source, const QString& target);
    bool mayReplace(const QString& fileName, const QString& folder);
    void report(const QString& line);

    MessageService& m_messages;
    ReplaceQuestion& m_question;
    std::function<void(const QString&)> m_progress;
    QStringList m_summary;
    enum class Standing { Ask, All, None } m_standing = Standing::Ask;
};

} // namespace zlatkor
