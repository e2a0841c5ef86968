#include "SpreadWriter.h"

#include "reading/Random.h"
#include "spreads/TSpreadParser.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool readSource(const QString &path, TSpreadParser &spread)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    spread.ResetForEditor();
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int i = spread.positionCount;
        if (i >= TSpreadParser::MaxPositions)
            return false;
        if (line.startsWith(QLatin1Char('S'))) {
            spread.isSignificator[i] = true;
            ++spread.significatorCount;
            line.remove(0, 1);
        }
        const QStringList parts = line.split(QLatin1Char(','));
        bool okX = false, okY = false;
        if (parts.size() < 3)
            return false;
        spread.posX[i] = parts.at(0).trimmed().toInt(&okX);
        spread.posY[i] = parts.at(1).trimmed().toInt(&okY);
        if (!okX || !okY)
            return false;
        spread.meaning[i] = line.section(QLatin1Char(','), 2).trimmed();
        ++spread.positionCount;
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
            TSpreadParser spread;
            if (!readSource(dir.filePath(file), spread)) {
                std::fprintf(stderr, "bad spread source %s\n", qPrintable(dir.filePath(file)));
                ok = false;
                continue;
            }
            const QString name = file.chopped(4);
            QSaveFile out(targetDir + QLatin1Char('/') + name + QStringLiteral(".spread"));
            const QByteArray bytes = spread.serialize(1200, random, language);
            ok &= out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
        }
    }
    return ok;
}
