/*
 * Registers the view and option commands and carries each one out on the session's settings, then
 * tells the table what changed. Most checkable toggles go through flip, which inverts one bool and
 * calls syncChecks to set every check mark from the settings again. The dialog commands change
 * nothing when they are cancelled. The image settings dialog writes its own changes, while the
 * deck and language choices are applied here after OK.
 */
#include "gui/settings/ViewOptionCommands.h"

#include "core/cards/CardCatalogue.h"
#include "core/reading/ReadingEngine.h"
#include "core/session/Session.h"
#include "core/settings/UsableValues.h"
#include "gui/cards/DeckDialog.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/common/UserMessages.h"
#include "gui/files/ExtraCardWarningDialog.h"
#include "gui/i18n/LanguageDialog.h"
#include "gui/settings/ImageSettingsDialog.h"

ViewOptionCommands::ViewOptionCommands(TableHost &table, CommandActions &actions, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_actions(actions)
{
    using C = ViewOptionCommands;
    // The Delete key, with no modifier, toggles the spread view's size.
    actions.add(Command::ToggleSpreadView, Text::ToggleSpreadViewItem, Qt::Key_Delete, this, &C::toggleSpreadView);
    actions.add(Command::BackgroundColour, Text::BackgroundColourItem, QKeySequence(Qt::CTRL | Qt::Key_B), this,
                &C::chooseTableColour);
    actions.add(Command::DefaultBackground, Text::DefaultBackgroundItem, {}, this, &C::restoreDefaultTableColour);
    actions.addCheckable(Command::ShowSpreadTips, Text::ShowSpreadTipsItem, QKeySequence(Qt::CTRL | Qt::Key_T), this,
                         &C::toggleSpreadTips);
    actions.add(Command::SelectDeck, Text::SelectDeck, QKeySequence(Qt::CTRL | Qt::Key_D), this, &C::selectDeck);
    actions.addCheckable(Command::MajorArcanaOnly, Text::MajorArcanaOnlyItem, QKeySequence(Qt::CTRL | Qt::Key_A), this,
                         &C::toggleMajorArcanaOnly);
    actions.addCheckable(Command::UseReversedCards, Text::UseReversedItem, QKeySequence(Qt::CTRL | Qt::Key_R), this,
                         &C::toggleReversedCards);
    actions.addCheckable(Command::DrawAutomatically, Text::DrawAutomaticallyItem, QKeySequence(Qt::CTRL | Qt::Key_F9),
                         this, &C::toggleAutomaticDraw);
    actions.addCheckable(Command::CutDeck, Text::CutDeckItem, {}, this, &C::toggleCutDeck);
    actions.addCheckable(Command::CutInThreePiles, Text::CutInThreePilesItem, {}, this, &C::toggleCutInThreePiles);
    actions.addCheckable(Command::FitSpread, Text::FitSpreadItem, {}, this, &C::toggleFitSpread);
    actions.add(Command::ImageSettings, Text::ImageSettingsItem, QKeySequence(Qt::CTRL | Qt::Key_I), this,
                &C::editImageSettings);
    actions.add(Command::Language, Text::Language, QKeySequence(Qt::CTRL | Qt::Key_L), this, &C::chooseLanguage);
}

void ViewOptionCommands::syncChecks()
{
    const Settings &s = m_table.session().settings;
    m_actions[Command::MajorArcanaOnly]->setChecked(s.majorArcanaOnly);
    m_actions[Command::UseReversedCards]->setChecked(s.useReversedCards);
    m_actions[Command::DrawAutomatically]->setChecked(s.drawAutomatically);
    m_actions[Command::CutDeck]->setChecked(s.cutDeck);
    m_actions[Command::CutInThreePiles]->setChecked(s.cutInThreePiles);
    // Cutting in three piles is enabled only while cutting is on; its check keeps its value while
    // it is disabled.
    m_actions[Command::CutInThreePiles]->setEnabled(s.cutDeck);
    m_actions[Command::ShowSpreadTips]->setChecked(s.showSpreadTips);
    m_actions[Command::FitSpread]->setChecked(s.fitSpreadToView);
}

void ViewOptionCommands::toggleSpreadView()
{
    m_table.toggleSpreadViewSize();
}

void ViewOptionCommands::toggleSpreadTips()
{
    flip(&Settings::showSpreadTips);
    m_table.spreadTipsChanged();
}

void ViewOptionCommands::chooseTableColour()
{
    // The first time, the dialog starts from the stored table colour; after that, it starts from
    // the colour last chosen, which restoring the default does not reset.
    const QColor initial =
        m_lastChosenColour.isValid() ? m_lastChosenColour : fromStoredColour(m_table.session().settings.tableColour);
    const auto chosen = UserMessages::chooseColour(m_table.dialogParent(), initial);
    // nullopt means the dialog was cancelled, so nothing happens; an invalid colour counts as the
    // dialog failing.
    if (!chosen)
        return;
    if (!chosen->isValid()) {
        UserMessages::showError(m_table.dialogParent(), m_table.session().texts.at(Text::ColourDialogFailed));
        return;
    }
    m_lastChosenColour = *chosen;
    setTableColour(toStoredColour(*chosen));
}

void ViewOptionCommands::restoreDefaultTableColour()
{
    // The colour dialog keeps the colour last chosen in it.
    setTableColour(Settings::DefaultTableColour);
}

void ViewOptionCommands::setTableColour(qint32 colour)
{
    m_table.session().settings.tableColour = colour;
    m_table.tableColourChanged();
}

void ViewOptionCommands::selectDeck()
{
    Session &session = m_table.session();
    DeckDialog dialog(session, m_table.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DeckChoice choice = dialog.choice();
    // The deck list's choice is used only when the list was shown; otherwise the current deck is
    // tested.
    const QString deck = choice.listShown ? choice.deckName : session.settings.deckName;
    // A reading that holds a card the new deck lacks stays as it is, with its deck.
    if (!m_table.engine().readingFitsDeck(CardCatalogue::deckHasExtraCard(session.folders, deck))) {
        ExtraCardWarningDialog warning(session.texts, m_table.dialogParent());
        warning.exec();
        return;
    }
    // The choice goes into the session first, then the table is told the deck changed.
    applyDeckChoice(session, choice);
    m_table.deckChanged();
}

void ViewOptionCommands::toggleMajorArcanaOnly()
{
    Settings &s = m_table.session().settings;
    // This is flipped here rather than through flip, and optionsChanged follows instead of
    // syncChecks.
    s.majorArcanaOnly = !s.majorArcanaOnly;
    m_table.optionsChanged();
}

void ViewOptionCommands::flip(bool Settings::*option)
{
    Settings &s = m_table.session().settings;
    // A pointer to member lets one helper invert any bool option of Settings.
    s.*option = !(s.*option);
    syncChecks();
}

void ViewOptionCommands::toggleReversedCards()
{
    flip(&Settings::useReversedCards);
}

void ViewOptionCommands::toggleAutomaticDraw()
{
    flip(&Settings::drawAutomatically);
    const Session &session = m_table.session();
    const Settings &s = session.settings;
    // The reading under way keeps its way of drawing; say so.
    if (m_table.engine().preparing())
        UserMessages::show(m_table.dialogParent(),
                           session.texts.at(s.drawAutomatically ? Text::AutoDrawOnNotice : Text::AutoDrawOffNotice));
}

void ViewOptionCommands::toggleCutDeck()
{
    flip(&Settings::cutDeck);
}

void ViewOptionCommands::toggleCutInThreePiles()
{
    flip(&Settings::cutInThreePiles);
}

void ViewOptionCommands::toggleFitSpread()
{
    flip(&Settings::fitSpreadToView);
    // The spread is rescaled after the option flips.
    m_table.spreadScaleChanged();
}

void ViewOptionCommands::editImageSettings()
{
    Session &session = m_table.session();
    ImageSettingsDialog dialog(session.settings, session.texts, m_table.dialogParent());
    // The dialog's result is not used: the dialog writes the settings itself on Save.
    dialog.exec();
}

void ViewOptionCommands::chooseLanguage()
{
    Session &session = m_table.session();
    LanguageDialog dialog(session.folders.languages(), session.settings.language, session.texts,
                          m_table.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The language changes only on OK, and the table is told afterwards.
    session.settings.language = dialog.chosenLanguage();
    m_table.languageChanged();
}
