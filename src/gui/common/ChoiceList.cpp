#include "gui/common/ChoiceList.h"

#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

void setUpChoiceList(QDialog *dialog, QListWidget *list, QPushButton *ok, QPushButton *cancel,
                     const QStringList &entries, const QString &current)
{
    list->addItems(entries);
    const int at = int(entries.indexOf(current));
    if (at >= 0)
        list->setCurrentRow(at);
    ok->setEnabled(at >= 0);
    QObject::connect(list, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, dialog, [dialog, list] {
        if (list->currentRow() >= 0)
            dialog->accept();
    });
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void showOnlyCentredOk(QDialog *dialog, QPushButton *ok)
{
    ok->move((dialog->width() - ok->width()) / 2 - 6, ok->y());
    ok->setEnabled(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

void centreOnScreen(QWidget *window)
{
    window->move(QGuiApplication::primaryScreen()->geometry().center() - window->rect().center());
}
