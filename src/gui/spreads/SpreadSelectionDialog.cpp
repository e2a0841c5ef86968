/*
 * Builds a fixed-height dialog that lists spread names and returns the chosen one after OK. The
 * title is the select-spread caption plus a suffix for manual input or editing. The OK and Cancel
 * row is measured against its words with GrowToText, which can widen the dialog, and is then
 * re-placed centred in the wider width. With no names, the list and Cancel are hidden, a message
 * label shows instead, and `chosenSpread` returns an empty string.
 */
#include "gui/spreads/SpreadSelectionDialog.h"

#include "gui/common/ChoiceList.h"
#include "gui/common/GrowToText.h"
#include "core/i18n/InterfaceTexts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SpreadSelectionDialog::SpreadSelectionDialog(const QStringList &spreadNames, const QString &preselected,
                                             Purpose purpose, const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent)
{
    // A Reading purpose keeps the bare caption; the other two purposes append their own suffix.
    QString caption = texts.caption(Text::SelectSpread);
    if (purpose == Purpose::ManualInput)
        caption += texts.caption(Text::ForManualInputSuffix);
    else if (purpose == Purpose::Editing)
        caption += texts.caption(Text::ToEditSuffix);
    setWindowTitle(caption);
    // 281 × 361, wider when the title or the buttons' words need it.
    constexpr int Pinned = 281;
    // OK starts disabled; setUpChoiceList is handed the button together with the list.
    m_okButton = new QPushButton(texts.caption(Text::Ok), this);
    m_okButton->setDefault(true);
    m_okButton->setEnabled(false);
    m_cancelButton = new QPushButton(texts.caption(Text::Cancel), this);
    // Button places are given for the pinned 281-pixel width and shifted below once the final
    // width is known.
    QList<QRect> buttons {QRect(56, 328, 75, 25), QRect(152, 328, 75, 25)};
    // This first placement measures the row as the buttons' words need it; its width plus 32
    // pixels of margin competes with the pinned width and the title's width.
    const QRect row = GrowToText::placeRow({m_okButton, m_cancelButton}, buttons, GrowToText::Anchor::Centre);
    // For example, a row measuring 270 pixels needs 302, which beats 281, so the dialog becomes
    // 302 wide.
    const int width = std::max({Pinned, row.width() + 32, GrowToText::titleWidth(this)});
    setFixedSize(width, 361);
    // Every button moves right by half the extra width, 10 pixels in that example, so the row
    // stays centred before it is placed again.
    for (QRect &place : buttons)
        place.translate((width - Pinned) / 2, 0);
    GrowToText::placeRow({m_okButton, m_cancelButton}, buttons, GrowToText::Anchor::Centre);

    m_spreadList = new QListWidget(this);
    // The list keeps a 16-pixel margin on both sides of whatever width was chosen.
    m_spreadList->setGeometry(16, 16, width - 32, 289);
    m_noSpreadsLabel = new QLabel(this);
    m_noSpreadsLabel->setGeometry(16, 24, 200, 121);
    m_noSpreadsLabel->setWordWrap(true);
    m_noSpreadsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = m_noSpreadsLabel->font();
    f.setPixelSize(16);
    m_noSpreadsLabel->setFont(f);
    QPalette black = m_noSpreadsLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_noSpreadsLabel->setPalette(black);
    m_noSpreadsLabel->hide();

    // With no spreads to choose, only a centred OK remains; the hidden list is what later makes
    // chosenSpread return empty.
    if (spreadNames.isEmpty()) {
        m_cancelButton->hide();
        m_spreadList->hide();
        m_noSpreadsLabel->setText(texts.at(Text::NoSpreads) + QStringLiteral("\r\n") + texts.at(Text::NoSpreadsMore));
        m_noSpreadsLabel->show();
        showOnlyCentredOk(this, m_okButton);
    } else {
        setUpChoiceList(this, m_spreadList, m_okButton, m_cancelButton, spreadNames, preselected);
    }
    centreOnScreen(this);
}

QString SpreadSelectionDialog::chosenSpread() const
{
    // The list is hidden only in the no-spreads case.
    if (m_spreadList->isHidden())
        return {};
    return selectedText(m_spreadList);
}
