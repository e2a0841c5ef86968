/*
 * Shows one warning, made of two interface texts joined by a space, in bold dark red and
 * word-wrapped at a fixed width of 360 pixels, above a centred OK button that accepts the dialog.
 * The dialog is sized to its contents and then centred on the screen.
 */
#include "gui/files/ExtraCardWarningDialog.h"

#include "gui/common/ChoiceList.h"
#include "core/i18n/InterfaceTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ExtraCardWarningDialog::ExtraCardWarningDialog(const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sorvel"));
    setFixedWidth(360);
    auto *layout = new QVBoxLayout(this);
    m_warningLabel = new QLabel(texts.at(Text::ExtraCardWarning) + QLatin1Char(' ') + texts.at(Text::ExtraCardWarningMore),
                                this);
    m_warningLabel->setWordWrap(true);
    // WindowText is the label's text colour; starting from the label's palette keeps its other
    // roles.
    QPalette maroon = m_warningLabel->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_warningLabel->setPalette(maroon);
    QFont bold = m_warningLabel->font();
    bold.setBold(true);
    m_warningLabel->setFont(bold);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    layout->addWidget(m_warningLabel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The size is settled first, including the height of the wrapped text, so that centreOnScreen
    // works from the final size.
    adjustSize();
    centreOnScreen(this);
}
