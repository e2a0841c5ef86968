#pragma once

#include "TestSupport.h"

#include "app/AppState.h"
#include "reading/Random.h"
#include "reading/ReadingEngine.h"
#include "reading/ReadingScreen.h"

#include <QSettings>

#include <QStringList>

#include <deque>
#include <functional>

// A reading screen without windows: it records what the reading shows and
// answers dialogs from a script.
class ScriptScreen : public ReadingScreen {
public:
    QSize size {1920, 1080};
    QStringList prompts;
    QStringList messages;
    std::deque<std::optional<CardChoice>> cardAnswers;
    QList<CardSelectionRequest> cardRequests;
    QList<CardViewRequest> cardViews;
    QList<int> shownFaces;
    int shuffleFrames = 0;
    int waits = 0;
    int newReadingRequests = 0;
    int cutAnimations = 0;
    bool additionalShown = false;
    // Runs on every wait: lets a test press Stop in the middle of the shuffle.
    std::function<void()> onWait;

    QSize tableSize() const override { return size; }
    void buildSpreadView() override {}
    void restoreSpreadView() override {}
    void setSpreadViewVisible(bool) override {}
    void setLeftColumnVisible(bool) override {}
    void setStatusLabelVisible(bool) override {}
    void setSpreadName(const QString &) override {}
    void setPrompt(const QString &text) override { prompts.append(text); }
    void updateButtons() override {}
    void repaintTable() override {}
    void drawShuffleFrame(QPoint) override { ++shuffleFrames; }
    void wipeTable() override {}
    void animateCut(int) override { ++cutAnimations; }
    void cardLeftTable(QRect) override {}
    void showPositionBack(int) override {}
    void showPositionFace(int position) override { shownFaces.append(position); }
    void showAdditionalCard() override { additionalShown = true; }
    void hideAdditionalCard() override { additionalShown = false; }
    void hideCommentsWindow() override {}
    void wait(int) override
    {
        ++waits;
        if (onWait)
            onWait();
    }
    void showMessage(const QString &text) override { messages.append(text); }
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
    void showDeckWarning() override { ++deckWarnings; }
    void showComments(const QString &text) override { comments = text; }
    void optionsChanged() override { ++optionChanges; }

    int deckWarnings = 0;
    int optionChanges = 0;
    QString comments = QStringLiteral("(none shown)");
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
    AppState state;
    ScriptScreen screen;
    ReadingEngine engine {state, screen};

    // prepare writes the files the table should find at start.
    explicit ScriptedTable(const std::function<void(const TempBase &)> &prepare = {})
    {
        if (prepare)
            prepare(base);
        QSettings store(base.file("store.ini"), QSettings::IniFormat);
        initialiseState(state, base.path(), store);
        state.texts.replace(numberedTexts());
        Random::instance().pinSeed(42);
    }
    ~ScriptedTable() { Random::instance().unpinSeed(); }
};
