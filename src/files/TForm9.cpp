/*
 * Builds the comments form with a text box and two buttons, which end the dialog with 1 for OK and
 * 2 for No comments. makeCommentsWindow turns the same form into a floating window that hides when
 * finished.
 */
#include "TForm9.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TForm9::TForm9(QWidget *parent)
    : QDialog(parent)
{
    setFixedSize(300, 220);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 284, 166);
    Memo1->setTabChangesFocus(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(56, 184, 88, 26);
    Button2 = new QPushButton(QStringLiteral("No comments"), this);
    Button2->setGeometry(156, 184, 88, 26);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
}

void TForm9::makeCommentsWindow()
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    Button2->hide();
    // Centres the one remaining button: (300 − 88) / 2 = 106.
    Button1->move((width() - Button1->width()) / 2, Button1->y());
    connect(this, &QDialog::finished, this, &QWidget::hide);
}

void TForm9::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        done(2);
        return;
    }
    // Return inside the text box stays a line break. Anywhere else it confirms like OK, while
    // Escape answers like No comments.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Memo1->hasFocus()) {
        done(1);
        return;
    }
    QDialog::keyPressEvent(event);
}
