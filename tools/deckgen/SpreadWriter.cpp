/*
 * Compiles the text spread sources of every language folder into .spread files with
 * SpreadFile::write. readSource parses one file into a Spread. A single Random, seeded once, is
 * shared by every write, so each file's bytes may depend on the files written before it. A bad
 * source is reported and skipped, and the remaining files are still written.
 */
#include "SpreadWriter.h"

#include "core/common/Random.h"
#include "core/spreads/SpreadFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool readSource(const QString &path, Spread &spread)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    spread = Spread();
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The check runs before each append, so a source with more than MaxPositions position
        // lines is rejected as a whole rather than cut short.
        if (spread.positionCount() >= Spread::MaxPositions)
            return false;
        SpreadPosition position;
        if (line.startsWith(QLatin1Char('S'))) {
            position.significator = true;
            // The S is stripped before the coordinates are parsed: "S 3,4,Past" gives a
            // significator at x 3, y 4.
            line.remove(0, 1);
        }
        const QStringList parts = line.split(QLatin1Char(','));
        bool okX = false, okY = false;
        if (parts.size() < 3)
            return false;
        position.x = parts.at(0).trimmed().toInt(&okX);
        position.y = parts.at(1).trimmed().toInt(&okY);
        if (!okX || !okY)
            return false;
        // Taking everything from field 2 onward keeps commas inside the meaning: "1,2,Past,
        // present" gives "Past, present".
        position.meaning = line.section(QLatin1Char(','), 2).trimmed();
        spread.positions.append(position);
    }
    return true;
}

} // namespace

bool writeSpreads(const QString &sourceDir, const QString &targetDir)
{
    QDir().mkpath(targetDir);
    Random random;
    random.seed(1978); // the same bytes on every build
    bool ok = true;
    const QStringList languages = QDir(sourceDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &language : languages) {
        const QDir dir(sourceDir + QLatin1Char('/') + language);
        for (const QString &file : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            Spread spread;
            if (!readSource(dir.filePath(file), spread)) {
                std::fprintf(stderr, "bad spread source %s\n", qPrintable(dir.filePath(file)));
                ok = false;
                continue;
            }
            // chopped(4) drops ".txt", so cross.txt is written as cross.spread.
            const QString name = file.chopped(4);
            QSaveFile out(targetDir + QLatin1Char('/') + name + QStringLiteral(".spread"));
            const QByteArray bytes = SpreadFile::write(spread, false, random);
            ok &= out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
        }
    }
    return ok;
}
