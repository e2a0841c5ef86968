/*
 * Loads the explanation for one key into the text box, tracks whether it differs from what was
 * loaded or last saved, and writes it where the reader chooses. A kept draft is offered once after
 * the window shows and then dropped, and is written again when the program must end with edits
 * pending. mayClose ties these together when the owning window closes.
 */
#include "gui/cards/ExplanationEditor.h"

#include "core/cards/CardCatalogue.h"
#include "core/session/Session.h"
#include "gui/cards/SaveExplanationDialog.h"
#include "gui/common/UserMessages.h"

ExplanationEditor::ExplanationEditor(Session &session, const ExplanationKey &key, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_session(session)
    , m_key(key)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_loaded = textForEditing(
        CardCatalogue::explanationText(session.folders, key.deckName, key.language, key.card, key.reversed));
    setPlainText(m_loaded);
    // m_modified is set once, on the first change that differs from m_loaded. Typing the loaded
    // text back does not clear it; only a save does.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_modified && toPlainText() != m_loaded) {
            m_modified = true;
            emit modifiedChanged(true);
        }
    });
}

bool ExplanationEditor::save()
{
    SaveExplanationDialog where(m_session.saveWithCurrentDeck, m_session.saveAsDefaultMeaning, m_session.texts,
                                window());
    if (where.exec() != QDialog::Accepted)
        return false;
    // The reader's choices go into the session before the write, so the next save dialog starts
    // from them even if this write fails.
    m_session.saveWithCurrentDeck = where.withDeck();
    m_session.saveAsDefaultMeaning = where.asDefaultMeaning();
    const QString text = toPlainText();
    if (!saveCardText(m_session.folders, m_key.deckName, m_key.language, m_key.card, m_key.reversed, text,
                      m_session.saveWithCurrentDeck, m_session.saveAsDefaultMeaning)) {
        UserMessages::show(window(), m_session.texts.at(Text::CouldNotWrite));
        return false;
    }
    m_modified = false;
    // The saved text becomes the new baseline, so the next differing edit marks the editor
    // modified again.
    m_loaded = text;
    emit modifiedChanged(false);
    emit saved(text);
    return true;
}

void ExplanationEditor::offerDraft()
{
    const std::optional<QString> draft = explanationDraft(m_session.folders, m_key);
    if (!draft)
        return;
    const bool wanted = UserMessages::ask(window(), m_session.texts.at(Text::ExplanationDraftKept),
                                          m_session.texts.at(Text::SaveEditedTextCaption));
    // When the program is ending, the draft is left in place to be offered next time.
    if (UserMessages::terminating())
        return;
    // In the editor a draft taken counts as an edit, not yet saved.
    if (wanted)
        setPlainText(*draft);
    // The draft is removed whether it was taken or declined.
    dropExplanationDraft(m_session.folders, m_key);
}

void ExplanationEditor::keepDraft()
{
    if (m_modified)
        keepExplanationDraft(m_session.folders, m_key, toPlainText());
}

bool ExplanationEditor::mayClose(QWidget *window, Session &session, const QList<ExplanationEditor *> &editors)
{
    // When no editor has edits, the window may close without any question.
    const bool edited = std::any_of(editors.begin(), editors.end(), [](auto *e) { return e->modified(); });
    if (!edited)
        return true;
    const bool wantsSaving = !UserMessages::terminating()
        && UserMessages::ask(window, session.texts.at(Text::SaveEditedTextQuestion),
                             session.texts.at(Text::SaveEditedTextCaption));
    // The program must end now (a logout): no question waits, the text is kept.
    if (UserMessages::terminating()) {
        for (ExplanationEditor *e : editors)
            e->keepDraft();
        return true;
    }
    if (!wantsSaving)
        return true;
    // A text that could not be saved stays in the window, as typed.
    for (ExplanationEditor *e : editors) {
        // Saving stops at the first failure, so editors after it are not saved and the window
        // stays open.
        if (e->modified() && !e->save())
            return false;
    }
    return true;
}
