/*
 * Shows every card of the deck in a searchable grid on page 0 of a stacked widget. Page 1 shows
 * one card large, with editors for its upright and reversed meanings and, where counting is
 * available, how often the card appeared in saved readings. Two background threads feed the
 * dialog: one decodes grid pictures and the other counts readings. Both post their results to the
 * GUI thread through queued calls guarded by a QPointer, and both watch the shared m_stop flag.
 * Every close passes through done, which asks the editors about unsaved text; an accepted close
 * may carry m_chosenReading, set by the newest-reading button.
 */
#include "gui/cards/CardLibraryDialog.h"

#include "core/cards/CardPictures.h"
#include "core/common/Parallel.h"
#include "core/output/LateFeatures.h"
#include "core/session/Session.h"
#include "gui/cards/CardGrid.h"
#include "gui/cards/ExplanationEditor.h"
#include "gui/common/ChoiceList.h"
#include "gui/common/UserMessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The card opened large, at most this size; smaller on a small window.
constexpr QSize LargePicture(300, 513);

} // namespace

CardLibraryDialog::CardLibraryDialog(Session &session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_entries(CardLibrary::entries(session))
{
    const InterfaceTexts &t = session.texts;
    setWindowTitle(t.caption(Text::CardLibraryCaption));
    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // Order matters here: the grid page is added first as page 0 and the card page second as page
    // 1, which showingCard and backToGrid rely on.
    buildGridPage();
    buildCardPage();

    // The size the reader left it at, within the screen; a first window fits 1024 × 768.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize stored(session.settings.cardLibraryWidth, session.settings.cardLibraryHeight);
    setMinimumSize(640, 480);
    // The stored size is capped at the screen less 20 × 40, then raised to the minimum. A stored
    // 1600 × 1000 on an available 1366 × 728 gives 1346 × 688, and a stored 0 × 0 gives 640 × 480.
    resize(stored.boundedTo(screen.size() - QSize(20, 40)).expandedTo(minimumSize()));
    centreOnScreen(this);
    // An empty search fills the grid with all cards before the pictures start loading.
    search(QString());
    startLoading();
}

CardLibraryDialog::~CardLibraryDialog()
{
    // Raising m_stop makes the picture worker skip cards not yet decoded, and the same flag goes
    // to the counter. Both threads are joined because destroying a joinable std::thread ends the
    // program. Results already posted then find a null QPointer and do nothing.
    m_stop->store(true);
    if (m_pictureLoader.joinable())
        m_pictureLoader.join();
    if (m_journalCounter.joinable())
        m_journalCounter.join();
}

void CardLibraryDialog::buildGridPage()
{
    const InterfaceTexts &t = m_session.texts;
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(t.caption(Text::SearchLabel), page));
    m_searchEdit = new QLineEdit(page);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->installEventFilter(this);
    row->addWidget(m_searchEdit, 1);
    layout->addLayout(row);
    m_noMatch = new QLabel(t.caption(Text::NoCardMatches), page);
    m_noMatch->setVisible(false);
    layout->addWidget(m_noMatch);
    m_gridArea = new QScrollArea(page);
    m_gridArea->setWidgetResizable(true);
    // The scroll area takes no focus, so focus and the arrows land on the grid itself.
    m_gridArea->setFocusPolicy(Qt::NoFocus);
    m_grid = new CardGrid(m_gridArea);
    m_gridArea->setWidget(m_grid);
    layout->addWidget(m_gridArea, 1);
    m_pages->addWidget(page);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &CardLibraryDialog::search);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_grid->currentCard() >= 0)
            openCard(m_grid->currentCard());
    });
    connect(m_grid, &CardGrid::activated, this, &CardLibraryDialog::openCard);
    m_grid->installEventFilter(this);
    connect(m_grid, &CardGrid::currentChanged, this,
            [this](QRect tile) { m_gridArea->ensureVisible(tile.center().x(), tile.center().y(), 0, tile.height()); });
}

void CardLibraryDialog::buildCardPage()
{
    const InterfaceTexts &t = m_session.texts;
    auto *page = new QWidget(m_pages);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    m_cardTitle = new QLabel(page);
    QFont bold = m_cardTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_cardTitle->setFont(bold);
    m_cardTitle->setWordWrap(true);
    left->addWidget(m_cardTitle);
    m_cardPictureLabel = new QLabel(page);
    m_cardPictureLabel->setAlignment(Qt::AlignCenter);
    m_cardPictureLabel->setMinimumSize(LargePicture / 2);
    left->addWidget(m_cardPictureLabel, 1);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    m_tabs = new QTabWidget(page);
    right->addWidget(m_tabs, 1);
    m_journalLabel = new QLabel(page);
    m_journalLabel->setWordWrap(true);
    right->addWidget(m_journalLabel);
    auto *buttons = new QHBoxLayout;
    m_newestButton = new QPushButton(page);
    m_newestButton->setAutoDefault(false);
    buttons->addWidget(m_newestButton);
    buttons->addStretch(1);
    m_backButton = new QPushButton(t.caption(Text::BackButton), page);
    m_backButton->setAutoDefault(false);
    m_saveButton = new QPushButton(t.caption(Text::Save), page);
    m_saveButton->setAutoDefault(false);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_saveButton);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    m_pages->addWidget(page);

    connect(m_backButton, &QPushButton::clicked, this, &CardLibraryDialog::backToGrid);
    connect(m_saveButton, &QPushButton::clicked, this, &CardLibraryDialog::saveCurrent);
    // Switching tabs re-reads the front editor's modified state for Save and shows the matching
    // upright or turned picture.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        ExplanationEditor *e = currentEditor();
        m_saveButton->setEnabled(e && e->modified());
        updateCardPicture();
    });
    connect(m_newestButton, &QPushButton::clicked, this, [this] {
        // This needs counts and an open card with a known newest reading. The stored path is
        // relative to the saved-readings folder.
        if (!m_counts || m_shownCard < 0 || (*m_counts)[m_shownCard].newestPath.isEmpty())
            return;
        m_chosenReading = m_session.folders.saved() + QLatin1Char('/') + (*m_counts)[m_shownCard].newestPath;
        // The caller reads the chosen path once exec returns.
        accept();
    });
}

void CardLibraryDialog::startLoading()
{
    // The pictures are decoded at the size they are shown, away from the window,
    // in the order of the grid; each is drawn as it comes.
    QVector<std::pair<int, QString>> pictures;
    // Paths are gathered on the GUI thread, and the worker gets its own copy of the list by
    // capture.
    for (const CardLibrary::Entry &e : std::as_const(m_entries))
        pictures.append({e.card, m_session.folders.cardPicture(m_session.settings.deckName, e.card)});
    const qreal ratio = devicePixelRatioF();
    QPointer<CardLibraryDialog> self(this);
    // The worker only decodes. setPicture and the arrival count run on the GUI thread through the
    // queued call below.
    m_pictureLoader = std::thread([pictures, ratio, stop = m_stop, self] {
        // Nearly in the grid's order, on as many threads as there are cores.
        parallelFor(int(pictures.size()), [&](int i) {
            if (stop->load())
                return;
            const int card = pictures[i].first;
            QImage face = CardPictures::cardFace(pictures[i].second, CardGrid::pictureSize(), false, ratio);
            QMetaObject::invokeMethod(qApp, [self, card, face = std::move(face)] {
                if (!self)
                    return;
                self->m_grid->setPicture(card, face);
                // Counts arrivals so picturesLoaded can tell when every entry has been handled. A
                // picture that failed to decode still counts, and the grid keeps a placeholder for
                // it because it draws only non-null images.
                ++self->m_picturesArrived;
                emit self->pictureArrived();
            }, Qt::QueuedConnection);
        });
    });
    // Without a counting feature, counting is marked done at once and m_counts stays empty, so the
    // journal line never shows.
    const auto count = LateFeatures::core().cardsInReadings;
    if (!count) {
        m_counted = true;
        return;
    }
    // folders and language are copied into the thread, and the count is handed the stop flag.
    m_journalCounter = std::thread([count, folders = m_session.folders, language = m_session.settings.language,
                                    stop = m_stop, self] {
        auto counts = count(folders, language, stop.get());
        QMetaObject::invokeMethod(qApp, [self, counts = std::move(counts)] {
            if (!self)
                return;
            self->m_counts = counts;
            self->m_counted = true;
            // Fills the journal line at once if a card is already open.
            self->showJournalLine();
            emit self->journalCountsArrived();
        }, Qt::QueuedConnection);
    });
}

bool CardLibraryDialog::picturesLoaded() const
{
    return m_picturesArrived == m_entries.size();
}

void CardLibraryDialog::search(const QString &text)
{
    const QStringList words = CardLibrary::searchWords(text);
    QVector<const CardLibrary::Entry *> shown;
    for (const CardLibrary::Entry &e : std::as_const(m_entries)) {
        if (CardLibrary::matches(e, words))
            shown.append(&e);
    }
    const InterfaceTexts &t = m_session.texts;
    // Headings go in group order, because the grid looks up a heading by the group's number.
    m_grid->setCards(shown, {t.caption(Text::MajorArcana), t.caption(Text::Wands), t.caption(Text::Cups),
                             t.caption(Text::Swords), t.caption(Text::Pentacles)});
    m_noMatch->setVisible(shown.isEmpty());
}

bool CardLibraryDialog::showingCard() const
{
    // Page 1 is the card page, added second.
    return m_pages->currentIndex() == 1;
}

ExplanationEditor *CardLibraryDialog::currentEditor() const
{
    if (!showingCard())
        return nullptr;
    // Returns null on the grid page, so Save acts only on an open card. Tab 1 holds the reversed
    // editor.
    return m_tabs->currentIndex() == 1 ? m_reversed : m_upright;
}

void CardLibraryDialog::showReversed(bool reversed)
{
    m_tabs->setCurrentIndex(reversed ? 1 : 0);
}

void CardLibraryDialog::openCard(int card)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [card](const auto &e) { return e.card == card; });
    // Unknown card numbers are ignored.
    if (entry == m_entries.end())
        return;
    m_shownCard = card;
    const InterfaceTexts &t = m_session.texts;
    m_cardTitle->setText(entry->title);
    const QString path = m_session.folders.cardPicture(m_session.settings.deckName, card);
    const qreal ratio = devicePixelRatioF();
    m_cardPicture = CardPictures::cardFace(path, LargePicture, false, ratio);
    // Decoded at the nearest scale; drawn within the box.
    if (!m_cardPicture.isNull()) {
        // The image is decoded near the box size and then fitted exactly. At ratio 2 it fits 600 ×
        // 1026 pixels and draws at 300 × 513.
        m_cardPicture = m_cardPicture.scaled(LargePicture * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_cardPicture.setDevicePixelRatio(ratio);
    }
    // With keepReversedUpright the reversed tab shows the card upright; otherwise it shows the
    // card turned half round. Copying the pixel ratio keeps both pictures at the same drawn size.
    m_cardPictureReversed = m_session.settings.keepReversedUpright ? m_cardPicture
                                                                   : CardPictures::rotated180(m_cardPicture);
    m_cardPictureReversed.setDevicePixelRatio(m_cardPicture.devicePixelRatio());

    // clear only removes the tabs, not their widgets, so the previous card's editors are deleted
    // here by hand.
    m_tabs->clear();
    delete m_upright;
    delete m_reversed;
    const Settings &st = m_session.settings;
    m_upright = new ExplanationEditor(m_session, {st.deckName, st.language, card, false}, m_tabs);
    m_reversed = new ExplanationEditor(m_session, {st.deckName, st.language, card, true}, m_tabs);
    m_tabs->addTab(m_upright, t.caption(Text::UprightTab));
    m_tabs->addTab(m_reversed, t.caption(Text::ReversedTab));
    for (ExplanationEditor *e : {m_upright, m_reversed}) {
        // Save follows whichever editor is in front.
        connect(e, &ExplanationEditor::modifiedChanged, this, [this, e](bool modified) {
            if (e == currentEditor())
                m_saveButton->setEnabled(modified);
        });
        // What is saved is what the grid finds from now on.
        connect(e, &ExplanationEditor::saved, this, [this, e](const QString &text) {
            for (CardLibrary::Entry &entry : m_entries) {
                if (entry.card == e->key().card) {
                    (e->key().reversed ? entry.reversed : entry.upright) = text;
                    CardLibrary::refold(entry);
                }
            }
        });
    }
    m_tabs->setCurrentIndex(0);
    // A new card opens on the upright tab, with Save off until something changes.
    m_saveButton->setEnabled(false);
    m_pages->setCurrentIndex(1);
    updateCardPicture();
    showJournalLine();
    m_upright->setFocus();
    // Drafts are offered only after the card page is showing and the upright editor has focus.
    m_upright->offerDraft();
    m_reversed->offerDraft();
}

void CardLibraryDialog::updateCardPicture()
{
    const bool reversed = m_tabs->currentIndex() == 1;
    const QImage &image = reversed ? m_cardPictureReversed : m_cardPicture;
    // A null image clears the label rather than leaving the previous card's picture.
    m_cardPictureLabel->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void CardLibraryDialog::showJournalLine()
{
    // There is nothing to show before a card is opened. Counts are looked up by card number.
    if (m_shownCard < 0)
        return;
    const bool known = m_counts.has_value();
    // The label and button stay hidden until counts arrive.
    m_journalLabel->setVisible(known);
    m_newestButton->setVisible(known && !(*m_counts)[m_shownCard].newestPath.isEmpty());
    if (!known)
        return;
    const CardInReadings &c = (*m_counts)[m_shownCard];
    const InterfaceTexts &t = m_session.texts;
    // The text takes the upright count first, then the reversed count.
    m_journalLabel->setText(t.at(Text::CardInReadings).arg(c.upright).arg(c.reversed));
    if (!c.newestPath.isEmpty()) {
        // newestModified is milliseconds since the epoch, shown as a short date.
        const QDate date = QDateTime::fromMSecsSinceEpoch(c.newestModified).date();
        m_newestButton->setText(t.caption(Text::OpenNewestReading).arg(m_session.shortDate(date)));
    }
}

void CardLibraryDialog::saveCurrent()
{
    if (ExplanationEditor *e = currentEditor())
        e->save();
}

bool CardLibraryDialog::backToGrid()
{
    // mayClose can refuse; the card page then stays open and false is returned.
    if (showingCard() && !ExplanationEditor::mayClose(this, m_session, {m_upright, m_reversed}))
        return false;
    m_pages->setCurrentIndex(0);
    // Search runs again because a saved meaning may change which cards match, and the card just
    // shown is made current again.
    search(m_searchEdit->text());
    m_grid->setCurrentCard(m_shownCard);
    m_grid->setFocus();
    return true;
}

void CardLibraryDialog::reject()
{
    // Esc on a card goes back to the grid; on the grid it closes.
    if (showingCard() && !UserMessages::terminating()) {
        backToGrid();
        return;
    }
    QDialog::reject();
}

void CardLibraryDialog::done(int result)
{
    // Every close passes here, and the window size is stored only when the close goes ahead.
    if (showingCard() && !ExplanationEditor::mayClose(this, m_session, {m_upright, m_reversed}))
        return;
    m_session.settings.cardLibraryWidth = width();
    m_session.settings.cardLibraryHeight = height();
    QDialog::done(result);
}

bool CardLibraryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // From the search field the arrows go on into the grid.
    if (watched == m_searchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            m_grid->setFocus();
            // The key is consumed: focus moves to the grid, but the current card stays where it
            // was.
            return true;
        }
    }
    // Letters typed on the grid, and Backspace, belong to the search.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Printable text without Ctrl or Alt counts, Shift included, so capitals type too.
        const bool letter = !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (letter || key->key() == Qt::Key_Backspace) {
            m_searchEdit->setFocus();
            // The same key event is sent to the search field after it takes focus, so the typed
            // letter is not lost.
            QCoreApplication::sendEvent(m_searchEdit, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
