#include "gui/files/CommentsDialog.h"

#include "core/i18n/InterfaceTexts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

CommentsDialog::CommentsDialog(QWidget *parent)
    : QDialog(parent)
{
    setFixedSize(300, 220);
    m_commentsEdit = new QPlainTextEdit(this);
    m_commentsEdit->setGeometry(8, 8, 284, 166);
    m_commentsEdit->setTabChangesFocus(true);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setGeometry(56, 184, 88, 26);
    m_noCommentsButton = new QPushButton(QStringLiteral("No comments"), this);
    m_noCommentsButton->setGeometry(156, 184, 88, 26);
    // Enter on either button, as on the dialog, keeps the comments: no button
    // takes Enter for itself.
    for (QPushButton *button : {m_okButton, m_noCommentsButton})
        button->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, [this] { done(WithComments); });
    connect(m_noCommentsButton, &QPushButton::clicked, this, [this] { done(WithoutComments); });
}

void CommentsDialog::setCaptions(const InterfaceTexts &texts)
{
    setWindowTitle(texts.caption(Text::Comments));
    m_okButton->setText(texts.caption(Text::Ok));
    m_noCommentsButton->setText(texts.caption(Text::NoComments));
}

QString CommentsDialog::comments() const
{
    return m_commentsEdit->toPlainText();
}

void CommentsDialog::setComments(const QString &text)
{
    m_commentsEdit->setPlainText(text);
}

void CommentsDialog::makeCommentsWindow()
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    m_noCommentsButton->hide();
    m_okButton->move((width() - m_okButton->width()) / 2, m_okButton->y());
    connect(this, &QDialog::finished, this, &QWidget::hide);
}

void CommentsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        done(WithoutComments);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_commentsEdit->hasFocus()) {
        done(WithComments);
        return;
    }
    QDialog::keyPressEvent(event);
}
