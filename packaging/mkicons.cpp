// zlatkor_mkicons <icon.svg> <outDir>: renders the program's icon into the hicolor sizes,
// <outDir>/<n>x<n>/apps/<name>.png, so the desktop never has to scale a picture itself.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Renders one SVG into a square transparent PNG for each listed size and returns 2 for wrong
// arguments, or 1 when the icon cannot be read or a file cannot be written; sizes written before a
// failure stay on disk.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zlatkor_mkicons <icon.svg> <outDir>\n");
        return 2;
    }
    const QString svg = QFile::decodeName(argv[1]);
    const QString out = QFile::decodeName(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zlatkor_mkicons: cannot read %s\n", argv[1]);
        return 1;
    }
    // Drops the last suffix only, so "a.b.svg" is written as "a.b.png".
    const QString name = QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the area the drawing leaves bare must be cleared
        // first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // Drawing has to be finished before the image is saved.
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "zlatkor_mkicons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
