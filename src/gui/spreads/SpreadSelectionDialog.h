#pragma once

#include <QDialog>

class InterfaceTexts;
class QLabel;
class QListWidget;
class QPushButton;

// "Select spread": chooses the spread of a new reading, of manual input, or to edit.
class SpreadSelectionDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Reading, ManualInput, Editing };

    SpreadSelectionDialog(const QStringList &spreadNames, const QString &preselected, Purpose purpose,
                          const InterfaceTexts &texts, QWidget *parent = nullptr);

    // The chosen name after OK; empty when there was nothing to choose.
    QString chosenSpread() const;

    QListWidget *spreadList() const { return m_spreadList; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QLabel *noSpreadsLabel() const { return m_noSpreadsLabel; }

private:
    QListWidget *m_spreadList;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QLabel *m_noSpreadsLabel;
};
