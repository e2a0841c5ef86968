/*
 * Builds a fixed 240 by 300 dialog with a list and OK and Cancel buttons at absolute positions,
 * captioned in the interface language. setUpChoiceList then fills the list and wires the buttons.
 * chosenLanguage reads the selected row's text back.
 */
#include "gui/i18n/LanguageDialog.h"

#include "gui/common/ChoiceList.h"
#include "core/i18n/InterfaceTexts.h"

#include <QListWidget>
#include <QPushButton>

LanguageDialog::LanguageDialog(const QStringList &languages, const QString &current, const InterfaceTexts &texts,
                               QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.caption(Text::Language));
    setFixedSize(240, 300);
    m_languageList = new QListWidget(this);
    m_languageList->setGeometry(16, 16, 208, 228);
    m_okButton = new QPushButton(texts.caption(Text::Ok), this);
    m_okButton->setGeometry(30, 260, 80, 26);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(texts.caption(Text::Cancel), this);
    m_cancelButton->setGeometry(130, 260, 80, 26);

    // The list, the buttons, the names and the current one all go to the shared helper that also
    // serves other choice dialogs.
    setUpChoiceList(this, m_languageList, m_okButton, m_cancelButton, languages, current);
    centreOnScreen(this);
}

QString LanguageDialog::chosenLanguage() const
{
    return selectedText(m_languageList);
}
