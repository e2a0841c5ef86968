/*
 * Builds a fixed-size comments editor with OK and No comments buttons placed by hand; layOut
 * widens the dialog and the row to the translated captions, and both setCaptions and
 * makeCommentsWindow call it. Buttons and keys end exec with WithComments or WithoutComments.
 * makeCommentsWindow turns the same dialog into a tool window that stays on top, with No comments
 * hidden and OK alone.
 */
#include "gui/files/CommentsDialog.h"

#include "core/i18n/InterfaceTexts.h"
#include "gui/common/GrowToText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

CommentsDialog::CommentsDialog(QWidget *parent)
    : QDialog(parent)
{
    setFixedSize(300, 220);
    m_commentsEdit = new QPlainTextEdit(this);
    m_commentsEdit->setGeometry(8, 8, 284, 166);
    // Tab moves focus out of the editor instead of typing a tab.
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
    layOut();
}

void CommentsDialog::layOut()
{
    // 300 × 220 with the buttons centred under the text box, wider when the words need it.
    constexpr int Pinned = 300;
    // Two passes: the first places the row at the pinned width to learn what it needs, the second
    // centres it in the final width. Two buttons grown to 150 each need 150 + 12 + 150 = 312, so
    // the width is 344 and each place shifts (344 - 300) / 2 = 22 to the right.
    QList<QWidget *> row {m_okButton};
    QList<QRect> pinned {QRect(56, 184, 88, 26)};
    // isHidden rather than isVisible, because the dialog is laid out before it is shown, when no
    // child counts as visible.
    if (!m_noCommentsButton->isHidden()) {
        row << m_noCommentsButton;
        pinned << QRect(156, 184, 88, 26);
    } else {
        // OK alone sits at (300 - 88) / 2 = 106, the centre of the pinned width.
        pinned = {QRect((Pinned - 88) / 2, 184, 88, 26)};
    }
    const QRect needed = GrowToText::placeRow(row, pinned, GrowToText::Anchor::Centre);
    const int width = std::max({Pinned, needed.width() + 32, GrowToText::titleWidth(this)});
    setFixedSize(width, 220);
    for (QRect &place : pinned)
        place.translate((width - Pinned) / 2, 0);
    GrowToText::placeRow(row, pinned, GrowToText::Anchor::Centre);
    // The editor keeps its 8-pixel margins at the new width.
    m_commentsEdit->setGeometry(8, 8, width - 16, 166);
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
    layOut();
    connect(this, &QDialog::finished, this, &QWidget::hide);
}

void CommentsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc ends with WithoutComments rather than QDialog's rejected result.
        done(WithoutComments);
        return;
    }
    // Enter ends with comments only while focus is off the editor; otherwise the key goes on to
    // QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_commentsEdit->hasFocus()) {
        done(WithComments);
        return;
    }
    QDialog::keyPressEvent(event);
}
