#pragma once

#include "core/session/CardLibrary.h"

#include <QDialog>
#include <QImage>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class CardGrid;
class ExplanationEditor;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
struct Session;

// The card library: every card of the current deck as a grid of pictures by
// group, searched as the reader types; a card opens large with its upright and
// reversed explanations, to read, edit and save as in the card view, and with
// what the journal knows of it. It reports a reading to open; the table opens it.
class CardLibraryDialog : public QDialog {
    Q_OBJECT
public:
    explicit CardLibraryDialog(Session &session, QWidget *parent = nullptr);
    ~CardLibraryDialog() override;

    // The saved reading chosen to open, when one was.
    QString chosenReading() const { return m_chosenReading; }

    void search(const QString &text);
    void openCard(int card);
    // Back from a card to the grid; false when an edit could not be saved.
    bool backToGrid();
    bool showingCard() const;
    int shownCard() const { return m_shownCard; }
    // The explanation on the card's current tab, and the tab.
    ExplanationEditor *currentEditor() const;
    void showReversed(bool reversed);
    bool picturesLoaded() const;
    bool journalCounted() const { return m_counted; }

    QLineEdit *searchEdit() const { return m_searchEdit; }
    CardGrid *grid() const { return m_grid; }
    QLabel *noMatchLabel() const { return m_noMatch; }
    QLabel *cardTitleLabel() const { return m_cardTitle; }
    QLabel *journalLabel() const { return m_journalLabel; }
    QPushButton *newestButton() const { return m_newestButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *backButton() const { return m_backButton; }
    QTabWidget *tabs() const { return m_tabs; }

    void done(int result) override;
    void reject() override;

signals:
    void pictureArrived();
    void journalCountsArrived();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGridPage();
    void buildCardPage();
    void startLoading();
    void showJournalLine();
    void saveCurrent();
    void updateCardPicture();

    Session &m_session;
    QVector<CardLibrary::Entry> m_entries;
    QString m_chosenReading;
    int m_shownCard = -1;
    QImage m_cardPicture;
    QImage m_cardPictureReversed;

    QStackedWidget *m_pages;
    QLineEdit *m_searchEdit;
    QScrollArea *m_gridArea;
    CardGrid *m_grid;
    QLabel *m_noMatch;
    QLabel *m_cardPictureLabel;
    QLabel *m_cardTitle;
    QTabWidget *m_tabs;
    ExplanationEditor *m_upright = nullptr;
    ExplanationEditor *m_reversed = nullptr;
    QLabel *m_journalLabel;
    QPushButton *m_newestButton;
    QPushButton *m_saveButton;
    QPushButton *m_backButton;

    std::optional<QVector<CardInReadings>> m_counts;
    bool m_counted = false;
    int m_picturesArrived = 0;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::thread m_pictureLoader;
    std::thread m_journalCounter;
};
