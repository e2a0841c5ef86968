#pragma once

#include "core/cards/CardText.h"

#include <QList>
#include <QPlainTextEdit>

struct Session;

// A card's explanation as the reader edits it: the deck's text, else the pack's,
// else English's; saved for the deck and/or as the default meaning; kept as a
// draft when the program must end at once. The card view and the card library
// edit through it.
class ExplanationEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    ExplanationEditor(Session &session, const ExplanationKey &key, QWidget *parent = nullptr);

    const ExplanationKey &key() const { return m_key; }
    bool modified() const { return m_modified; }
    // Asks where to save, then writes; after a failed write, the message, the
    // text kept as typed, and false.
    bool save();
    // The text kept when the program last had to end while it was being edited,
    // offered once; taken or declined, the draft is gone.
    void offerDraft();

    // Before a window with these editors closes: whether to save the edits (a
    // failed save keeps it open: false), or at a logout the drafts, asking nothing.
    static bool mayClose(QWidget *window, Session &session, const QList<ExplanationEditor *> &editors);

signals:
    void modifiedChanged(bool modified);
    void saved(const QString &text);

private:
    void keepDraft();

    Session &m_session;
    ExplanationKey m_key;
    QString m_loaded;
    bool m_modified = false;
};
