#pragma once

#include <QDialog>

class QCheckBox;
class InterfaceTexts;

// Where an edited explanation is saved: with the deck, and/or as the default meaning.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    TForm13(bool withDeck, bool asDefault, const InterfaceTexts &texts, QWidget *parent = nullptr);
    QCheckBox *withDeckBox;
    QCheckBox *asDefaultBox;
};
