#pragma once

#include "core/settings/PrintFormat.h"

#include <QString>
#include <QtGlobal>

class QSettings;

// How "Print..." writes the reading.

// The persistent options. Read once at start, written once at close; the keys
// and value spellings in the store are those older versions wrote.
struct Settings {
    QString deckName = QStringLiteral("Velmora");
    QString language = QStringLiteral("Russian");
    bool newAgeCourtNames = false;     // Princess, Prince, Queen, King
    bool keepNaturalSize = true;       // the card view does not enlarge a picture
    bool cutDeck = true;
    bool cutInThreePiles = false;
    bool keepReversedUpright = false;  // the card view shows a reversed card upright
    bool majorArcanaOnly = false;
    bool showSpreadTips = true;
    bool strengthIsEleven = false;
    PrintFormat printFormat = PrintFormat::WordProcessor;
    bool drawAutomatically = false;
    bool printSpreadView = true;
    bool printSchematicView = false;
    bool printFullSizeCards = false;
    bool printExplanations = true;
    bool useReversedCards = false;
    bool askToSaveReading = true; // before a complete, unsaved reading leaves the table
    bool fitSpreadToView = true;  // a spread larger than the view is shown smaller, never larger
    qint32 tableColour = DefaultTableColour; // 0x00BBGGRR
    qint32 cardPictureWidth = 200;
    qint32 cardPictureHeight = 290;
    qint32 cardViewWidth = 532;
    qint32 cardViewHeight = 479;
    qint32 explanationWidth = 229;
    qint32 explanationHeight = 248;
    qint32 querentCard = -1; // the significator chosen last
    qint32 cardLibraryWidth = 980; // the card library as the reader last left it
    qint32 cardLibraryHeight = 700;

    static constexpr qint32 DefaultTableColour = 1135889;
};

// The store's organisation and application names.
inline constexpr const char *SettingsOrganization = "Kerrowan";
inline constexpr const char *SettingsApplication = "Vadir";

Settings readSettings(const QSettings &store);
void writeSettings(QSettings &store, const Settings &settings);

// The status label turns grey when blue is strictly the largest component of
// the table colour (0x00BBGGRR), navy otherwise.
bool statusLabelIsGrey(qint32 tableColour);
