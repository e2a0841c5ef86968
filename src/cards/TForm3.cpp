/*
 * Builds the deck dialog with fixed pixel geometry: a deck list on the left, two radio groups for
 * court naming and Strength numbering on the right, and OK and Cancel below. The initial radio
 * states come from the settings. When no decks are found, the list, the groups and Cancel are
 * hidden, and a message with a lone OK takes their place. choice() reads the widgets back into a
 * DeckChoice.
 */
#include "TForm3.h"

#include "app/ChoiceList.h"
#include "app/DataFolders.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm3::TForm3(const AppState &state, QWidget *parent)
    : QDialog(parent)
{
    const InterfaceTexts &t = state.texts;
    setWindowTitle(t.caption(19));
    setFixedSize(480, 300);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 200, 228);

    // The lambda stores each new group and button through its reference parameters, so the members
    // are set when it returns.
    auto group = [this](QGroupBox *&box, const QString &caption, int y, QRadioButton *&a, const QString &ta,
                        QRadioButton *&b, const QString &tb) {
        box = new QGroupBox(caption, this);
        box->setGeometry(232, y, 232, 110);
        auto *layout = new QVBoxLayout(box);
        a = new QRadioButton(ta, box);
        b = new QRadioButton(tb, box);
        layout->addWidget(a);
        layout->addWidget(b);
    };
    group(RadioGroup1, t.caption(40), 16, traditionalButton, t.caption(42), newAgeButton, t.caption(43));
    group(RadioGroup2, t.caption(41), 134, viiiButton, QStringLiteral("VIII"), xiButton, QStringLiteral("XI"));
    (state.settings.orvellStyle ? newAgeButton : traditionalButton)->setChecked(true);
    (state.settings.strength11 ? xiButton : viiiButton)->setChecked(true);

    Label1 = new QLabel(this);
    // The label covers the list's area and is shown only when there are no decks.
    Label1->setGeometry(16, 16, width() - 32, 200);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label1->hide();

    Button1 = new QPushButton(t.caption(0), this);
    Button1->setGeometry(292, 260, 80, 26);
    Button1->setDefault(true);
    Button2 = new QPushButton(t.caption(1), this);
    Button2->setGeometry(384, 260, 80, 26);

    const QStringList decks = DataFolders::listDeckNames(state.baseDir);
    if (decks.isEmpty()) {
        ListBox1->hide();
        RadioGroup1->hide();
        RadioGroup2->hide();
        Button2->hide();
        Label1->setText(QStringLiteral("Desks were not found.\r\nMake sure that the \"Pics\" directory exists "
                                       "and contains images."));
        Label1->show();
        showOnlyCentredOk(this, Button1);
    } else {
        setUpChoiceList(this, ListBox1, Button1, Button2, decks, state.settings.deckName);
    }
    centreOnScreen(this);
}

DeckChoice TForm3::choice() const
{
    DeckChoice c;
    // isVisibleTo(this) tells whether the list was hidden at construction, whether or not the
    // dialog itself is on screen.
    c.listShown = ListBox1->isVisibleTo(this);
    // Without a selected item listShown is cleared, so listShown set always comes with a deck name
    // taken from the list.
    if (c.listShown && ListBox1->currentItem())
        c.deckName = ListBox1->currentItem()->text();
    else
        c.listShown = false;
    c.orvellStyle = newAgeButton->isChecked();
    c.strength11 = xiButton->isChecked();
    return c;
}
