#pragma once

#include <QString>
#include <QVector>

struct AppState;
class ReadingScreen;
class Random;

// The reading on the table: start, significators, shuffle, cut, deal, turn,
// manual input. Everything runs on the GUI thread; the animations wait through
// the screen, which lets other events (Stop, a click, closing) come in.
class ReadingEngine {
public:
    ReadingEngine(AppState &state, ReadingScreen &screen);

    // After the spread dialog closed with OK.
    void startReading();
    // After the manual-input spread dialog closed with OK.
    void startManualInput();

    // Loads the current spread (a damaged file is reported) and builds its view.
    void MakeSpreadAndImages();
    // The fan's places and a fresh random deck.
    void SetCards();
    void SpeedButton1Click(); // Shuffle
    void SpeedButton2Click(); // Stop
    void SpeedButton3Click(); // Cut deck
    void Piling(int x, int y);
    void DoPile(int q);
    void FormMouseDown(int button, int x, int y);
    void DoRandomDraw();
    void TakeToPosition(int slot);
    void OpenPosition(int position);
    void AdditClick();

    // Saving needs every position filled with the deck on the table.
    bool readingComplete() const;
    // The bytes of the reading on the table, with these comments.
    QByteArray savedReading(const QString &comments) const;
    // Rebuilds the reading of a file. The file is checked whole first: a damaged
    // one is reported and leaves the table as it was.
    void openReading(const QByteArray &fileBytes);

    static constexpr int LeftButton = 1;

    // Interface text for the position about to be dealt (index), or 65 after the last.
    QString promptFor(int position) const;
    QString nextPositionPrompt() const;

private:
    void showButtons(bool shuffle, bool stop, bool stopEnabled, bool cut);
    void chooseCardFor(int position);
    void takeSignificatorsOutOfFan();
    bool cardInSpread(int card) const;
    int slotOfCard(int card) const;

    AppState &s;
    ReadingScreen &screen;
};

// The deck order after a cut at q (1 <= q <= n - 1) of the numbers in slots 0..n-1.
QVector<int> threePileOrder(const QVector<int> &numbers, int q);
QVector<int> onePileOrder(const QVector<int> &numbers, int q);

// The cards the selection dialog offers, by list place.
QVector<int> selectionCards(bool manualInput, int deckSize, bool strength11);
