/*
 * Finds and reads a language's pack files: the interface text list, falling back to the English
 * list, and the help file to open. loadInterfaceTexts chains listPath, readPackFile,
 * TextCodec::decode and splitLines and hands the lines to the state's texts.
 */
#include "LanguagePack.h"

#include "app/AppState.h"
#include "app/DataFolders.h"
#include "i18n/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace LanguagePack {

// Breaks at CR and treats CRLF as one break, while a lone LF stays inside its line: "a\r\nb\r"
// gives ["a","b"], but "a\r\rb" gives ["a","","b"].
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0)
            break;
        lines.append(text.mid(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString listPath(const QString &baseDir, const QString &language)
{
    const QString own = DataFolders::langs(baseDir) + QLatin1Char('/') + language + QStringLiteral("/List.lng");
    if (QFileInfo(own).isFile())
        return own;
    return DataFolders::langs(baseDir) + QStringLiteral("/English/List.lng");
}

// A file that can't be opened yields an empty array, the same as an empty file.
QByteArray readPackFile(const QString &path)
{
    QFile f(path);
    QByteArray bytes;
    if (!f.open(QIODevice::ReadOnly))
        return bytes;
    char block[2048];
    while (true) {
        const qint64 n = f.read(block, sizeof block);
        if (n <= 0)
            break;
        bytes.append(block, n);
    }
    return bytes;
}

bool loadInterfaceTexts(AppState &state)
{
    const QByteArray bytes = readPackFile(listPath(state.baseDir, state.settings.language));
    // When nothing was read, the current texts stay in place.
    if (bytes.isEmpty())
        return false;
    state.texts.replace(splitLines(TextCodec::decode(bytes, state.settings.language)));
    return true;
}

// Vadir.hlp in the pack replaces current, and for Russian only, Vadir.chm replaces both; otherwise
// current comes back unchanged.
QString chooseHelpFile(const QString &baseDir, const QString &language, const QString &current)
{
    const QString pack = DataFolders::langs(baseDir) + QLatin1Char('/') + language;
    QString help = current;
    if (QFileInfo::exists(pack + QStringLiteral("/Vadir.hlp")))
        help = pack + QStringLiteral("/Vadir.hlp");
    if (language == QLatin1String("Russian") && QFileInfo::exists(pack + QStringLiteral("/Vadir.chm")))
        help = pack + QStringLiteral("/Vadir.chm");
    return help;
}

// Empty when the pack has neither file; no other language is tried.
QString helpToOpen(const QString &baseDir, const QString &language)
{
    const QString pack = DataFolders::langs(baseDir) + QLatin1Char('/') + language;
    if (QFileInfo::exists(pack + QStringLiteral("/Vadir.chm")))
        return pack + QStringLiteral("/Vadir.chm");
    if (QFileInfo::exists(pack + QStringLiteral("/Help/index.html")))
        return pack + QStringLiteral("/Help/index.html");
    return {};
}

} // namespace LanguagePack
