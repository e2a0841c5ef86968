#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Where the options are kept: the user's settings file, as QSettings keeps it.
// A file there that is no regular file of a sane size (a FIFO would hang the
// start, a huge one abort it) is neither read nor written over: the program
// starts on its defaults with a store of its own for the run.
class SettingsStore {
public:
    // Settings files larger than this are none of ours.
    static constexpr qint64 MaxFileSize = 1 << 20;

    explicit SettingsStore(const QString &file = userFile());
    QSettings &settings() { return *m_settings; }
    // The user's file that was refused, or empty when it is in use.
    QString refusedFile() const { return m_refused; }

    // The user's settings file: $XDG_CONFIG_HOME/Kerrowan/Vadir.conf.
    static QString userFile();
    // Missing, or a regular file of at most MaxFileSize bytes.
    static bool usable(const QString &file);

private:
    QTemporaryDir m_scratch;
    std::unique_ptr<QSettings> m_settings;
    QString m_refused;
};
