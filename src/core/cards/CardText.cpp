#include "core/cards/CardText.h"

#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/files/LineEnds.h"
#include "core/files/TextCodec.h"

#include <QDir>
#include <QFileInfo>

QString textForEditing(const QString &fileText)
{
    return toLf(displayableText(fileText));
}

QByteArray textForFile(const QString &edited)
{
    return TextCodec::encode(toCrLf(edited));
}

bool saveCardText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                  bool reversed, const QString &text, bool withDeck, bool asDefault)
{
    bool ok = true;
    const QByteArray bytes = textForFile(text);
    if (asDefault) {
        const QString path = folders.writablePackText(language, card, reversed);
        ok &= QDir().mkpath(QFileInfo(path).path()) && FileIO::writeWholeFile(path, bytes);
    }
    if (withDeck) {
        ok &= folders.prepareUserDeckFolder(deckName)
              && FileIO::writeWholeFile(folders.writableDeckText(deckName, card, reversed), bytes);
    }
    return ok;
}
