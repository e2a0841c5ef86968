#pragma once

#include "core/i18n/InterfaceTexts.h"

#include <QAction>
#include <QKeySequence>

#include <array>

// Every command of the table's menus, by name.
enum class Command {
    // Readings
    Start, Open, Journal, CardLibrary, Save, Input, Print, Exit,
    // The menu bar's own item
    StartReading,
    // Spreads
    CreateSpread, EditSpread,
    // View
    ToggleSpreadView, BackgroundColour, DefaultBackground, ShowSpreadTips,
    // Options
    SelectDeck, MajorArcanaOnly, UseReversedCards, DrawAutomatically, CutDeck, CutInThreePiles, FitSpread,
    ImageSettings, Language,
    // Help
    HelpContents, About,
};
inline constexpr int CommandCount = int(Command::About) + 1;

// The table's actions: each command class makes its own here, and the frame
// puts them into its menus. Each action keeps its interface text, so that a
// new language captions every one.
class CommandActions {
public:
    template <typename Receiver>
    QAction *add(Command command, Text caption, const QKeySequence &key, Receiver *receiver, void (Receiver::*run)())
    {
        QAction *a = make(command, caption, key, receiver);
        QObject::connect(a, &QAction::triggered, receiver, run);
        return a;
    }
    template <typename Receiver>
    QAction *addCheckable(Command command, Text caption, const QKeySequence &key, Receiver *receiver,
                          void (Receiver::*run)())
    {
        QAction *a = add(command, caption, key, receiver, run);
        a->setCheckable(true);
        return a;
    }
    // An action whose owner connects it.
    QAction *add(Command command, Text caption, const QKeySequence &key, QObject *owner)
    {
        return make(command, caption, key, owner);
    }
    QAction *operator[](Command command) const { return m_actions[int(command)]; }
    void applyCaptions(const InterfaceTexts &texts) const;

private:
    QAction *make(Command command, Text caption, const QKeySequence &key, QObject *owner);

    std::array<QAction *, CommandCount> m_actions {};
    std::array<Text, CommandCount> m_captions {};
};
