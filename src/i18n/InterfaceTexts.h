#pragma once

#include <QString>
#include <QStringList>

// The interface texts of the current language; entry N is "interface text N".
// Before a pack is loaded it holds 126 empty entries and windows show their
// built-in captions.
class InterfaceTexts {
public:
    InterfaceTexts();

    // The entry, or an empty text past the end.
    QString at(int n) const;
    // The pack's entry once a pack is loaded, else the built-in caption.
    QString caption(int n) const;
    int size() const { return int(m_entries.size()); }
    bool packLoaded() const { return m_packLoaded; }
    void replace(const QStringList &entries);

    // The built-in caption of entry n (empty where there is none).
    static QString builtIn(int n);

private:
    QStringList m_entries;
    bool m_packLoaded = false;
};
