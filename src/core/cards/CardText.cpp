#include "core/cards/CardText.h"

#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/files/TextCodec.h"

#include <QFileInfo>

CardViewPicture cardViewPicture(QSize image, int boxWidth, int boxHeight, bool keepNaturalSize)
{
    const int w = image.width();
    const int h = image.height();
    CardViewPicture r {QSize(boxWidth, boxHeight), QSize(boxWidth, boxHeight)};
    if (w <= 0 || h <= 0)
        return r;
    if (keepNaturalSize) {
        r.drawn = (h > boxHeight || w > boxWidth) ? QSize(boxWidth, boxHeight) : QSize(w, h);
        return r;
    }
    if (qint64(w) * boxHeight / boxWidth < h)
        r.box.setWidth(int(qint64(w) * boxHeight / h));
    else
        r.box.setHeight(int(qint64(h) * boxWidth / w));
    r.drawn = r.box;
    return r;
}

QString textForEditing(const QString &fileText)
{
    QString t = fileText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QByteArray textForFile(const QString &edited, const QString &language)
{
    QString t = edited;
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return TextCodec::encode(t, language);
}

bool saveCardText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                  bool reversed, const QString &text, bool withDeck, bool asDefault)
{
    bool ok = true;
    const QByteArray bytes = textForFile(text, language);
    if (asDefault) {
        QString path = folders.packText(language, card, reversed);
        if (!QFileInfo::exists(path))
            path = folders.packText(QStringLiteral("English"), card, reversed);
        ok &= FileIO::writeWholeFile(path, bytes);
    }
    if (withDeck)
        ok &= FileIO::writeWholeFile(folders.deckText(deckName, card, reversed), bytes);
    return ok;
}
