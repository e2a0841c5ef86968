#pragma once

#include "core/cards/CardText.h"
#include "core/reading/ReadingScreen.h"

#include <QDialog>

struct Session;
class PictureBox;
class QLabel;
class ExplanationEditor;
class QPlainTextEdit;
class QPushButton;

// The card enlarged, with its title, its position's meaning and its explanation,
// which the reader may edit and save.
class CardViewDialog : public QDialog {
    Q_OBJECT
public:
    CardViewDialog(Session &session, const CardViewRequest &request, QWidget *parent = nullptr);

    bool modified() const;
    // Asks where to save, then writes; false when a write failed.
    bool save();

    void done(int result) override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *headingLabel() const { return m_headingLabel; }
    PictureBox *picture() const { return m_picture; }
    QPlainTextEdit *explanationEdit() const;
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *saveButton() const { return m_saveButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &m_session;
    CardViewRequest m_request;
    ExplanationKey m_key;
    bool m_draftOffered = false;

    QLabel *m_titleLabel;
    QLabel *m_headingLabel;
    PictureBox *m_picture;
    ExplanationEditor *m_explanationEdit;
    QPushButton *m_closeButton;
    QPushButton *m_saveButton;
};
