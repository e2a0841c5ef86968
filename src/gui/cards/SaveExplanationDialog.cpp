/*
 * A small modal question with two checkboxes, preset from the caller's values, and a single OK
 * button; the caller reads the boxes after exec. There is no Cancel button, so closing it any
 * other way counts as rejected and the caller saves nothing.
 */
#include "gui/cards/SaveExplanationDialog.h"

#include "core/i18n/InterfaceTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

SaveExplanationDialog::SaveExplanationDialog(bool withDeck, bool asDefaultMeaning, const InterfaceTexts &texts,
                                             QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.caption(Text::Save));
    auto *layout = new QVBoxLayout(this);
    m_withDeckBox = new QCheckBox(texts.caption(Text::SaveWithDeck), this);
    m_asDefaultBox = new QCheckBox(texts.caption(Text::SaveAsDefault), this);
    m_withDeckBox->setChecked(withDeck);
    m_asDefaultBox->setChecked(asDefaultMeaning);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    layout->addWidget(m_withDeckBox);
    layout->addWidget(m_asDefaultBox);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

bool SaveExplanationDialog::withDeck() const
{
    return m_withDeckBox->isChecked();
}

bool SaveExplanationDialog::asDefaultMeaning() const
{
    return m_asDefaultBox->isChecked();
}
