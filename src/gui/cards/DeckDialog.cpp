/*
 * Builds the deck dialog: a list of deck folders beside two option groups, one for the court card
 * names and one for Strength's number, each preset from the settings. The groups and the dialog
 * widen to fit their captions and the window title, and the OK and Cancel row shifts right by the
 * extra width. When no deck is found, only a notice and a centred OK remain. choice reads the
 * widgets back into a DeckChoice.
 */
#include "gui/cards/DeckDialog.h"

#include "gui/common/ChoiceList.h"
#include "gui/common/GrowToText.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DeckDialog::DeckDialog(const Session &session, QWidget *parent)
    : QDialog(parent)
{
    const InterfaceTexts &t = session.texts;
    setWindowTitle(t.caption(Text::SelectDeck));
    setFixedSize(480, 300);

    m_deckList = new QListWidget(this);
    m_deckList->setGeometry(16, 16, 200, 228);

    // Makes a titled box at x 232 holding two radio buttons, returned through the reference
    // parameters; each pair is exclusive only within its own box.
    auto group = [this](const QString &caption, int y, QRadioButton *&a, const QString &ta, QRadioButton *&b,
                        const QString &tb) {
        auto *box = new QGroupBox(caption, this);
        box->setGeometry(232, y, 232, 110);
        auto *layout = new QVBoxLayout(box);
        a = new QRadioButton(ta, box);
        b = new QRadioButton(tb, box);
        layout->addWidget(a);
        layout->addWidget(b);
        return box;
    };
    m_courtNamesGroup = group(t.caption(Text::CourtCardsGroup), 16, m_traditionalButton,
                              t.caption(Text::TraditionalCourtNames), m_newAgeButton, t.caption(Text::NewAgeCourtNames));
    m_strengthGroup = group(t.caption(Text::StrengthGroup), 134, m_eightButton, QStringLiteral("VIII"), m_elevenButton,
                            QStringLiteral("XI"));
    (session.settings.newAgeCourtNames ? m_newAgeButton : m_traditionalButton)->setChecked(true);
    (session.settings.strengthIsEleven ? m_elevenButton : m_eightButton)->setChecked(true);

    // The option groups grow to their words; the dialog and its buttons follow.
    const int groupWidth = std::max({232, m_courtNamesGroup->sizeHint().width(), m_strengthGroup->sizeHint().width()});
    m_courtNamesGroup->setGeometry(232, 16, groupWidth, 110);
    m_strengthGroup->setGeometry(232, 134, groupWidth, 110);
    // The width is the largest of 480, the groups plus their margins, and the title: a group hint
    // of 260 gives 232 + 260 + 16 = 508.
    const int width = std::max({480, 232 + groupWidth + 16, GrowToText::titleWidth(this)});
    setFixedSize(width, 300);

    m_noDecksLabel = new QLabel(this);
    m_noDecksLabel->setGeometry(16, 16, width - 32, 200);
    m_noDecksLabel->setWordWrap(true);
    m_noDecksLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_noDecksLabel->hide();

    m_okButton = new QPushButton(t.caption(Text::Ok), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(t.caption(Text::Cancel), this);
    GrowToText::placeRow({m_okButton, m_cancelButton}, {QRect(292, 260, 80, 26), QRect(384, 260, 80, 26)},
                         GrowToText::Anchor::Right);
    // The buttons were placed for a width of 480, so they move right by the extra width; at 508
    // both shift by 28.
    for (QPushButton *b : {m_okButton, m_cancelButton})
        b->move(b->x() + width - 480, b->y());

    const QStringList decks = session.folders.deckNames();
    // With no decks, the list, both option groups and Cancel are hidden, and OK only closes the
    // dialog.
    if (decks.isEmpty()) {
        m_deckList->hide();
        m_courtNamesGroup->hide();
        m_strengthGroup->hide();
        m_cancelButton->hide();
        m_noDecksLabel->setText(session.texts.at(Text::NoDecksFound) + QStringLiteral("\r\n")
                                + session.texts.at(Text::NoDecksHint));
        m_noDecksLabel->show();
        showOnlyCentredOk(this, m_okButton);
    } else {
        setUpChoiceList(this, m_deckList, m_okButton, m_cancelButton, decks, session.settings.deckName);
    }
    centreOnScreen(this);
}

DeckChoice DeckDialog::choice() const
{
    DeckChoice c;
    // listShown stays true only when the list is visible and has a selected entry, so the caller
    // can tell a real deck choice from the notice or an empty selection. Both option buttons are
    // read either way.
    c.listShown = m_deckList->isVisibleTo(this);
    if (c.listShown && selectedRow(m_deckList) >= 0)
        c.deckName = selectedText(m_deckList);
    else
        c.listShown = false;
    c.newAgeCourtNames = m_newAgeButton->isChecked();
    c.strengthIsEleven = m_elevenButton->isChecked();
    return c;
}
