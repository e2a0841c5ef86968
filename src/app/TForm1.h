#pragma once

#include "app/AppState.h"
#include "reading/ReadingEngine.h"
#include "reading/ReadingScreen.h"

#include <QImage>
#include <QMainWindow>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSettings;
class TableCanvas;
class TForm9;
class PositionImage;

// The table: the full-screen main window. It shows the state and forwards clicks.
class TForm1 : public QMainWindow, public ReadingScreen {
    Q_OBJECT
public:
    // store: where the settings live; the window reads it at start and writes it at close.
    TForm1(const QString &baseDir, QSettings *store, QWidget *parent = nullptr);
    ~TForm1() override;

    AppState &state() { return m_state; }
    ReadingEngine &reading() { return m_reading; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QScrollArea *spreadView() const { return ScrollBox1; }
    // The comments window: hidden at the top right corner until a reading shows its comments.
    TForm9 *commentsWindow();
    QAction *action(const QString &handlerName) const;

    // Menu handlers.
    void SelectlayoutF12Click();
    void SelectlayoutF11Click();
    void Openreading1Click();
    void Savecurrentreading1Click();
    void Input1Click();
    void Print1Click();
    void Exit1Click();
    void Createnewspread1Click();
    void Editspread1Click();
    void RemoveDeck1Click();
    void Backgroundcolor1Click();
    void Defaultbackground1Click();
    void Showlayouttips1Click();
    void Selectdesk1Click();
    void MajorArcanaonly1Click();
    void Usereversedpositions1Click();
    void Drawcardsautomatically1Click();
    void CutDeck1Click();
    void Cutdeckin3piles1Click();
    void Resizeenlargedcard1Click();
    void Language1Click();
    void Contents1Click();
    void About1Click();

    // Spreads on the table.
    void Selectnewspread2Click();
    void RemoveDeck();
    void RestoreDeck();
    void crdbmpclick(int tag);
    void ShowReversedImage(int position);
    bool wideTable() const { return width() > 1200; }
    QSize positionImageSize() const;
    const QVector<PositionImage *> &positionImages() const { return m_positionImages; }
    QLabel *spreadNameLabel() const { return m_spreadNameLabel; }
    QLabel *instructionLabel() const { return m_instructionLabel; }
    QLabel *spacerImage() const { return m_spacerImage; }
    PositionImage *additionalCardImage() const { return m_additionalCardImage; }
    QPushButton *shuffleButton() const { return SpeedButton1; }
    QPushButton *stopButton() const { return SpeedButton2; }
    QPushButton *cutButton() const { return SpeedButton3; }
    TableCanvas *table() const { return m_table; }

    // Loads the pack of the current language and captions the table with it.
    void LoadLangu();
    QString helpFile() const { return m_helpFile; }

    // How long the animations wait; tests make them instant.
    void setAnimationSpeed(double factor) { m_animationSpeed = factor; }

    // The reading's screen.
    QSize tableSize() const override { return size(); }
    void buildSpreadView() override;
    void restoreSpreadView() override { RestoreDeck(); }
    void setSpreadViewVisible(bool visible) override;
    void setLeftColumnVisible(bool visible) override;
    void setStatusLabelVisible(bool visible) override;
    void setSpreadName(const QString &name) override;
    void setPrompt(const QString &text) override;
    void updateButtons() override;
    void repaintTable() override;
    void drawShuffleFrame(QPoint topLeft) override;
    void wipeTable() override;
    void animateCut(int piles) override;
    void cardLeftTable(QRect spriteRect) override;
    void showPositionBack(int position) override;
    void showPositionFace(int position) override;
    void showAdditionalCard() override;
    void hideAdditionalCard() override;
    void hideCommentsWindow() override;
    void wait(int ms) override;
    void showMessage(const QString &text) override;
    std::optional<CardChoice> chooseCard(const CardSelectionRequest &request) override;
    void openCardView(const CardViewRequest &request) override;
    void requestNewReading() override { Selectnewspread2Click(); }
    void showDeckWarning() override;
    void showComments(const QString &comments) override;
    void optionsChanged() override;

    // Opens a reading file without asking for it (a file named on the command line).
    void openReadingFile(const QString &path);

signals:
    void tablePainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void applyCaptions();
    void layOutTable();
    void syncMenuChecks();
    void updateStatusLabel();
    void paintTable(QPainter &p);
    QColor tableColor() const;
    void FormClose();
    // The spread dialog in the given TForm2::Mode; false when cancelled.
    bool chooseCurrentSpread(int mode);
    void showFace(int position, bool reversed);
    // Shows the canvas now: animation frames must reach the screen before the next wait.
    void flushTable(const QRect &rect);

    AppState m_state;
    ReadingEngine m_reading;
    QSettings *m_store;
    bool m_closed = false;
    double m_animationSpeed = 1.0;

    TableCanvas *m_table = nullptr;
    QLabel *m_spreadNameLabel = nullptr;
    QLabel *m_instructionLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    PositionImage *m_additionalCardImage = nullptr;
    QLabel *m_markerImage = nullptr;
    QLabel *m_spacerImage = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton3 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *m_spreadArea = nullptr;
    QRect m_spreadViewRect;
    QVector<PositionImage *> m_positionImages;
    TForm9 *m_commentsWindow = nullptr;
    QImage m_largeBack;
    QImage m_smallBack;
    QString m_helpFile;

    QMenu *m_readingsMenu = nullptr;
    QMenu *m_spreadsMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};
