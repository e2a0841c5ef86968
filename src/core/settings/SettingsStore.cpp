#include "core/settings/SettingsStore.h"

#include "core/settings/Settings.h"

#include <QFileInfo>
#include <QStandardPaths>

SettingsStore::SettingsStore(const QString &file)
{
    // The file QSettings' native format keeps for the user, in its own format.
    if (usable(file)) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        return;
    }
    m_refused = file;
    m_settings = std::make_unique<QSettings>(m_scratch.filePath(QStringLiteral("Vadir.conf")), QSettings::IniFormat);
}

QString SettingsStore::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + QLatin1String(SettingsOrganization) + QLatin1Char('/') + QLatin1String(SettingsApplication)
           + QStringLiteral(".conf");
}

bool SettingsStore::usable(const QString &file)
{
    const QFileInfo info(file);
    // exists() follows links: a link to a FIFO is a FIFO.
    return !info.exists() || (info.isFile() && info.size() <= MaxFileSize);
}
