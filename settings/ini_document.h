// IniDocument: the lines of an initialisation file, read and changed one key at a time.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zlatkor {

// Keeps every line with its own line ending, so what is not changed is written back as it was.
// Section and key names compare without regard to case; the first match counts.
class IniDocument {
public:
    explicit IniDocument(const QString& text);

    // The value after "=", without surrounding blanks; nullopt when the key is absent.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Replaces the value in place, or appends the key at the end of its section,
    // or the section at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    QString toText() const;

private:
    struct Line {
        QString text;
        QString ending; // "\r\n", "\n", or empty on a last line without one
    };

    std::optional<std::size_t> findSection(const QString& section) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::optional<std::size_t> findKey(std::size_t header, const QString& key) const;
    void insertLine(std::size_t position, const QString& text);

    std::vector<Line> m_lines;
    QString m_newline; // the file's own line ending, used for added lines
};

} // namespace zlatkor
