// Writes what ships beside the program: the two decks, the card backs, the language packs.
#include "DeckArt.h"
#include "JpegWriter.h"
#include "PackWriter.h"
#include "SpreadWriter.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QGuiApplication>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: sorvel-datagen decks|packs|spreads OUTDIR SOURCEDIR | backs OUTDIR | icons OUTDIR SVG...\n");
    return 2;
}

// Each card with an illustration in art/N.svg gets it, in the deck's colours.
bool writeDeck(const DeckStyle &style, int cards, const QString &outDir, const QString &artDir)
{
    QDir().mkpath(outDir);
    for (int n = 0; n < cards; ++n) {
        QFile source(artDir + QStringLiteral("/%1.svg").arg(n));
        const QByteArray art = source.open(QIODevice::ReadOnly) ? paletteFor(style, source.readAll()) : QByteArray();
        QFile motifSource(artDir + QStringLiteral("/motif-%1.svg").arg(n));
        const QByteArray motif =
            motifSource.open(QIODevice::ReadOnly) ? paletteFor(style, motifSource.readAll()) : QByteArray();
        const QImage face = drawCard(style, n, art, motif);
        if (face.isNull()) {
            std::fprintf(stderr, "the picture of card %d (in %s) is missing or does not render\n", n, qPrintable(artDir));
            return false;
        }
        if (!writeJpeg(face, outDir + QStringLiteral("/%1.jpg").arg(n), 85)) {
            std::fprintf(stderr, "cannot write card %d of %s\n", n, qPrintable(style.name));
            return false;
        }
    }
    return true;
}

// The hicolor theme's PNG sizes of each icon, drawn from its SVG.
bool writeIcons(const QString &outDir, const QStringList &svgs)
{
    for (const QString &svg : svgs) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return false;
        const QString name = QFileInfo(svg).completeBaseName();
        const QString context = name.startsWith(QLatin1String("application-")) ? QStringLiteral("mimetypes")
                                                                               : QStringLiteral("apps");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString dir = outDir + QStringLiteral("/%1x%1/").arg(size) + context;
            if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts for the titles, without needing a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    const QString command = args.at(1);
    if (command == QLatin1String("decks") && args.size() == 4) {
        const QString out = args.at(2);
        const QString art = args.at(3) + QStringLiteral("/art");
        bool ok = writeDeck(velmoraStyle(), 78, out + QStringLiteral("/Velmora"), art);
        ok = ok && writeDeck(amberluneStyle(), 79, out + QStringLiteral("/Amberlune"), art);
        ok = ok && writeDeckTexts(args.at(3) + QStringLiteral("/Amberlune"), out + QStringLiteral("/Amberlune"));
        return ok ? 0 : 1;
    }
    if (command == QLatin1String("backs") && args.size() == 3) {
        QDir().mkpath(args.at(2));
        // Plain PPM: the table reads it at start-up faster than any compressed format.
        // And twice as large for screens of twice the density.
        const bool ok = drawBack(115, 196).save(args.at(2) + QStringLiteral("/back_large.ppm"), "PPM")
                        && drawBack(58, 98).save(args.at(2) + QStringLiteral("/back_small.ppm"), "PPM")
                        && drawBack(230, 392).save(args.at(2) + QStringLiteral("/back_large@2x.ppm"), "PPM")
                        && drawBack(116, 196).save(args.at(2) + QStringLiteral("/back_small@2x.ppm"), "PPM");
        return ok ? 0 : 1;
    }
    if (command == QLatin1String("icons") && args.size() >= 4)
        return writeIcons(args.at(2), args.mid(3)) ? 0 : 1;
    if (command == QLatin1String("packs") && args.size() == 4)
        return writePacks(args.at(3), args.at(2)) ? 0 : 1;
    if (command == QLatin1String("spreads") && args.size() == 4)
        return writeSpreads(args.at(3), args.at(2)) ? 0 : 1;
    return usage();
}
