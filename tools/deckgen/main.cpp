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
    std::fprintf(stderr, "usage: sorvel-datagen decks|packs|spreads OUTDIR SOURCEDIR | backs OUTDIR | icons OUTDIR SVG... | "
                         "card velmora|amberlune CARD ART.svg OUT.png | "
                         "sheet DECKDIR FIRST LAST COLUMNS WIDTH HEIGHT OUT.jpg\n");
    return 2;
}

// Each card with an illustration in art/N.svg gets it, in the deck's colours.
bool writeDeck(const DeckStyle &style, int cards, const QString &outDir, const QString &artDir)
{
    QDir().mkpath(outDir);
    for (int n = 0; n < cards; ++n) {
        QFile source(artDir + QStringLiteral("/%1.svg").arg(n));
        const QByteArray art = source.open(QIODevice::ReadOnly) ? paletteFor(style, source.readAll(), n) : QByteArray();
        const QImage face = drawCard(style, n, art);
        if (face.isNull()) {
            std::fprintf(stderr, "the picture of card %d (in %s) is missing or does not render\n", n, qPrintable(artDir));
            return false;
        }
        if (!writeJpeg(face, outDir + QStringLiteral("/%1.jpg").arg(n), 85)) {
            std::fprintf(stderr, "cannot write card %d of %s\n", n, qPrintable(style.name));
            return false;
        }
    }
    // A deck with a back of its own: the table lays it face down in it.
    if (style.doubleFrame && !writeJpeg(drawEngravedBack(230, 392), outDir + QStringLiteral("/back.jpg"), 90)) {
        std::fprintf(stderr, "cannot write the back of %s\n", qPrintable(style.name));
        return false;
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
    // One card as the deck draws it, to look at a drawing while it is made:
    //   sorvel-datagen card velmora|amberlune CARD ART.svg OUT.png
    if (command == QLatin1String("card") && args.size() == 6) {
        const DeckStyle style = args.at(2) == QLatin1String("amberlune") ? amberluneStyle() : velmoraStyle();
        QFile source(args.at(4));
        const QByteArray art = source.open(QIODevice::ReadOnly) ? paletteFor(style, source.readAll(), args.at(3).toInt())
                                                                 : QByteArray();
        const QImage face = drawCard(style, args.at(3).toInt(), art);
        return !face.isNull() && face.save(args.at(5)) ? 0 : 1;
    }
    // A contact sheet of a deck's cards FIRST to LAST, each at WIDTH × HEIGHT:
    //   sorvel-datagen sheet DECKDIR FIRST LAST COLUMNS WIDTH HEIGHT OUT.jpg
    if (command == QLatin1String("sheet") && args.size() == 9) {
        const int first = args.at(3).toInt(), last = args.at(4).toInt(), columns = args.at(5).toInt();
        const QSize card(args.at(6).toInt(), args.at(7).toInt());
        const int count = last - first + 1;
        const int gap = std::max(4, card.width() / 25);
        const int rows = (count + columns - 1) / columns;
        QImage sheet(columns * (card.width() + gap) + gap, rows * (card.height() + gap) + gap, QImage::Format_RGB32);
        sheet.fill(QColor(48, 48, 52));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < count; ++i) {
            QImage face(args.at(2) + QStringLiteral("/%1.jpg").arg(first + i));
            if (face.isNull())
                return 1;
            const QPoint at(gap + (i % columns) * (card.width() + gap), gap + (i / columns) * (card.height() + gap));
            p.drawImage(QRect(at, card), face.scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        p.end();
        return sheet.save(args.at(8), nullptr, 82) ? 0 : 1;
    }
    if (command == QLatin1String("icons") && args.size() >= 4)
        return writeIcons(args.at(2), args.mid(3)) ? 0 : 1;
    if (command == QLatin1String("packs") && args.size() == 4)
        return writePacks(args.at(3), args.at(2)) ? 0 : 1;
    if (command == QLatin1String("spreads") && args.size() == 4)
        return writeSpreads(args.at(3), args.at(2)) ? 0 : 1;
    return usage();
}
