/*
 * The main table window: it starts the session, builds the menus from actions that the command
 * objects register, and places the labels, buttons and spread view over a TableCanvas that it
 * paints through `paintTable`. The ReadingEngine drives it through the many show, hide, ask and
 * animate methods here. Animations are lists of frames played one timer step at a time; a
 * generation counter cancels any run still pending. The spread view is a scroll area of
 * PositionImage widgets, one per position, scaled down when the spread must fit the view. The
 * constructor's order matters: session, backs, command objects, menu, widgets, then layout and
 * captions.
 */
#include "gui/table/TableWindow.h"

#include "core/cards/CardPictures.h"
#include "core/cards/CardText.h"
#include "core/cards/JpegReader.h"
#include "core/cards/PpmReader.h"
#include "core/files/FileIO.h"
#include "core/files/LineEnds.h"
#include "core/reading/Deck.h"
#include "core/settings/UsableValues.h"
#include "core/spreads/SpreadLayout.h"
#include "gui/cards/CardLibraryCommands.h"
#include "gui/cards/CardSelectionDialog.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/common/GrowToText.h"
#include "gui/common/QtTranslations.h"
#include "gui/common/UserMessages.h"
#include "gui/files/CommentsDialog.h"
#include "gui/files/ExtraCardWarningDialog.h"
#include "gui/files/ReadingFileCommands.h"
#include "gui/output/PrintCommands.h"
#include "gui/settings/ViewOptionCommands.h"
#include "gui/spreads/SpreadCommands.h"
#include "gui/table/HelpCommands.h"
#include "gui/table/PositionImage.h"
#include "gui/table/TableCanvas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

// The card backs are compiled into the window library; a static library's
// resources must be registered by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// The two dividers: under the fan, and right of the left column.
constexpr int DividerY = 198;
// The vertical divider's x; positions in the left column are centred on it.
constexpr int DividerX = 148;
// Pixels the spread view scrolls for each wheel notch.
constexpr int WheelStep = 40;

} // namespace

TableWindow::TableWindow(const DataFolders &folders, QSettings *store, QWidget *parent)
    : QMainWindow(parent)
    , m_engine(m_session, m_reading, *this)
    , m_store(store)
{
    setWindowTitle(QStringLiteral("Sorvel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The window starts covering the whole primary screen.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    // Resources must be registered before loadBacks reads the built-in backs from them.
    initResources();
    m_table = new TableCanvas(this);
    setCentralWidget(m_table);
    // The session must be started before loadBacks, which needs the deck name, and before the deck
    // size is read on the next lines.
    startSession(m_session, folders, *m_store);
    loadBacks();
    m_reading.deckSize = m_session.deckSize();
    // Each command object adds its actions to m_actions, so all of them must exist before
    // buildMenu looks actions up by Command; the card library also takes the file commands, so
    // those come first.
    m_files = new ReadingFileCommands(*this, m_actions, this);
    m_library = new CardLibraryCommands(*this, m_actions, *m_files, this);
    m_printing = new PrintCommands(*this, m_actions, this);
    m_spreads = new SpreadCommands(*this, m_actions, this);
    m_viewOptions = new ViewOptionCommands(*this, m_actions, this);
    m_help = new HelpCommands(*this, m_actions, this);
    buildMenu();
    // The widgets exist before layOutTable and applyCaptions, which both move and label them.
    createTableWidgets();
    layOutTable();

    m_viewOptions->syncChecks();
    // Captions are applied once here and again by loadLanguage, which returns early if the
    // interface texts cannot be loaded.
    applyCaptions();
    loadLanguage();

    updateStatusLabel();
    m_table->setPainter([this](QPainter &p) { paintTable(p); });
    // Laid out from the real client area once the menus have their captions,
    // and again whenever the window's size changes.
    connect(m_table, &TableCanvas::resized, this, [this] {
        layOutTable();
        m_engine.tableResized();
    });
    connect(m_table, &TableCanvas::firstPainted, this, &TableWindow::tablePainted);
    connect(m_table, &TableCanvas::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        // Only the left button is passed on as LeftButton; every other button arrives at the
        // engine as 0.
        m_engine.tableClicked(button == Qt::LeftButton ? ReadingEngine::LeftButton : 0, x, y);
    });
    connect(m_shuffleButton, &QPushButton::clicked, this, [this] { m_engine.shuffle(); });
    connect(m_stopButton, &QPushButton::clicked, this, [this] { m_engine.stopShuffle(); });
    connect(m_cutButton, &QPushButton::clicked, this, [this] { m_engine.cutDeck(); });
    // Both filters catch the wheel, so it scrolls the spread view even when the pointer is over
    // the bare table.
    m_table->installEventFilter(this);
    m_spreadView->viewport()->installEventFilter(this);

    // Above the desktop's panels.
    raise();
    activateWindow();
}

TableWindow::~TableWindow() = default;

void TableWindow::buildMenu()
{
    m_actions.add(Command::Start, Text::StartItem, Qt::Key_F9, this, &TableWindow::startReading);
    m_actions.add(Command::Input, Text::InputItem, Qt::Key_F8, this, &TableWindow::enterReadingByHand);
    m_actions.add(Command::StartReading, Text::StartReadingItem, {}, this, &TableWindow::startReading);
    connect(m_actions.add(Command::Exit, Text::ExitItem, {}, this), &QAction::triggered, this, &QWidget::close);
    QMenuBar *bar = menuBar();
    auto menu = [this, bar](std::initializer_list<std::optional<Command>> commands) {
        QMenu *m = bar->addMenu(QString());
        // Nothing in the list is a separator.
        for (const auto &c : commands) {
            // A nullopt entry in the list becomes a separator.
            if (c)
                m->addAction(m_actions[*c]);
            else
                m->addSeparator();
        }
        return m;
    };
    using C = Command;
    m_readingsMenu =
        menu({C::Start, C::Open, C::Journal, C::CardLibrary, C::Save, C::Input, C::Print, std::nullopt, C::Exit});
    // Start reading is an action on the menu bar itself, not inside a menu.
    bar->addAction(m_actions[C::StartReading]);
    m_spreadsMenu = menu({C::CreateSpread, C::EditSpread});
    m_viewMenu = menu({C::ToggleSpreadView, C::BackgroundColour, C::DefaultBackground, C::ShowSpreadTips});
    m_optionsMenu = menu({C::SelectDeck, C::MajorArcanaOnly, C::UseReversedCards, C::DrawAutomatically, C::CutDeck,
                          C::CutInThreePiles, std::nullopt, C::FitSpread, C::ImageSettings, C::Language});
    m_helpMenu = menu({C::HelpContents, C::About});
}

void TableWindow::applyCaptions()
{
    const InterfaceTexts &t = m_session.texts;
    m_readingsMenu->setTitle(t.caption(Text::ReadingsMenu));
    m_spreadsMenu->setTitle(t.caption(Text::SpreadsMenu));
    m_viewMenu->setTitle(t.caption(Text::ViewMenu));
    m_optionsMenu->setTitle(t.caption(Text::OptionsMenu));
    m_helpMenu->setTitle(t.caption(Text::HelpMenu));
    m_actions.applyCaptions(t);
    m_shuffleButton->setText(t.caption(Text::Shuffle));
    m_stopButton->setText(t.caption(Text::Stop));
    m_cutButton->setText(t.caption(Text::CutDeckButton));
    // The buttons grow to their words in the new language.
    layOutTable();
    // The comments window is made lazily, so it is captioned here only if it already exists.
    if (m_commentsWindow)
        m_commentsWindow->setCaptions(t);
}

void TableWindow::loadLanguage()
{
    // If the texts cannot be loaded, nothing changes and the old language stays in place.
    if (!loadInterfaceTexts(m_session))
        return;
    QtTranslations::follow(m_session.settings.language);
    applyCaptions();
    reloadCardTitles(m_session);
    // The help file and window follow the new language as well.
    m_help->languageChanged();
    // Every text on the table follows the language at once.
    m_engine.refreshPrompt();
    if (m_statusLabel)
        updateStatusLabel();
}

void TableWindow::createTableWidgets()
{
    m_spreadNameLabel = new QLabel(m_table);
    m_spreadNameLabel->setWordWrap(true);
    m_spreadNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_promptLabel = new QLabel(m_table);
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *l : {m_spreadNameLabel, m_promptLabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: white;"));
    }

    // The additional card has tag -1 and stays hidden until showAdditionalCard has a readable
    // picture.
    m_additionalCardImage = new PositionImage(-1, m_table);
    connect(m_additionalCardImage, &PositionImage::clicked, this, [this] { m_engine.openAdditionalCard(); });
    m_additionalCardImage->hide();

    m_shuffleButton = new QPushButton(m_table);
    m_stopButton = new QPushButton(m_table);
    m_cutButton = new QPushButton(m_table);
    for (QPushButton *b : {m_shuffleButton, m_stopButton, m_cutButton})
        b->hide();

    m_statusLabel = new QLabel(m_table);
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_spreadView = new QScrollArea(m_table);
    m_spreadView->setFrameShape(QFrame::NoFrame);
    // The area has no parent until setWidget hands it to the scroll area.
    m_spreadArea = new QWidget;
    m_spreadArea->setAutoFillBackground(false);
    // The spacer and marker labels are moved to the spread's far corner by buildSpreadView, which
    // stretches the scroll range to reach it.
    m_spacerImage = new QLabel(m_spreadArea);
    m_spacerImage->setGeometry(0, 0, 10, 10);
    m_markerImage = new QLabel(m_spreadArea);
    m_markerImage->setGeometry(0, 0, 10, 10);
    m_spreadArea->resize(10, 10);
    m_spreadView->setWidget(m_spreadArea);
    // The area is not resized to the view, so a larger spread gets scroll bars.
    m_spreadView->setWidgetResizable(false);
    m_spreadView->hide();
}

void TableWindow::layOutTable()
{
    // W and H are the window's, as the table's geometry has always been given;
    // the client area below the menu bar is the canvas itself.
    const int W = width();
    const int H = height();
    const int clientW = m_table->width();
    const int clientH = m_table->height();

    m_spreadNameLabel->setGeometry(10, 210, 118, 60);
    m_promptLabel->setGeometry(10, 270, 118, std::max(0, clientH - 270));

    placeAdditionalCard();

    // Each button at least 81 wide and as wide as its words; Shuffle and Stop
    // keep the 20 pixels between them at the centre, Cut deck stays centred.
    GrowToText::placeRow({m_shuffleButton, m_stopButton}, {QRect(W / 2 - 91, H - 120, 81, 25), QRect(W / 2 + 10, H - 120, 81, 25)},
                         GrowToText::Anchor::Centre);
    // Shuffle's right edge ends up at W/2 - 10 and Stop's left edge at W/2 + 10; with W = 1024 and
    // both 81 wide, Shuffle sits at x 421 and Stop at 522.
    const int shuffleWidth = GrowToText::width(m_shuffleButton, 81);
    m_shuffleButton->move(W / 2 - 10 - shuffleWidth, H - 120);
    m_stopButton->move(W / 2 + 10, H - 120);
    const int cutWidth = GrowToText::width(m_cutButton, 81);
    // Cut deck is centred on its own; with W = 1024 and a width of 81, it sits at x 471.
    m_cutButton->setGeometry((W - cutWidth) / 2, H - 120, cutWidth, 25);
    m_statusLabel->setGeometry(W - 240, 10, 220, 20);

    // The view lies right of and below the dividers; a 1024×700 client gives (150, 200, 874, 498),
    // and the sizes never go negative.
    m_spreadViewRect = QRect(DividerX + 2, DividerY + 2, std::max(0, clientW - DividerX - 2),
                             std::max(0, clientH - DividerY - 2));
    // An enlarged view keeps the whole table through a relayout.
    m_spreadView->setGeometry(m_spreadViewEnlarged ? m_table->rect() : m_spreadViewRect);
}

QColor TableWindow::tableColour() const
{
    return fromStoredColour(m_session.settings.tableColour);
}

void TableWindow::updateStatusLabel()
{
    // Grey or navy as ever, where that reads on the table; else black or white.
    const QColor own = statusLabelIsGrey(m_session.settings.tableColour) ? QColor(0x77, 0x77, 0x77)
                                                                         : QColor(Qt::darkBlue);
    // readableOn keeps the usual grey or navy where it reads on the table colour and replaces it
    // otherwise.
    const QColor colour = readableOn(own, tableColour());
    QPalette pal = m_statusLabel->palette();
    pal.setColor(QPalette::WindowText, colour);
    m_statusLabel->setPalette(pal);
    QFont f = m_statusLabel->font();
    f.setBold(true);
    m_statusLabel->setFont(f);
    m_statusLabel->setText(m_session.settings.majorArcanaOnly ? m_session.texts.at(Text::MajorArcanaOnlyIndicator)
                                                              : QString());
    // The left column's words stay readable on a light table.
    const QString words =
        inkOn(tableColour()) == QColor(Qt::black) ? QStringLiteral("black") : QStringLiteral("white");
    for (QLabel *l : {m_spreadNameLabel, m_promptLabel})
        l->setStyleSheet(QStringLiteral("color: %1;").arg(words));
    QPalette area = m_spreadView->palette();
    area.setColor(QPalette::Window, tableColour());
    m_spreadView->setPalette(area);
    m_spreadView->viewport()->setPalette(area);
    m_spreadArea->setPalette(area);
    // The table colour is painted into the canvas, so the whole table is drawn again.
    m_table->redraw();
}

void TableWindow::paintTable(QPainter &p)
{
    const QColor ground = tableColour();
    const QRect all(QPoint(0, 0), m_table->size());
    p.fillRect(all, ground);
    // The two dividers, lowered into the table.
    p.fillRect(0, DividerY, all.width(), 1, ground.darker(160));
    p.fillRect(0, DividerY + 1, all.width(), 1, ground.lighter(140));
    // The vertical divider starts below the two horizontal rows, so the lines never cross.
    p.fillRect(DividerX, DividerY + 2, 1, all.height(), ground.darker(160));
    p.fillRect(DividerX + 1, DividerY + 2, 1, all.height(), ground.lighter(140));

    // While cards are on the table, each slot that is on the table shows a small back at its
    // stored place; otherwise the large backs are stacked as a pile, each one offset diagonally by
    // BackStep.
    if (m_reading.cardsOnTable()) {
        for (int i = 0; i < m_reading.deckSize; ++i) {
            const DeckSlot &slot = m_reading.deck[i];
            if (slot.onTable())
                p.drawImage(slot.left, slot.top, m_smallBack);
        }
    } else {
        // The pile is placed from the window's size, matching animateCut's region.
        const QPoint pile = Pile::topLeft(size());
        for (int k = 0; k < Pile::Backs; ++k)
            p.drawImage(pile + QPoint(Pile::BackStep * k, Pile::BackStep * k), m_largeBack);
    }
}

bool TableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // While the spread view is visible, every wheel event on a filtered widget is consumed here,
    // even one with zero delta.
    if (event->type() == QEvent::Wheel && m_spreadView->isVisible()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            // One notch is 120 units: a delta of -240 scrolls down 80 pixels, and a fine delta of
            // 60 still moves a full 40.
            const int notches = std::max(1, std::abs(delta) / 120);
            QScrollBar *bar = m_spreadView->verticalScrollBar();
            bar->setValue(bar->value() + (delta < 0 ? WheelStep : -WheelStep) * notches);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TableWindow::closeEvent(QCloseEvent *event)
{
    // A close is refused only on the first, ordinary close when the file commands will not let the
    // reading be cleared; a forced close skips the question.
    if (!m_closed && !m_closingWithoutQuestions && !m_files->mayClearReading()) {
        event->ignore();
        return;
    }
    // A shuffle or an animation under way ends before the window goes away.
    m_engine.abandon();
    // m_closed makes a second close skip hiding the comments and writing the session again.
    if (!m_closed) {
        m_closed = true;
        if (m_commentsWindow)
            m_commentsWindow->hide();
        if (!endSession(m_session, *m_store))
            showError(m_session.texts.at(Text::CouldNotWrite), m_store->fileName());
    }
    event->accept();
}

void TableWindow::startReading()
{
    // A spread is asked for only once the current reading may be cleared; false asks for a new
    // reading, true for manual input.
    if (m_files->mayClearReading() && m_spreads->chooseSpread(false))
        m_engine.startReading();
}

void TableWindow::enterReadingByHand()
{
    if (m_files->mayClearReading() && m_spreads->chooseSpread(true))
        m_engine.startManualInput();
}

QSize TableWindow::positionImageSize() const
{
    const QSize card = SpreadLayout::positionCardSize(width());
    // The card size for the window width is scaled by the current spread scale.
    return QSize(int(card.width() * m_spreadScale), int(card.height() * m_spreadScale));
}

void TableWindow::placeAdditionalCard()
{
    // The additional card stands at the foot of the left column, 20 pixels above the bottom.
    const QSize card = positionImageSize();
    // The additional card is centred horizontally in the left column.
    m_additionalCardImage->setGeometry((DividerX - card.width()) / 2, m_table->height() - card.height() - 20,
                                       card.width(), card.height());
}

void TableWindow::buildSpreadView()
{
    const Spread &spread = m_reading.spread;
    // The previous spread's images are deleted, and both scroll bars go back to the start.
    qDeleteAll(m_positionImages);
    m_positionImages.clear();
    m_spreadView->horizontalScrollBar()->setValue(0);
    m_spreadView->verticalScrollBar()->setValue(0);

    int maxX = 0, maxY = 0;
    for (int i = 0; i < spread.positionCount(); ++i) {
        maxX = std::max(maxX, spread.positions[i].x);
        maxY = std::max(maxY, spread.positions[i].y);
    }
    const QSize card = SpreadLayout::PositionCardSize;
    // The scrolling range reaches the far corner of the spread and its largest card.
    const QSize unscaled = SpreadLayout::positionCardSize(width());
    // For example, with maxX = 500, a width-based card 100 wide and a fixed card 80 wide, the
    // extent is max(600, 590) = 600.
    const QSize extent(std::max(maxX + unscaled.width(), maxX + card.width() + 10),
                       std::max(maxY + unscaled.height(), maxY + card.height() + 10));
    // A spread larger than the view is shown smaller to fit it, never larger;
    // the stored places stay as they are.
    m_spreadScale = 1.0;
    // Scaling applies only with the fit setting on and at least one position; a view 874 wide
    // against an extent of 1000 gives 0.874, and the minimum with 1.0 means a small spread is
    // never enlarged.
    if (m_session.settings.fitSpreadToView && spread.positionCount() > 0)
        m_spreadScale = std::min({1.0, double(m_spreadViewRect.width()) / extent.width(),
                                  double(m_spreadViewRect.height()) / extent.height()});
    const double f = m_spreadScale;
    const QSize size = positionImageSize();
    for (int i = 0; i < spread.positionCount(); ++i) {
        const SpreadPosition &position = spread.positions[i];
        auto *image = new PositionImage(i, m_spreadArea);
        image->resize(size);
        image->setBlank(spread.positionLabel(i), tableColour(), position.significator);
        image->move(int(position.x * f), int(position.y * f));
        image->setToolTip(m_session.settings.showSpreadTips ? spread.positionTip(i) : QString());
        // A click passes the image's tag, which is the position index.
        connect(image, &PositionImage::clicked, this, [this](int tag) { m_engine.openPosition(tag); });
        image->show();
        m_positionImages.append(image);
    }
    // The spacer sits at the scaled far corner, and the marker starts there with it; the area must
    // cover both the last card and the spacer.
    m_spacerImage->move(int((maxX + card.width()) * f), int((maxY + card.height()) * f));
    m_markerImage->move(m_spacerImage->pos());
    m_spreadArea->resize(std::max(int(maxX * f) + size.width(), m_spacerImage->x() + 10),
                         std::max(int(maxY * f) + size.height(), m_spacerImage->y() + 10));
    // A new scale changes the card size, so the additional card is placed again.
    placeAdditionalCard();
}

void TableWindow::showPositionBack(int position)
{
    // An index outside the built images is ignored.
    if (position >= 0 && position < m_positionImages.size())
        m_positionImages[position]->setPicture(m_largeBack);
}

void TableWindow::showPositionFace(int position)
{
    if (position >= 0 && position < m_positionImages.size())
        showFace(position, m_reading.positions[position].reversed);
}

void TableWindow::showFace(int position, bool reversed)
{
    // A picture that cannot be read leaves the card back in place.
    const QImage face = CardPictures::cardFace(
        m_session.folders.cardPicture(m_session.settings.deckName, m_reading.positions[position].card),
        positionImageSize(), reversed, devicePixelRatioF());
    // An unreadable face leaves whatever picture the position already showed.
    if (!face.isNull())
        m_positionImages[position]->setPicture(face);
}

void TableWindow::showAdditionalCard()
{
    const QImage face = CardPictures::cardFace(
        m_session.folders.cardPicture(m_session.settings.deckName, m_reading.additionalCard),
        m_additionalCardImage->size(), m_reading.additionalReversed, devicePixelRatioF());
    // If the face cannot be read, the additional card's widget is left as it was, hidden if it was
    // hidden.
    if (face.isNull())
        return;
    m_additionalCardImage->setPicture(face);
    m_additionalCardImage->show();
}

void TableWindow::hideAdditionalCard()
{
    m_additionalCardImage->hide();
}

void TableWindow::hideCommentsWindow()
{
    if (m_commentsWindow)
        m_commentsWindow->hide();
}

CommentsDialog *TableWindow::commentsWindow()
{
    // Made when first needed: a text box costs start-up time, and hidden is hidden.
    if (!m_commentsWindow) {
        // The window is owned by the table window and starts hidden at its top-right corner.
        m_commentsWindow = new CommentsDialog(this);
        m_commentsWindow->makeCommentsWindow();
        m_commentsWindow->setCaptions(m_session.texts);
        m_commentsWindow->move(width() - m_commentsWindow->width(), 0);
        m_commentsWindow->hide();
    }
    return m_commentsWindow;
}

bool TableWindow::commentsWindowShown() const
{
    return m_commentsWindow && m_commentsWindow->isVisible();
}

void TableWindow::setCommentsWindowShown(bool shown)
{
    // Showing creates the window if needed; hiding never creates it.
    if (shown)
        commentsWindow()->show();
    else if (m_commentsWindow)
        m_commentsWindow->hide();
}

void TableWindow::setSpreadViewVisible(bool visible)
{
    m_spreadView->setVisible(visible);
}

void TableWindow::setLeftColumnVisible(bool visible)
{
    m_spreadNameLabel->setVisible(visible);
    m_promptLabel->setVisible(visible);
}

void TableWindow::setStatusLabelVisible(bool visible)
{
    m_statusLabel->setVisible(visible);
}

void TableWindow::setSpreadName(const QString &name)
{
    m_spreadNameLabel->setText(name);
}

void TableWindow::setPrompt(const QString &text)
{
    m_promptLabel->setText(text);
}

void TableWindow::showButtons(const TableButtons &buttons)
{
    m_shuffleButton->setVisible(buttons.shuffleShown);
    m_stopButton->setVisible(buttons.stopShown);
    m_stopButton->setEnabled(buttons.stopEnabled);
    m_cutButton->setVisible(buttons.cutShown);
}

void TableWindow::repaintTable()
{
    // The status label shows only while no cards lie on the table.
    m_statusLabel->setVisible(!m_reading.cardsOnTable());
    m_table->redraw();
}

void TableWindow::flushTable(const QRect &rect)
{
    // repaint paints at once, so each animation frame is on screen before the next timer step.
    m_table->repaint(rect);
}

void TableWindow::drawShuffleFrame(QPoint topLeft)
{
    {
        // Calling canvas() makes the persistent image the first time, which switches the table to
        // copying that image; the painter is closed in this scope before the update is asked for.
        QPainter p(&m_table->canvas());
        p.drawImage(topLeft, m_largeBack);
    }
    m_table->update(QRect(topLeft, m_largeBack.size()));
}

void TableWindow::after(int ms, Step step)
{
    // m_animationSpeed scales every delay.
    QTimer::singleShot(int(ms * m_animationSpeed), this, std::move(step));
}

void TableWindow::stopAnimations()
{
    // Pending steps compare their generation with this counter, so after the increment they return
    // without drawing or calling their continuation.
    ++m_animationGeneration;
}

void TableWindow::playFrames(std::shared_ptr<QVector<Frame>> frames, int index, unsigned generation, Step then)
{
    if (generation != m_animationGeneration)
        return;
    // The continuation runs only after the last frame, and only if no stop came in between.
    if (index >= frames->size()) {
        if (then)
            then();
        return;
    }
    const Frame &frame = frames->at(index);
    if (frame.draw)
        frame.draw();
    // The shared frame list is kept alive by each timer step's capture until the chain ends.
    after(frame.ms, [this, frames, index, generation, then = std::move(then)] {
        playFrames(frames, index + 1, generation, then);
    });
}

void TableWindow::wipeTable(Step then)
{
    // The table is wiped from the top down, two rows at a time, shown in bands.
    auto frames = std::make_shared<QVector<Frame>>();
    const int W = m_table->width();
    const int H = m_table->height();
    int shown = 0;
    for (int row = 0; row < H; row += 2) {
        // A band is drawn every 36 rows and at the last row; with H = 100 the frames come at rows
        // 36, 72 and 98, and each flushes from the previous band down to 10 pixels past its row.
        if (row - shown >= 36 || row + 2 >= H) {
            frames->append({[this, W, row, shown] {
                                {
                                    QPainter p(&m_table->canvas());
                                    // Each frame fills everything from the top, so the wipe only
                                    // grows downward.
                                    p.fillRect(0, 0, W, row + 10, tableColour());
                                }
                                flushTable(QRect(0, shown, W, row + 10 - shown));
                            },
                            4});
            shown = row;
        }
    }
    // The current generation is captured, so stopAnimations cancels this wipe.
    playFrames(frames, 0, m_animationGeneration, std::move(then));
}

void TableWindow::animateCut(int piles, Step then)
{
    const int W = width();
    const int w2 = W / 2;
    // The part of the table the cut redraws: the pile and 40 pixels left of it.
    const QRect region(Pile::topLeft(size()) - QPoint(40, 0), QSize(227, 268));
    // The first canvas() call here switches the table to the canvas; the pile region is copied in
    // device pixels and given the same ratio back.
    const qreal ratio = m_table->canvas().devicePixelRatio();
    auto pile = std::make_shared<QImage>(
        m_table->canvas().copy(QRect(region.topLeft() * ratio, region.size() * ratio)));
    pile->setDevicePixelRatio(ratio);
    // A packet of backs lifted off the pile.
    auto packet = std::make_shared<QImage>(QSize(150, 230) * ratio, QImage::Format_ARGB32_Premultiplied);
    packet->setDevicePixelRatio(ratio);
    packet->fill(Qt::transparent);
    {
        QPainter p(packet.get());
        for (int k = 0; k < 6; ++k)
            p.drawImage(4 * k, 4 * k, m_largeBack);
    }
    auto frames = std::make_shared<QVector<Frame>>();
    // Each frame repaints the table above and below the horizontal divider rows, then draws the
    // pile and packets, and flushes the whole table.
    auto frame = [this, W, pile, packet, frames](QPoint pileAt, QVector<QPoint> packets, int ms) {
        frames->append({[this, W, pile, packet, pileAt, packets] {
                            {
                                QPainter p(&m_table->canvas());
                                const QColor ground = tableColour();
                                p.fillRect(0, DividerY + 2, W, m_table->height(), ground);
                                p.fillRect(0, 0, W, DividerY, ground);
                                p.drawImage(pileAt, *pile);
                                for (const QPoint &at : packets)
                                    p.drawImage(at, *packet);
                            }
                            flushTable(m_table->rect());
                        },
                        ms});
    };
    // A pause is a frame with nothing to draw.
    auto pause = [frames](int ms) { frames->append({{}, ms}); };

    int x = region.left();
    const int y = region.top();
    // The pile moves right, making room for the packets.
    const int limit = std::min(W - 115, w2 + 350) - 148;
    while (x < limit) {
        x += 20;
        frame(QPoint(x, y), {}, 40);
    }
    pause(100);
    // The lifted parts slide to the left, then come back and join the pile.
    const int parts = piles == 3 ? 2 : 1;
    auto packetsAt = [x, y, parts](int d) {
        QVector<QPoint> at;
        for (int k = 0; k < parts; ++k)
            at.append(QPoint(x - d * (k + 1) / parts, y + 20 + 10 * k));
        return at;
    };
    for (int d = 0; d <= 200; d += 20)
        frame(QPoint(x, y), packetsAt(d), 20);
    pause(100);
    for (int d = 200; d >= 0; d -= 10)
        frame(QPoint(x, y), packetsAt(d), 20);
    pause(100);
    // At the end the pile rises in 10-pixel steps toward the top of the table.
    for (int top = y; top > 10; top -= 10)
        frame(QPoint(x, top), {}, 20);
    pause(100);
    playFrames(frames, 0, m_animationGeneration, std::move(then));
}

void TableWindow::cardLeftTable(QRect)
{
    // The rectangle is ignored, and the whole table is painted again.
    m_table->redraw();
}

void TableWindow::showMessage(const QString &text)
{
    UserMessages::show(this, text);
}

void TableWindow::showError(const QString &text, const QString &file)
{
    UserMessages::showError(this, text, file);
}

std::optional<CardChoice> TableWindow::chooseCard(const CardSelectionRequest &request)
{
    CardSelectionDialog dialog(m_session, request, this);
    // Any result other than acceptance counts as no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void TableWindow::openCardView(const CardViewRequest &request)
{
    CardViewDialog view(m_session, request, this);
    view.exec();
}

void TableWindow::enlargeSpreadView()
{
    // The enlarged view covers the whole table and is raised above the labels and buttons.
    m_spreadView->setGeometry(m_table->rect());
    m_spreadView->raise();
    m_spreadViewEnlarged = true;
}

void TableWindow::restoreSpreadViewSize()
{
    // The saved rectangle is reapplied only when the view was enlarged; the flag is cleared either
    // way.
    if (m_spreadViewEnlarged)
        m_spreadView->setGeometry(m_spreadViewRect);
    m_spreadViewEnlarged = false;
}

void TableWindow::openReadingFile(const QString &path)
{
    m_files->openReadingFile(path);
}

void TableWindow::showExtraCardWarning()
{
    ExtraCardWarningDialog warning(m_session.texts, this);
    warning.exec();
}

void TableWindow::showComments(const QString &comments)
{
    CommentsDialog *window = commentsWindow();
    window->setComments(textForEditing(comments));
    // Empty comments are still set on the window, which is then hidden.
    if (comments.isEmpty()) {
        window->hide();
        return;
    }
    window->show();
    // The table window is activated again, so the comments window appears without taking the
    // focus.
    activateWindow();
}

void TableWindow::optionsChanged()
{
    m_viewOptions->syncChecks();
    updateStatusLabel();
}

void TableWindow::endNow()
{
    UserMessages::setTerminating();
    // Open dialogs give way first, so their loops unwind before the table closes.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Each visible dialog is rejected so its exec loop can return; the single-shot 0 closes
        // the table only after those loops have unwound.
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->reject();
    }
    QTimer::singleShot(0, this, &TableWindow::closeWithoutQuestions);
}

void TableWindow::loadBacks()
{
    // On a screen of high density the backs drawn at twice the size keep the table sharp.
    const qreal ratio = devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    const QString own = m_session.folders.deckBack(m_session.settings.deckName);
    // A deck's own back is read once for both sizes, up to MaxPictureFileSize bytes.
    const QByteArray ownBytes = own.isEmpty() ? QByteArray() : FileIO::readWholeFile(own, FileIO::MaxPictureFileSize);
    auto back = [&](const char *name, QSize size) {
        // A deck's own back, drawn at the size of the one that ships.
        if (!ownBytes.isEmpty()) {
            QImage image = JpegReader::decode(ownBytes, size * ratio);
            if (!image.isNull()) {
                // The decoded image is stretched exactly to the built-in back's size, ignoring its
                // aspect ratio.
                image = image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                image.setDevicePixelRatio(ratio);
                return image;
            }
        }
        // At ratio 2 the "@2x" resource is read; a resource that cannot be opened gives a null
        // image.
        QFile file(QStringLiteral(":/backs/%1%2.ppm").arg(QLatin1String(name), ratio > 1.0 ? "@2x" : ""));
        QImage image = file.open(QIODevice::ReadOnly) ? PpmReader::decode(file.readAll()) : QImage();
        image.setDevicePixelRatio(ratio);
        return image;
    };
    // These sizes are the large and small backs' logical sizes, 115×196 and 58×98.
    m_largeBack = back("back_large", QSize(115, 196));
    m_smallBack = back("back_small", QSize(58, 98));
}

void TableWindow::deckChanged()
{
    loadBacks();
    // The new backs are loaded before the engine is told the deck changed.
    m_engine.deckChanged();
}

void TableWindow::closeWithoutQuestions()
{
    // The flag lets closeEvent skip the question about the current reading.
    m_closingWithoutQuestions = true;
    close();
}

void TableWindow::toggleSpreadViewSize()
{
    // The toggle does nothing unless the reading allows it.
    if (!m_reading.spreadViewToggleEnabled)
        return;
    if (m_spreadViewEnlarged)
        restoreSpreadViewSize();
    else
        enlargeSpreadView();
}

void TableWindow::spreadTipsChanged()
{
    for (PositionImage *image : std::as_const(m_positionImages))
        image->setToolTip(m_session.settings.showSpreadTips ? m_reading.spread.positionTip(image->tag()) : QString());
}

void TableWindow::tableColourChanged()
{
    updateStatusLabel();
    // Positions that hold a card keep it; the blank ones take the colour.
    for (PositionImage *image : std::as_const(m_positionImages))
        image->setGround(tableColour());
    update();
}
