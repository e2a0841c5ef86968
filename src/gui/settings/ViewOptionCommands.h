#pragma once

#include <QColor>
#include <QObject>

struct Settings;
class CommandActions;
class TableHost;

// The View and Options menus: the spread view's size, the table's colour, the
// tips, the deck, the reading options, the image settings and the language.
class ViewOptionCommands : public QObject {
    Q_OBJECT
public:
    ViewOptionCommands(TableHost &table, CommandActions &actions, QObject *parent = nullptr);

    void toggleSpreadView();
    void toggleSpreadTips();
    void chooseTableColour();
    void restoreDefaultTableColour();
    void selectDeck();
    void toggleMajorArcanaOnly();
    void toggleReversedCards();
    void toggleAutomaticDraw();
    void toggleCutDeck();
    void toggleCutInThreePiles();
    void toggleFitSpread();
    void editImageSettings();
    void chooseLanguage();

    // The check marks of the options follow the settings.
    void syncChecks();

private:
    void setTableColour(qint32 colour);
    // Turns an option on or off; its check mark follows.
    void flip(bool Settings::*option);

    TableHost &m_table;
    CommandActions &m_actions;
    QColor m_lastChosenColour; // where the colour dialog opens next
};
