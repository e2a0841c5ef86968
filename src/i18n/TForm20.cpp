#include "TForm20.h"

#include "app/DataFolders.h"
#include "i18n/InterfaceTexts.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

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

    const QStringList languages = DataFolders::listLanguages(baseDir);
    ListBox1->addItems(languages);
    const int at = int(languages.indexOf(language));
    if (at >= 0)
        ListBox1->setCurrentRow(at);
    Button1->setEnabled(at >= 0);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) { Button1->setEnabled(row >= 0); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        if (ListBox1->currentRow() >= 0)
            accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

QString TForm20::chosenLanguage() const
{
    return ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString();
}
