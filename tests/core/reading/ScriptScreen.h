#pragma once

#include "TestSupport.h"

#include "core/common/Random.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/reading/ReadingScreen.h"
#include "core/reading/StepQueue.h"
#include "core/session/Session.h"

#include <QSettings>
#include <QStringList>

#include <deque>
#include <functional>

// A reading screen without windows: it records what the reading shows and
// answers dialogs from a script. Steps the reading schedules run in order as
// soon as the call that scheduled them returns, so each call of a test comes
// back with its animations played.
class ScriptScreen : public ReadingScreen {
public:
    QSize size {1920, 1080};
    QStringList prompts;
    QStringList messages;
    QStringList errorFiles; // the file each error named, in order
    int errors = 0;
    std::deque<std::optional<CardChoice>> cardAnswers;
    QList<CardSelectionRequest> cardRequests;
    QList<CardViewRequest> cardViews;
    QList<int> shownFaces;
    TableButtons buttons;
    int shuffleFrames = 0;
    int waits = 0;
    int newReadingRequests = 0;
    int cutAnimations = 0;
    int deckWarnings = 0;
    int optionChanges = 0;
    bool additionalShown = false;
    QString comments = QStringLiteral("(none shown)");
    // Runs before every scheduled step: lets a test press Stop between two
    // frames of the shuffle.
    std::function<void()> onWait;

    QSize tableSize() const override { return size; }
    void buildSpreadView() override {}
    void restoreSpreadViewSize() override {}
    void setSpreadViewVisible(bool) override {}
    void setLeftColumnVisible(bool) override {}
    void setStatusLabelVisible(bool) override {}
    void setSpreadName(const QString &) override {}
    void setPrompt(const QString &text) override { prompts.append(text); }
    void showButtons(const TableButtons &shown) override { buttons = shown; }
    void repaintTable() override {}
    void drawShuffleFrame(QPoint) override { ++shuffleFrames; }
    void wipeTable(Step then) override { after(0, std::move(then)); }
    void animateCut(int, Step then) override
    {
        ++cutAnimations;
        after(0, std::move(then));
    }
    void after(int, Step step) override
    {
        ++waits;
        m_steps.run(std::move(step), [this] {
            if (onWait)
                onWait();
        });
    }
    void stopAnimations() override {}
    void cardLeftTable(QRect) override {}
    void showPositionBack(int) override {}
    void showPositionFace(int position) override { shownFaces.append(position); }
    void showAdditionalCard() override { additionalShown = true; }
    void hideAdditionalCard() override { additionalShown = false; }
    void hideCommentsWindow() override {}
    void showMessage(const QString &text) override { messages.append(text); }
    void showError(const QString &text, const QString &file) override
    {
        messages.append(text);
        errorFiles.append(file);
        ++errors;
    }
    std::optional<CardChoice> chooseCard(const CardSelectionRequest &request) override
    {
        cardRequests.append(request);
        if (cardAnswers.empty())
            return std::nullopt;
        auto answer = cardAnswers.front();
        cardAnswers.pop_front();
        return answer;
    }
    void openCardView(const CardViewRequest &request) override { cardViews.append(request); }
    void requestNewReading() override { ++newReadingRequests; }
    void showExtraCardWarning() override { ++deckWarnings; }
    void showComments(const QString &text) override { comments = text; }
    void optionsChanged() override { ++optionChanges; }

private:
    StepQueue m_steps;
};

// Interface texts that name themselves: entry N reads "tN".
inline QStringList numberedTexts()
{
    QStringList t;
    for (int i = 0; i < 139; ++i)
        t << QStringLiteral("t%1").arg(i);
    return t;
}

// A table without windows on a temporary data folder: the reading logic, its
// scripted screen, numbered texts and a pinned random generator.
struct ScriptedTable {
    TempBase base;
    Session session;
    Reading reading;
    ScriptScreen screen;
    ReadingEngine engine {session, reading, screen};

    // prepare writes the files the table should find at start.
    explicit ScriptedTable(const std::function<void(const TempBase &)> &prepare = {})
    {
        if (prepare)
            prepare(base);
        QSettings store(base.file("store.ini"), QSettings::IniFormat);
        startSession(session, base.path(), store);
        reading.deckSize = session.deckSize();
        session.texts.replace(numberedTexts());
        Random::instance().pinSeed(42);
    }
    ~ScriptedTable() { Random::instance().unpinSeed(); }
};
