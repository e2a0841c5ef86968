#pragma once

#include <QDialog>

class InterfaceTexts;
class QPlainTextEdit;
class QPushButton;

// The comments dialog: free text typed when a reading is saved, and the window
// that shows the comments of an opened reading.
class CommentsDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() returns.
    enum Result { WithComments = 1, WithoutComments = 2 };

    explicit CommentsDialog(QWidget *parent = nullptr);

    void setCaptions(const InterfaceTexts &texts);
    QString comments() const;
    void setComments(const QString &text);
    // The form the table keeps at its top right corner: "No comments" hidden, OK centred.
    void makeCommentsWindow();

    QPlainTextEdit *commentsEdit() const { return m_commentsEdit; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *noCommentsButton() const { return m_noCommentsButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOut();
    QPlainTextEdit *m_commentsEdit;
    QPushButton *m_okButton;
    QPushButton *m_noCommentsButton;
};
