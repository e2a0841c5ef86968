/*
 * Builds the fixed-size language dialog with interface captions 130, 0 and 1, fills its list with
 * the pack names that DataFolders::listLanguages finds, preselects through setUpChoiceList, and
 * centres it.
 */
#include "TForm20.h"

#include "app/ChoiceList.h"
#include "app/DataFolders.h"
#include "i18n/InterfaceTexts.h"

#include <QListWidget>
#include <QPushButton>

TForm20::TForm20(const QString &baseDir, const QString &language, const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.caption(130));
    setFixedSize(240, 300);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 208, 228);
    Button1 = new QPushButton(texts.caption(0), this);
    Button1->setGeometry(30, 260, 80, 26);
    Button1->setDefault(true);
    Button2 = new QPushButton(texts.caption(1), this);
    Button2->setGeometry(130, 260, 80, 26);

    setUpChoiceList(this, ListBox1, Button1, Button2, DataFolders::listLanguages(baseDir), language);
    centreOnScreen(this);
}

QString TForm20::chosenLanguage() const
{
    // Empty when the list has no current item.
    return ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString();
}
