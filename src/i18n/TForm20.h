#pragma once

#include <QDialog>

class InterfaceTexts;
class QListWidget;
class QPushButton;

// The language dialog: the packs under Langs; OK hands back the chosen name.
class TForm20 : public QDialog {
    Q_OBJECT
public:
    TForm20(const QString &baseDir, const QString &language, const InterfaceTexts &texts,
            QWidget *parent = nullptr);

    QString chosenLanguage() const;

    QListWidget *ListBox1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel
};
