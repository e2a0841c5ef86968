/*
 * Turns a language pack's List.lng into interface texts, writes pack files back in shipped form,
 * and picks the help file and locale for a language. Loading runs listPath, then readPackFile,
 * then TextCodec::decode with the language, then splitLines. packFileBytes goes the other way. The
 * help and locale functions only look at files and names.
 */
#include "core/i18n/LanguagePack.h"

#include "core/files/FileIO.h"

#include "core/files/CrLines.h"
#include "core/files/DataFolders.h"
#include "core/files/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace LanguagePack {

QStringList splitLines(const QString &text)
{
    CrLines<QString> lines(text);
    QStringList entries;
    QString line;
    while (lines.next(line))
        entries.append(line);
    // Text after the last line end becomes an entry only when it is non-empty, so "a\r\nb" and
    // "a\r\nb\r\n" both give ["a", "b"].
    if (!lines.rest().isEmpty())
        entries.append(lines.rest());
    return entries;
}

QByteArray packFileBytes(QString text)
{
    // CR LF is first made LF so the next step does not turn it into CR CR LF; a lone CR is left as
    // it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return TextCodec::encode(text);
}

QString listPath(const DataFolders &folders, const QString &language)
{
    const QString own = folders.interfaceTexts(language);
    // A directory or missing file of that name falls back to English's List.lng.
    if (QFileInfo(own).isFile())
        return own;
    return folders.interfaceTexts(QStringLiteral("English"));
}

QByteArray readPackFile(const QString &path)
{
    return FileIO::readWholeFile(path, FileIO::MaxTextFileSize);
}

std::optional<QStringList> loadInterfaceTexts(const DataFolders &folders, const QString &language)
{
    const QByteArray bytes = readPackFile(listPath(folders, language));
    // An empty file and an unreadable one both give nothing.
    if (bytes.isEmpty())
        return std::nullopt;
    return splitLines(TextCodec::decode(bytes, language));
}

QString chooseHelpFile(const DataFolders &folders, const QString &language, const QString &current)
{
    QString help = current;
    const QString winHelp = folders.packFile(language, QStringLiteral("Vadir.hlp"));
    const QString compiledHelp = folders.packFile(language, QStringLiteral("Vadir.chm"));
    if (QFileInfo::exists(winHelp))
        help = winHelp;
    // Checked after Vadir.hlp, so a Russian pack's Vadir.chm wins when both exist.
    if (language == QLatin1String("Russian") && QFileInfo::exists(compiledHelp))
        help = compiledHelp;
    return help;
}

bool isHelpPage(const QString &path)
{
    const QFileInfo page(path);
    return page.isFile() && page.size() <= FileIO::MaxTextFileSize;
}

QString helpToOpen(const DataFolders &folders, const QString &language)
{
    // A page is opened only as a regular file of a sane size: a FIFO would
    // block the window for good, a device or a huge file swamp it.
    if (isHelpPage(folders.helpIndex(language)))
        return folders.helpIndex(language);
    const QString compiledHelp = folders.packFile(language, QStringLiteral("Vadir.chm"));
    if (QFileInfo(compiledHelp).isFile())
        return compiledHelp;
    return {};
}

QLocale localeOf(const QString &language)
{
    // Starts past C and takes the first language whose English name matches, in any case.
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto candidate = QLocale::Language(l);
        if (QLocale::languageToString(candidate).compare(language, Qt::CaseInsensitive) == 0)
            return QLocale(candidate);
    }
    return QLocale::c();
}

} // namespace LanguagePack
