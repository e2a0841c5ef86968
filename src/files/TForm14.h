#pragma once

#include <QDialog>

class InterfaceTexts;
class QLabel;

// The warning that a reading was made with a 79-card deck.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(const InterfaceTexts &texts, QWidget *parent = nullptr);
    QLabel *Label1;
};
