#pragma once

#include <QDialog>

class InterfaceTexts;
class QLabel;
class QListWidget;
class QPushButton;

// "Select spread": chooses the spread of a new reading, of manual input, or to edit.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Reading, ManualInput, Editing };

    TForm2(const QStringList &spreadList, const QString &preselected, Mode mode, const InterfaceTexts &texts,
           QWidget *parent = nullptr);

    // The chosen name after OK; empty when there was nothing to choose.
    QString chosenSpread() const;

    QListWidget *ListBox1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel
    QLabel *Label1;
};
