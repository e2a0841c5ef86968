#pragma once

#include <QDialog>

class QCheckBox;
class InterfaceTexts;

// Where an edited explanation is saved: with the deck, and/or as the default meaning.
class SaveExplanationDialog : public QDialog {
    Q_OBJECT
public:
    SaveExplanationDialog(bool withDeck, bool asDefaultMeaning, const InterfaceTexts &texts,
                          QWidget *parent = nullptr);

    bool withDeck() const;
    bool asDefaultMeaning() const;
    QCheckBox *withDeckBox() const { return m_withDeckBox; }
    QCheckBox *asDefaultBox() const { return m_asDefaultBox; }

private:
    QCheckBox *m_withDeckBox;
    QCheckBox *m_asDefaultBox;
};
