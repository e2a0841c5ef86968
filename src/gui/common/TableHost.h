#pragma once

#include <QSize>

class QWidget;
class ReadingEngine;
struct Reading;
struct Session;

// What the table's command classes use of the table: its state, its engine,
// and the view's answers to what a command changed.
class TableHost {
public:
    virtual ~TableHost() = default;

    virtual Session &session() = 0;
    virtual Reading &reading() = 0;
    virtual ReadingEngine &engine() = 0;
    // The window the commands' dialogs belong to.
    virtual QWidget *dialogParent() = 0;
    virtual int tableWidth() const = 0;
    // The spread view in its normal place.
    virtual QSize spreadViewSize() const = 0;

    // An option changed: the menu checks and the status label follow.
    virtual void optionsChanged() = 0;
    // Another deck was chosen: its backs and cards lie on the table.
    virtual void deckChanged() = 0;
    // The language changed: every caption and text on the table follows.
    virtual void languageChanged() = 0;
    virtual void tableColourChanged() = 0;
    virtual void spreadTipsChanged() = 0;
    // The spread is shown to fit the view, or at its own size.
    virtual void spreadScaleChanged() = 0;
    // The spread view fills the table, or goes back to its place.
    virtual void toggleSpreadViewSize() = 0;
    // The comments window of the reading on the table, which stays open beside it.
    virtual bool commentsWindowShown() const = 0;
    virtual void setCommentsWindowShown(bool shown) = 0;
};
