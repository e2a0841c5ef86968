#pragma once

#include <QString>
#include <QtGlobal>

class QSettings;

// Persistent options of the program. Read once at start, written once at close.
struct Settings {
    QString deckName = QStringLiteral("Velmora");
    QString language = QStringLiteral("Russian");
    bool orvellStyle = false;
    bool keepActual = true;
    bool cutDeck = true;
    bool cut3Piles = false;
    bool keepStraight = false;
    bool majorOnly = false;
    bool useTips = true;
    bool strength11 = false;
    int printType = 0; // 0 word-processor, 1 HTML, 2 office suite
    bool drawAuto = false;
    bool printView = true;
    bool printSchema = false;
    bool printBigCards = false;
    bool printExpl = true;
    bool useReverse = false;
    qint32 backColor = 1135889; // 0x00BBGGRR
    qint32 cdWidth = 200;
    qint32 cdHeight = 290;
    qint32 fmWidth = 532;
    qint32 fmHeight = 479;
    qint32 memoWidth = 229;
    qint32 memoHeight = 248;
    qint32 curQuer = -1;

    static constexpr qint32 DefaultBackColor = 1135889;
};

// The store's organisation and application names.
inline constexpr const char *SettingsOrganization = "Kerrowan";
inline constexpr const char *SettingsApplication = "Vadir";

Settings readSettings(const QSettings &store);
void writeSettings(QSettings &store, const Settings &s);

// The status label turns grey when blue is strictly the largest component of the
// table colour (a Windows 0x00BBGGRR value), navy otherwise.
bool statusLabelIsGrey(qint32 backColor);
