#pragma once

#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/reading/ReadingScreen.h"
#include "core/session/Session.h"
#include "gui/spreads/SpreadEditorPlugin.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QVector>

class CommentsDialog;
class HelpDialog;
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
class TableWindow : public QMainWindow, public ReadingScreen {
    Q_OBJECT
public:
    // store: where the settings live; the window reads it at start and writes it at close.
    TableWindow(const DataFolders &folders, QSettings *store, QWidget *parent = nullptr);
    ~TableWindow() override;

    Session &session() { return m_session; }
    Reading &reading() { return m_reading; }
    ReadingEngine &engine() { return m_engine; }

    // Commands of the menu.
    void startReading();
    void openReading();
    // Readings › Journal: the reading chosen there opens as Open opens it.
    void openJournal();
    void saveReading();
    void enterReadingByHand();
    void toggleSpreadView();
    void toggleSpreadTips();
    void selectDeck();
    void toggleMajorArcanaOnly();
    void toggleReversedCards();
    void toggleAutomaticDraw();
    void toggleCutDeck();
    void toggleCutInThreePiles();
    void chooseLanguage();
    void createSpread();
    void print();
    void chooseTableColour();
    void restoreDefaultTableColour();
    void editImageSettings();
    // Writes the reading's document of this format in Temp and hands it to the
    // desktop; its path, or nothing when it could not be written.
    QString writeDocument(PrintFormat format);
    // The report on pages: a PDF file the user places, or Qt's print preview.
    QString writePages(PrintFormat format, const QString &date);
    void editSpread();
    void showHelp();
    void showAbout();

    // Opens a reading file without asking for it (a file named on the command line).
    void openReadingFile(const QString &path);
    // A request to end (a terminate signal): no question holds the window open.
    void closeWithoutQuestions();
    // Loads the pack of the current language and captions the table with it.
    void loadLanguage();
    QString helpFile() const { return m_helpFile; }
    // Where the spread-editor plugin is looked for; tests point elsewhere.
    void setSpreadEditorPath(const QString &path) { m_spreadEditorPath = path; }
    // How long the animations wait; tests make them instant.
    void setAnimationSpeed(double factor) { m_animationSpeed = factor; }

    // The widgets, named for tests and benchmarks.
    QAction *action(const QString &name) const;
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

signals:
    void tablePainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Frame {
        std::function<void()> draw; // nothing for a pause
        int ms = 0;
    };

    void buildMenu();
    void applyCaptions();
    void createTableWidgets();
    // Places the table's widgets for the window's size and client area.
    void layOutTable();
    // Before a complete, unsaved reading leaves the table, asks whether to save it;
    // false when the user stays with it.
    bool mayClearReading();
    SpreadEditorPlugin::Call spreadEditorCall(const QString &spreadName) const;
    void syncMenuChecks();
    void updateStatusLabel();
    void paintTable(QPainter &p);
    QColor tableColour() const;
    void setTableColour(qint32 colour);
    // The spread dialog for a reading or for manual input; false when cancelled.
    QStringList spreadChoices() const;
    bool chooseSpread(bool forManualInput);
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
    QPointer<HelpDialog> m_helpWindow;
    QString m_spreadEditorPath = SpreadEditorPlugin::defaultPath();
    QColor m_lastChosenColour; // where the colour dialog opens next
    QImage m_largeBack;
    QImage m_smallBack;
    QString m_helpFile;

    QMenu *m_readingsMenu = nullptr;
    QMenu *m_spreadsMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};
