/*
 * Shows the request's cards as a list of titles, in the order of their card numbers, and previews
 * the selected card's picture beside an upright or reversed choice. Selecting a row enables OK and
 * decodes that card's image at the preview label's current size. A significator request hides the
 * orientation choice and gives the preview the freed space. After exec, choice() maps the current
 * row back through the stored card numbers and reads the reversed button.
 */
#include "TForm11.h"

#include "app/ChoiceList.h"
#include "app/AppState.h"
#include "cards/CardCatalogue.h"
#include "cards/JpegReader.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm11::TForm11(const AppState &state, const CardSelectionRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_cards(request.cards)
{
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Select card") : request.caption);
    setFixedSize(380, 340);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 168, 257);
    // Row k of the list stands for m_cards[k]; choice() and preview() rely on this order.
    for (int card : std::as_const(m_cards))
        ListBox1->addItem(state.cardTitles.value(card));

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->hide();
    RadioGroup1 = new QGroupBox(state.texts.caption(118), this);
    RadioGroup1->setGeometry(200, 8, 161, 72);
    auto *layout = new QVBoxLayout(RadioGroup1);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(2);
    straightButton = new QRadioButton(state.texts.caption(76), RadioGroup1);
    reversedButton = new QRadioButton(state.texts.caption(77), RadioGroup1);
    layout->addWidget(straightButton);
    layout->addWidget(reversedButton);
    // Upright is the default, so choice() reports reversed only when the user picks it; with the
    // group hidden it stays unchecked.
    straightButton->setChecked(true);
    if (request.significator) {
        // A significator always lies upright.
        RadioGroup1->hide();
        Image1->setGeometry(200, 16, 161, 257);
    } else {
        Image1->setGeometry(224, 88, 113, 185);
    }

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(100, 296, 80, 26);
    okButton->setDefault(true);
    // OK stays off until a row is current; the row-change handler turns it on.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setGeometry(200, 296, 80, 26);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        okButton->setEnabled(row >= 0);
        preview(row);
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        if (ListBox1->currentRow() >= 0)
            accept();
    });
    // Runs after the connections and the preview geometry, so a preselected row enables OK and is
    // decoded at the final label size.
    if (request.preselectedPlace >= 0)
        ClickQuer(request.preselectedPlace);
    centreOnScreen(this);
}

void TForm11::ClickQuer(int place)
{
    if (place < 0 || place >= ListBox1->count())
        return;
    // currentRowChanged fires only when the row changes, so the explicit preview also covers a
    // place that was already current.
    ListBox1->setCurrentRow(place);
    preview(place);
}

void TForm11::preview(int place)
{
    if (place < 0 || place >= m_cards.size())
        return;
    // The picture is decoded to the label's size, which the constructor sets before any preview
    // can run.
    const QImage picture = JpegReader::decodeFile(
        CardCatalogue::imagePath(m_state.baseDir, m_state.settings.deckName, m_cards[place]), Image1->size());
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->show();
}

CardChoice TForm11::choice() const
{
    const int row = ListBox1->currentRow();
    // No current row, or a row past the card list, gives card -1.
    return {row >= 0 ? m_cards.value(row, -1) : -1, reversedButton->isChecked()};
}
