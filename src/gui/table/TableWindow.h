#pragma once

#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/reading/ReadingScreen.h"
#include "core/session/Session.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/files/ReadingFileCommands.h"
#include "gui/output/PrintCommands.h"
#include "gui/settings/ViewOptionCommands.h"
#include "gui/spreads/SpreadCommands.h"
#include "gui/table/HelpCommands.h"

#include <QImage>
#include <QMainWindow>
#include <QVector>

class CardLibraryCommands;
class CommentsDialog;
class PositionImage;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSettings;
class TableCanvas;

// The table: the full-screen main window. It shows the session and the
// reading, and forwards clicks and commands to the reading logic.
class TableWindow : public QMainWindow, public ReadingScreen, public TableHost {
    Q_OBJECT
public:
    // store: where the settings live; the window reads it at start and writes it at close.
    TableWindow(const DataFolders &folders, QSettings *store, QWidget *parent = nullptr);
    ~TableWindow() override;

    // The table's state, and what the commands use of it.
    Session &session() override { return m_session; }
    Reading &reading() override { return m_reading; }
    ReadingEngine &engine() override { return m_engine; }
    QWidget *dialogParent() override { return this; }
    int tableWidth() const override { return width(); }
    QSize spreadViewSize() const override { return m_spreadViewRect.size(); }
    void languageChanged() override { loadLanguage(); }
    void tableColourChanged() override;
    void spreadTipsChanged() override;
    void spreadScaleChanged() override { m_engine.tableResized(); }
    void toggleSpreadViewSize() override;
    bool commentsWindowShown() const override;
    void setCommentsWindowShown(bool shown) override;

    // The commands of the menus, by subject.
    ReadingFileCommands &files() { return *m_files; }
    PrintCommands &printing() { return *m_printing; }
    SpreadCommands &spreads() { return *m_spreads; }
    ViewOptionCommands &viewOptions() { return *m_viewOptions; }
    HelpCommands &help() { return *m_help; }
    QAction *action(Command command) const { return m_actions[command]; }

    // Readings › Start: a new reading through the spread dialog.
    void startReading();
    // Readings › Input: a reading made with a physical deck.
    void enterReadingByHand();
    // Opens a reading file without asking for it (a file named on the command line).
    void openReadingFile(const QString &path);
    // A request to end (a terminate signal): no question holds the window open.
    void closeWithoutQuestions();
    // A logout: nothing waits on the user any more; open dialogs give way (a card
    // view keeps its edited text as a draft) and the table closes.
    void endNow();
    // Loads the pack of the current language and captions the table with it.
    void loadLanguage();
    // How long the animations wait; tests make them instant.
    void setAnimationSpeed(double factor) { m_animationSpeed = factor; }

    // The widgets, named for tests and benchmarks.
    TableCanvas *table() const { return m_table; }
    QPushButton *shuffleButton() const { return m_shuffleButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    QPushButton *cutButton() const { return m_cutButton; }
    QScrollArea *spreadView() const { return m_spreadView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *spreadNameLabel() const { return m_spreadNameLabel; }
    QLabel *promptLabel() const { return m_promptLabel; }
    QLabel *spacerImage() const { return m_spacerImage; }
    PositionImage *additionalCardImage() const { return m_additionalCardImage; }
    const QVector<PositionImage *> &positionImages() const { return m_positionImages; }
    QSize positionImageSize() const;
    // The window that shows the comments of an opened reading, made when first needed.
    CommentsDialog *commentsWindow();

    // The reading's screen.
    QSize tableSize() const override { return size(); }
    void buildSpreadView() override;
    void restoreSpreadViewSize() override;
    void setSpreadViewVisible(bool visible) override;
    void setLeftColumnVisible(bool visible) override;
    void setStatusLabelVisible(bool visible) override;
    void setSpreadName(const QString &name) override;
    void setPrompt(const QString &text) override;
    void showButtons(const TableButtons &buttons) override;
    void repaintTable() override;
    void drawShuffleFrame(QPoint topLeft) override;
    void wipeTable(Step then) override;
    void animateCut(int piles, Step then) override;
    void after(int ms, Step step) override;
    void stopAnimations() override;
    void cardLeftTable(QRect spriteRect) override;
    void showPositionBack(int position) override;
    void showPositionFace(int position) override;
    void showAdditionalCard() override;
    void hideAdditionalCard() override;
    void hideCommentsWindow() override;
    void showMessage(const QString &text) override;
    void showError(const QString &text, const QString &file = {}) override;
    std::optional<CardChoice> chooseCard(const CardSelectionRequest &request) override;
    void openCardView(const CardViewRequest &request) override;
    void requestNewReading() override { startReading(); }
    void showExtraCardWarning() override;
    void showComments(const QString &comments) override;
    void optionsChanged() override;
    void deckChanged() override;
    // The backs the table lays cards face down in: the deck's own, else the ones that ship.
    const QImage &largeBack() const { return m_largeBack; }

signals:
    void tablePainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The backs the table lays cards face down in: the deck's own, else the ones that ship.
    void loadBacks();
    struct Frame {
        std::function<void()> draw; // nothing for a pause
        int ms = 0;
    };

    void buildMenu();
    void applyCaptions();
    void createTableWidgets();
    // Places the table's widgets for the window's size and client area.
    void layOutTable();
    void placeAdditionalCard();
    void updateStatusLabel();
    void paintTable(QPainter &p);
    QColor tableColour() const;
    void enlargeSpreadView();
    void showFace(int position, bool reversed);
    // Shows the canvas now: animation frames must reach the screen before the next wait.
    void flushTable(const QRect &rect);
    void playFrames(std::shared_ptr<QVector<Frame>> frames, int index, unsigned generation, Step then);

    Session m_session;
    Reading m_reading;
    ReadingEngine m_engine;
    QSettings *m_store;
    bool m_closed = false;
    bool m_closingWithoutQuestions = false;
    double m_animationSpeed = 1.0;
    unsigned m_animationGeneration = 0;
    bool m_spreadViewEnlarged = false;
    double m_spreadScale = 1.0; // the spread view's scale, below 1 when the spread is fitted to it

    TableCanvas *m_table = nullptr;
    QLabel *m_spreadNameLabel = nullptr;
    QLabel *m_promptLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    PositionImage *m_additionalCardImage = nullptr;
    QLabel *m_markerImage = nullptr;
    QLabel *m_spacerImage = nullptr;
    QPushButton *m_shuffleButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_cutButton = nullptr;
    QScrollArea *m_spreadView = nullptr;
    QWidget *m_spreadArea = nullptr;
    QRect m_spreadViewRect;
    QVector<PositionImage *> m_positionImages;
    CommentsDialog *m_commentsWindow = nullptr;
    QImage m_largeBack;
    QImage m_smallBack;

    CommandActions m_actions;
    CardLibraryCommands *m_library = nullptr;
    ReadingFileCommands *m_files = nullptr;
    PrintCommands *m_printing = nullptr;
    SpreadCommands *m_spreads = nullptr;
    ViewOptionCommands *m_viewOptions = nullptr;
    HelpCommands *m_help = nullptr;

    QMenu *m_readingsMenu = nullptr;
    QMenu *m_spreadsMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};
