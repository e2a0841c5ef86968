#pragma once

#include "reading/ReadingScreen.h"

#include <QDialog>

struct AppState;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Select card": a card for a significator, or any card during manual input.
class TForm11 : public QDialog {
    Q_OBJECT
public:
    TForm11(const AppState &state, const CardSelectionRequest &request, QWidget *parent = nullptr);

    CardChoice choice() const;
    // Selects a list place and previews its card.
    void ClickQuer(int place);

    QListWidget *ListBox1;
    QLabel *Image1;
    QGroupBox *RadioGroup1;
    QRadioButton *straightButton;
    QRadioButton *reversedButton;
    QPushButton *okButton;
    QPushButton *cancelButton;

private:
    void preview(int place);

    const AppState &m_state;
    QVector<int> m_cards;
};
