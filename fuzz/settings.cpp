// The settings file, whatever it holds, read into the options the program uses.
#include "core/settings/Settings.h"
#include "core/settings/UsableValues.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Each input becomes a fresh INI file, which is read into Settings and must give positive
// card-view sizes for a 1920×1080 screen, and which must then survive a write and a second read in
// the eight compared fields.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Both are static, so the folder outlives each run and the counter keeps the file names
    // distinct within one process.
    static QTemporaryDir dir;
    static int counter = 0;
    // A new name each time: QSettings caches files by name.
    const QString path = dir.filePath(QStringLiteral("Vadir%1.conf").arg(counter++));
    {
        // The file is closed at the end of this block, so QSettings below reads the complete
        // bytes.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        const QSettings store(path, QSettings::IniFormat);
        const Settings settings = readSettings(store);
        const CardViewSizes sizes = usableCardViewSizes(settings, QSize(1920, 1080));
        if (sizes.window.width() <= 0 || sizes.picture.height() <= 0)
            __builtin_trap();
        (void)statusLabelIsGrey(settings.tableColour);
        // What is written back reads the same.
        const QString copy = path + QStringLiteral(".copy");
        {
            // Destroying `written` at the end of its block flushes it to disk before `reread`
            // opens the same path.
            QSettings written(copy, QSettings::IniFormat);
            writeSettings(written, settings);
        }
        const QSettings reread(copy, QSettings::IniFormat);
        const Settings again = readSettings(reread);
        if (again.deckName != settings.deckName || again.language != settings.language
            || again.tableColour != settings.tableColour || again.cardViewWidth != settings.cardViewWidth
            || again.querentCard != settings.querentCard || again.cutDeck != settings.cutDeck
            || again.printFormat != settings.printFormat || again.fitSpreadToView != settings.fitSpreadToView)
            __builtin_trap();
        // The copy and the input file are removed so that the temporary folder does not grow with
        // every run.
        QFile::remove(copy);
    }
    QFile::remove(path);
    return 0;
}
