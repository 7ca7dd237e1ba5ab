#include "settings/ini_document.h"

namespace zlatkor {

namespace {

const QString WindowsNewline = QStringLiteral("\r\n");

std::optional<QStringView> sectionName(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const auto close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isComment(QStringView trimmed) {
    return trimmed.startsWith(u';');
}

std::optional<QStringView> keyName(QStringView line) {
    const auto equals = line.indexOf(u'=');
    if (equals < 0 || isComment(line.trimmed()))
        return std::nullopt;
    return line.left(equals).trimmed();
}

bool sameName(QStringView a, const QString& b) {
    return a.compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

// Line breaks inside a value would split it into lines of their own.
QString singleLine(const QString& value) {
    QString line = value;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

IniDocument::IniDocument(const QString& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        const auto lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            m_lines.push_back({text.mid(start), QString()});
            break;
        }
        const bool crlf = lf > start && text.at(lf - 1) == u'\r';
        const auto end = crlf ? lf - 1 : lf;
        m_lines.push_back(
            {text.mid(start, end - start), crlf ? WindowsNewline : QStringLiteral("\n")});
        if (m_newline.isEmpty())
            m_newline = m_lines.back().ending;
        start = lf + 1;
    }
    if (m_newline.isEmpty())
        m_newline = WindowsNewline;
}

std::optional<std::size_t> IniDocument::findSection(const QString& section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i].text);
        if (name && sameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text))
        ++i;
    return i;
}

std::optional<std::size_t> IniDocument::findKey(std::size_t header, const QString& key) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto name = keyName(m_lines[i].text);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const auto header = findSection(section);
    if (!header)
        return std::nullopt;
    const auto line = findKey(*header, key);
    if (!line)
        return std::nullopt;
    const QString& text = m_lines[*line].text;
    return text.mid(text.indexOf(u'=') + 1).trimmed();
}

void IniDocument::insertLine(std::size_t position, const QString& text) {
    // The line before must end before another can follow it.
    if (position > 0 && m_lines[position - 1].ending.isEmpty())
        m_lines[position - 1].ending = m_newline;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position), Line{text, m_newline});
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    const QString cleanValue = singleLine(value);
    const auto header = findSection(section);
    if (!header) {
        insertLine(m_lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_lines.size(), key + QLatin1Char('=') + cleanValue);
        return;
    }
    if (const auto line = findKey(*header, key)) {
        QString& text = m_lines[*line].text;
        auto valueStart = text.indexOf(u'=') + 1;
        while (valueStart < text.size() &&
               (text.at(valueStart) == u' ' || text.at(valueStart) == u'\t'))
            ++valueStart;
        text = text.left(valueStart) + cleanValue;
        return;
    }
    // After the section's last line that is not blank, so a blank line before the next section
    // stays.
    std::size_t last = *header;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (!m_lines[i].text.trimmed().isEmpty())
            last = i;
    }
    insertLine(last + 1, key + QLatin1Char('=') + cleanValue);
}

QString IniDocument::toText() const {
    QString text;
    for (const Line& line : m_lines)
        text += line.text + line.ending;
    return text;
}

} // namespace zlatkor
