/*
 * Declares the deck dialog, built from a read-only session, which reports its result through
 * choice as a DeckChoice and changes no settings itself. The accessors give direct reach to the
 * list, the two option groups and their radio buttons, the no-deck notice and the buttons.
 */
#pragma once

#include "core/session/Session.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The deck dialog: which deck, and its two naming options. It reports the
// choice; the table applies it.
class DeckDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeckDialog(const Session &session, QWidget *parent = nullptr);

    // Read after the dialog closes; deckName is filled only when listShown is true.
    DeckChoice choice() const;

    QListWidget *deckList() const { return m_deckList; }
    QGroupBox *courtNamesGroup() const { return m_courtNamesGroup; }
    QGroupBox *strengthGroup() const { return m_strengthGroup; }
    QRadioButton *traditionalButton() const { return m_traditionalButton; }
    QRadioButton *newAgeButton() const { return m_newAgeButton; }
    QRadioButton *eightButton() const { return m_eightButton; }
    QRadioButton *elevenButton() const { return m_elevenButton; }
    QLabel *noDecksLabel() const { return m_noDecksLabel; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    QListWidget *m_deckList;
    QGroupBox *m_courtNamesGroup;
    QGroupBox *m_strengthGroup;
    QRadioButton *m_traditionalButton;
    QRadioButton *m_newAgeButton;
    QRadioButton *m_eightButton;
    QRadioButton *m_elevenButton;
    QLabel *m_noDecksLabel;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
