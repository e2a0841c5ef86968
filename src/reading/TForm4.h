#pragma once

#include "reading/ReadingScreen.h"

#include <QDialog>

struct AppState;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class PictureBox;

// The card enlarged, with its title, its position's meaning and its explanation,
// which the reader may edit and save.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(AppState &state, const CardViewRequest &request, QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    PictureBox *Image1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1; // Close
    QPushButton *BitBtn2; // Save

    bool modified() const { return m_modified; }
    // Asks where to save, then writes; false when a write failed.
    bool Save();

    void done(int result) override;

private:
    AppState &m_state;
    CardViewRequest m_request;
    QString m_loaded;
    bool m_modified = false;
};
