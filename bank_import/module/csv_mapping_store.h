// The CSV mappings the user made, remembered per user for the heading line each was made for.
#pragma once

#include "bank_import/module/csv_reader.h"

#include <optional>

namespace zlatkor {

// In the per-user registry, section "ImportCSV". Throws SettingsError when it cannot be kept.
std::optional<CsvMapping> rememberedCsvMapping(const QString& headerLine);
void rememberCsvMapping(const QString& headerLine, const CsvMapping& mapping);

// The remembered mapping of the file's heading, or the guess for a file never mapped.
CsvMapping csvMappingFor(const QByteArray& bytes);

} // namespace zlatkor
