/*
 * Offers the spread names in a list with OK and Cancel, under a caption extended according to the
 * mode. With no names it shows a message and only OK instead. chosenSpread() then gives the
 * current list item, or an empty name.
 */
#include "TForm2.h"

#include "app/ChoiceList.h"
#include "i18n/InterfaceTexts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TForm2::TForm2(const QStringList &spreadList, const QString &preselected, Mode mode, const InterfaceTexts &texts,
               QWidget *parent)
    : QDialog(parent)
{
    QString caption = texts.caption(31);
    // Reading mode keeps the base caption; the other two modes append their own caption text.
    if (mode == Mode::ManualInput)
        caption += texts.caption(32);
    else if (mode == Mode::Editing)
        caption += texts.caption(34);
    setWindowTitle(caption);
    setFixedSize(281, 361);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 249, 289);
    Button1 = new QPushButton(texts.caption(0), this);
    Button1->setGeometry(56, 328, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(texts.caption(1), this);
    Button2->setGeometry(152, 328, 75, 25);
    Label1 = new QLabel(this);
    // The message label sits over the list area and is shown only when there is nothing to choose.
    Label1->setGeometry(16, 24, 200, 121);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = Label1->font();
    f.setPixelSize(16);
    Label1->setFont(f);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->hide();

    // With no spreads, Cancel and the list are hidden, so chosenSpread() returns empty even after
    // OK.
    if (spreadList.isEmpty()) {
        Button2->hide();
        ListBox1->hide();
        Label1->setText(texts.at(119) + QStringLiteral("\r\n") + texts.at(120));
        Label1->show();
        showOnlyCentredOk(this, Button1);
    } else {
        setUpChoiceList(this, ListBox1, Button1, Button2, spreadList, preselected);
    }
    centreOnScreen(this);
}

QString TForm2::chosenSpread() const
{
    if (ListBox1->isHidden() || !ListBox1->currentItem())
        return {};
    return ListBox1->currentItem()->text();
}
