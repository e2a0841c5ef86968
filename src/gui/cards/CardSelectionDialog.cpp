/*
 * Lets the user pick one card from a given list and, unless the request is for a significator,
 * whether it lies upright or reversed, while a preview shows the selected card. The constructor
 * builds a fixed layout and wires the list's selection to both the OK button and the preview.
 * selectPlace drives that same path from code, and choice reads the result once the dialog has
 * closed.
 */
#include "gui/cards/CardSelectionDialog.h"

#include "gui/common/GrowToText.h"

#include "core/cards/JpegReader.h"
#include "gui/common/ChoiceList.h"
#include "core/session/Session.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CardSelectionDialog::CardSelectionDialog(const Session &session, const CardSelectionRequest &request,
                                         QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_cards(request.cards)
{
    setWindowTitle(request.caption.isEmpty() ? session.texts.at(Text::SelectCardCaption) : request.caption);
    setFixedSize(380, 340);
    m_cardList = new QListWidget(this);
    m_cardList->setGeometry(16, 16, 168, 257);
    for (int card : std::as_const(m_cards))
        m_cardList->addItem(session.cardTitles.value(card));

    m_preview = new QLabel(this);
    m_preview->setScaledContents(true);
    m_preview->hide();
    m_orientationGroup = new QGroupBox(session.texts.caption(Text::PositionGroup), this);
    m_orientationGroup->setGeometry(200, 8, 161, 72);
    auto *layout = new QVBoxLayout(m_orientationGroup);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(2);
    m_uprightButton = new QRadioButton(session.texts.caption(Text::Upright), m_orientationGroup);
    m_reversedButton = new QRadioButton(session.texts.caption(Text::Reversed), m_orientationGroup);
    layout->addWidget(m_uprightButton);
    layout->addWidget(m_reversedButton);
    m_uprightButton->setChecked(true);
    // For a significator the position group is hidden and the preview takes the whole column, 161
    // by 257, instead of the smaller box below the group. Upright stays checked, so choice reports
    // the card as not reversed.
    if (request.significator) {
        // A significator always lies upright.
        m_orientationGroup->hide();
        m_preview->setGeometry(200, 16, 161, 257);
    } else {
        m_preview->setGeometry(224, 88, 113, 185);
    }

    m_okButton = new QPushButton(session.texts.caption(Text::Ok), this);
    m_okButton->setDefault(true);
    m_okButton->setEnabled(false);
    m_cancelButton = new QPushButton(session.texts.caption(Text::Cancel), this);
    GrowToText::placeRow({m_okButton, m_cancelButton}, {QRect(100, 296, 80, 26), QRect(200, 296, 80, 26)},
                         GrowToText::Anchor::Centre);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_cardList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A selection change both enables OK and loads the preview, so any route that selects a row,
    // including selectPlace, shows its picture. A cleared selection disables OK and hides the
    // preview.
    connect(m_cardList, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = selectedRow(m_cardList);
        m_okButton->setEnabled(row >= 0);
        if (row >= 0)
            showPreview(row);
        else
            m_preview->hide();
    });
    connect(m_cardList, &QListWidget::itemDoubleClicked, this, [this] {
        if (selectedRow(m_cardList) >= 0)
            accept();
    });
    // Preselection runs after the selection handler is connected, so the preselected card is
    // previewed and OK is enabled at once.
    if (request.preselectedPlace >= 0)
        selectPlace(request.preselectedPlace);
    centreOnScreen(this);
}

void CardSelectionDialog::selectPlace(int place)
{
    if (place < 0 || place >= m_cardList->count())
        return;
    m_cardList->setCurrentRow(place, QItemSelectionModel::ClearAndSelect);
}

void CardSelectionDialog::showPreview(int place)
{
    if (place < 0 || place >= m_cards.size())
        return;
    // Decoded for the device's pixels; the label scales it into its box.
    const QImage picture = JpegReader::decodeFile(
        m_session.folders.cardPicture(m_session.settings.deckName, m_cards[place]),
        (QSizeF(m_preview->size()) * devicePixelRatioF()).toSize());
    // The picture was decoded at the label's size times the device pixel ratio: a 113 by 185 box
    // at ratio 2 is decoded at 226 by 370 pixels.
    m_preview->setPixmap(QPixmap::fromImage(picture));
    m_preview->show();
}

CardChoice CardSelectionDialog::choice() const
{
    const int row = selectedRow(m_cardList);
    // No selection, or a row beyond the stored cards, gives card -1; the reversed flag comes from
    // the radio button either way.
    return {row >= 0 ? m_cards.value(row, -1) : -1, m_reversedButton->isChecked()};
}
