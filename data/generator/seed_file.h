// SeedFile: the rows a delivered table starts with, read from a tab-separated text file.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zlatkor::mkdata {

using SeedValue = std::optional<QString>; // nullopt: the field stays empty (NULL)

struct SeedFile {
    QString source;     // the file read, for messages
    QStringList fields; // header line: the field names filled, in file order
    QVector<QVector<SeedValue>> rows;
};

// Reads a UTF-8 seed file: '#' lines and blank lines are skipped, the first other line
// names the fields, every further line is one row with one value per field, separated
// by tabs. An empty value or \N is empty; \t, \n and \\ stand for tab, newline, backslash.
// Throws Error with the file name and line on any malformed line.
SeedFile readSeedFile(const QString& path);

} // namespace zlatkor::mkdata
