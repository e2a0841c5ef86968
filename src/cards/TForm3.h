#pragma once

#include "app/AppState.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The deck dialog: which deck, and its two naming options. It reports the
// choice; the table applies it.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(const AppState &state, QWidget *parent = nullptr);

    DeckChoice choice() const;

    QListWidget *ListBox1;
    QGroupBox *RadioGroup1;
    QGroupBox *RadioGroup2;
    QRadioButton *traditionalButton;
    QRadioButton *newAgeButton;
    QRadioButton *viiiButton;
    QRadioButton *xiButton;
    QLabel *Label1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel
};
