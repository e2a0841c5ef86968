#pragma once

#include <QDialog>

class InterfaceTexts;
class QListWidget;
class QPushButton;

// The language dialog: the packs under Langs; OK hands back the chosen name.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    LanguageDialog(const QStringList &languages, const QString &current, const InterfaceTexts &texts,
                   QWidget *parent = nullptr);

    QString chosenLanguage() const;

    QListWidget *languageList() const { return m_languageList; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    QListWidget *m_languageList;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
