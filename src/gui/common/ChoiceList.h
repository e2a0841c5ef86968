#pragma once

#include <QStringList>

class QDialog;
class QListWidget;
class QPushButton;
class QWidget;

// The list dialogs share their manners: the entry equal to the current choice is
// selected, OK is enabled only while an entry is selected, a double-click acts as
// OK, OK and Cancel close the dialog.
void setUpChoiceList(QDialog *dialog, QListWidget *list, QPushButton *ok, QPushButton *cancel,
                     const QStringList &entries, const QString &current);

// Without any entry a dialog shows a notice and only its OK button, centred.
void showOnlyCentredOk(QDialog *dialog, QPushButton *ok);

// The entry the user selected; Qt's current item alone is no choice (a list
// that gets the focus makes its first row current without selecting it).
int selectedRow(const QListWidget *list);
QString selectedText(const QListWidget *list);

void centreOnScreen(QWidget *window);
