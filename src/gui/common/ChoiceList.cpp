/*
 * Helpers shared by the list dialogs: wiring a list to OK and Cancel, the layout shown when there
 * are no entries, reading the selected row, and centring a window within the primary screen's free
 * area.
 */
#include "gui/common/ChoiceList.h"

#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

void setUpChoiceList(QDialog *dialog, QListWidget *list, QPushButton *ok, QPushButton *cancel,
                     const QStringList &entries, const QString &current)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(entries);
    // A current value that is missing from the entries leaves nothing selected, so OK starts
    // disabled.
    const int at = int(entries.indexOf(current));
    if (at >= 0)
        list->setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
    ok->setEnabled(selectedRow(list) >= 0);
    QObject::connect(list, &QListWidget::itemSelectionChanged, ok, [ok, list] { ok->setEnabled(selectedRow(list) >= 0); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, dialog, [dialog, list] {
        if (selectedRow(list) >= 0)
            dialog->accept();
    });
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void showOnlyCentredOk(QDialog *dialog, QPushButton *ok)
{
    // The button is centred and then moved 6 pixels left: a dialog 480 wide with a button 80 wide
    // gives x 194.
    ok->move((dialog->width() - ok->width()) / 2 - 6, ok->y());
    ok->setEnabled(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

int selectedRow(const QListWidget *list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

QString selectedText(const QListWidget *list)
{
    const int row = selectedRow(list);
    return row < 0 ? QString() : list->item(row)->text();
}

void centreOnScreen(QWidget *window)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // No window is larger than the screen's free area, whatever the settings hold.
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(std::min(window->width(), room.width()), std::min(window->height(), room.height()));
    // The clamp keeps the top-left corner inside the free area, whatever size the window has.
    const QPoint topLeft = room.center() - window->rect().center();
    window->move(std::max(room.left(), topLeft.x()), std::max(room.top(), topLeft.y()));
}
