/*
 * Converts explanation texts between their stored CR LF form and the editor's LF form. It writes
 * edited texts into the language pack and/or the deck's own folder through DataFolders. It also
 * keeps one UTF-8 draft per key under the base's Drafts folder, which explanationDraft reads back
 * and dropExplanationDraft deletes.
 */
#include "core/cards/CardText.h"

#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/files/LineEnds.h"
#include "core/files/TextCodec.h"

#include <QDir>
#include <QFile>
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
        // &= still evaluates the right side, so a failed pack write does not stop the deck write
        // below; ok only records that one of them failed.
        ok &= QDir().mkpath(QFileInfo(path).path()) && FileIO::writeWholeFile(path, bytes);
    }
    if (withDeck) {
        ok &= folders.prepareUserDeckFolder(deckName)
              && FileIO::writeWholeFile(folders.writableDeckText(deckName, card, reversed), bytes);
    }
    return ok;
}

namespace {

QString draftFile(const DataFolders &folders, const ExplanationKey &key)
{
    // For deck "A", language "en" and card 5 reversed this gives base/Drafts/A/en/5r.txt;
    // unreversed it ends in 5.txt.
    return folders.base() + QStringLiteral("/Drafts/%1/%2/%3%4.txt")
        .arg(key.deckName, key.language)
        .arg(key.card)
        .arg(key.reversed ? QStringLiteral("r") : QString());
}

} // namespace

bool keepExplanationDraft(const DataFolders &folders, const ExplanationKey &key, const QString &text)
{
    const QString path = draftFile(folders, key);
    return QDir().mkpath(QFileInfo(path).path()) && FileIO::writeWholeFile(path, text.toUtf8());
}

std::optional<QString> explanationDraft(const DataFolders &folders, const ExplanationKey &key)
{
    bool exists = false;
    const QByteArray bytes = FileIO::readWholeFile(draftFile(folders, key), FileIO::MaxTextFileSize, &exists);
    // The exists flag tells a missing draft from an empty one, and an empty draft is still
    // returned.
    if (!exists)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

void dropExplanationDraft(const DataFolders &folders, const ExplanationKey &key)
{
    QFile::remove(draftFile(folders, key));
}
