#pragma once

#include <QDialog>

class InterfaceTexts;
class QLabel;

// The warning that a reading was made with a 79-card deck.
class ExtraCardWarningDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExtraCardWarningDialog(const InterfaceTexts &texts, QWidget *parent = nullptr);
    QLabel *warningLabel() const { return m_warningLabel; }

private:
    QLabel *m_warningLabel;
};
