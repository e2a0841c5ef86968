/*
 * Declares the card selection dialog. It is built from a session and a request that lists the
 * candidate cards, keeps those cards in list order so that a row maps to a card, and exposes its
 * widgets through accessors; choice is meaningful once the dialog has closed.
 */
#pragma once

#include "core/reading/ReadingScreen.h"

#include <QDialog>

struct Session;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Select card": a card for a significator, or any card during manual input.
class CardSelectionDialog : public QDialog {
    Q_OBJECT
public:
    CardSelectionDialog(const Session &session, const CardSelectionRequest &request, QWidget *parent = nullptr);

    CardChoice choice() const;
    // Selects a list place and previews its card.
    void selectPlace(int place);

    QListWidget *cardList() const { return m_cardList; }
    QLabel *preview() const { return m_preview; }
    QGroupBox *orientationGroup() const { return m_orientationGroup; }
    QRadioButton *uprightButton() const { return m_uprightButton; }
    QRadioButton *reversedButton() const { return m_reversedButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    void showPreview(int place);

    // Held by reference, so the session must outlive the dialog; it supplies the titles, texts,
    // folders and deck name used for previews.
    const Session &m_session;
    // The requested cards in list order: row n shows m_cards[n], which showPreview and choice rely
    // on.
    QVector<int> m_cards;

    QListWidget *m_cardList;
    QLabel *m_preview;
    QGroupBox *m_orientationGroup;
    QRadioButton *m_uprightButton;
    QRadioButton *m_reversedButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
