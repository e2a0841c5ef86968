/*
 * Fits a card image into the card view, and moves card texts between their file form (CRLF, legacy
 * page) and the editor's form (LF). saveCardText writes to the language default file, the deck's
 * own file, or both.
 */
#include "CardText.h"

#include "app/FileIO.h"
#include "cards/CardCatalogue.h"
#include "i18n/TextCodec.h"

#include <QFileInfo>

CardViewPicture cardViewPicture(QSize image, int cdWidth, int cdHeight, bool keepActual)
{
    const int w = image.width();
    const int h = image.height();
    CardViewPicture r {QSize(cdWidth, cdHeight), QSize(cdWidth, cdHeight)};
    // A zero or negative image size leaves both box and drawn at the full card area.
    if (w <= 0 || h <= 0)
        return r;
    if (keepActual) {
        r.drawn = (h > cdHeight || w > cdWidth) ? QSize(cdWidth, cdHeight) : QSize(w, h);
        return r;
    }
    // Keeps the image's aspect inside cdWidth by cdHeight: a 100x300 image in 200x300 gives
    // 100*300/200 = 150 < 300, so the width becomes 100*300/300 = 100 and the box is 100x300.
    // qint64 keeps the products from overflowing.
    if (qint64(w) * cdHeight / cdWidth < h)
        r.box.setWidth(int(qint64(w) * cdHeight / h));
    else
        r.box.setHeight(int(qint64(h) * cdWidth / w));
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

bool saveCardText(const QString &baseDir, const QString &deckName, const QString &language, int card,
                  bool reversed, const QString &text, bool withDeck, bool asDefault)
{
    bool ok = true;
    const QByteArray bytes = textForFile(text, language);
    if (asDefault) {
        QString path = CardCatalogue::languageTextPath(baseDir, language, card, reversed);
        // A language without its own default file writes to the English one instead.
        if (!QFileInfo::exists(path))
            path = CardCatalogue::languageTextPath(baseDir, QStringLiteral("English"), card, reversed);
        ok &= FileIO::writeWholeFile(path, bytes);
    }
    if (withDeck)
        ok &= FileIO::writeWholeFile(CardCatalogue::deckTextPath(baseDir, deckName, card, reversed), bytes);
    return ok;
}
