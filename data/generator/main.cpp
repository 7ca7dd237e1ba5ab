// zlatkor_mkdata <sourceDataDir> <templateOutDir>: builds the installation template.
#include "data/generator/pictures.h"
#include "data/generator/seed_file.h"
#include "data/generator/table_writer.h"
#include "data/generator/template_copy.h"
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/template_manifest.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace zlatkor;
using namespace zlatkor::mkdata;

namespace {

void prepareOutput(const QString& out) {
    const QDir dir(out);
    if (dir.exists() && !dir.isEmpty())
        throw Error(QStringLiteral("the output folder %1 is not empty").arg(out));
    if (!QDir().mkpath(out))
        throw Error(QStringLiteral("cannot create the output folder %1").arg(out));
}

// A table starts with the rows of seed/<folder>/<file name>.tsv, or empty without one.
void writeTables(const QString& seedDir, const QString& out) {
    for (const DeliveredTable& table : deliveredTables()) {
        const QString folder = QDir(out).filePath(table.folder);
        if (!QDir().mkpath(folder))
            throw Error(QStringLiteral("cannot create the folder %1").arg(folder));
        const QString seedPath =
            QDir(seedDir).filePath(table.folder + QLatin1Char('/') + table.fileName + ".tsv");
        const SeedFile seed = QFileInfo::exists(seedPath) ? readSeedFile(seedPath) : SeedFile{};
        writeTable(QDir(folder).filePath(table.fileName), *table.layout, seed);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zlatkor_mkdata <sourceDataDir> <templateOutDir>\n");
        return 2;
    }
    const QString source = QFile::decodeName(argv[1]);
    const QString out = QFile::decodeName(argv[2]);
    try {
        prepareOutput(out);
        copyTree(QDir(source).filePath(QStringLiteral("template")), out);
        writeTables(QDir(source).filePath(QStringLiteral("seed")), out);
        writePictures(out);
        writeTemplateManifest(out); // last: its presence says the template is whole
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zlatkor_mkdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
