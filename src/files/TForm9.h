#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The comments dialog: free text typed when a reading is saved, and the window
// that shows the comments of an opened reading.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // No comments

    // The form the table keeps at its top right corner: "No comments" hidden, OK centred.
    void makeCommentsWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
