#include "gui/table/TableWindow.h"

#include "core/cards/CardCatalogue.h"
#include "core/cards/CardPictures.h"
#include "gui/cards/CardSelectionDialog.h"
#include "core/cards/CardText.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/cards/DeckDialog.h"
#include "gui/common/QtTranslations.h"
#include "gui/common/UserMessages.h"
#include "gui/files/CommentsDialog.h"
#include "gui/files/ExtraCardWarningDialog.h"
#include "core/files/FileIO.h"
#include "core/files/LineEnds.h"
#include "core/files/ReadingFile.h"
#include "gui/journal/JournalDialog.h"
#include "gui/i18n/HelpDialog.h"
#include "gui/i18n/LanguageDialog.h"
#include "core/i18n/LanguagePack.h"
#include "core/output/PagedReport.h"
#include "core/output/ReadingReport.h"
#include "core/output/ReportFiles.h"
#include "core/output/ReportName.h"
#include "core/settings/UsableValues.h"
#include "core/spreads/SpreadLayout.h"
#include "core/spreads/SpreadList.h"
#include "gui/output/PrintSettingsDialog.h"
#include "gui/settings/ImageSettingsDialog.h"
#include "gui/spreads/SpreadEditorDialog.h"
#include "gui/spreads/SpreadSelectionDialog.h"
#include "gui/table/AboutDialog.h"
#include "gui/table/PositionImage.h"
#include "gui/table/TableCanvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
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
constexpr int DividerX = 148;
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

    setGeometry(QGuiApplication::primaryScreen()->geometry());
    initResources();
    m_largeBack = QImage(QStringLiteral(":/backs/back_large.ppm"));
    m_smallBack = QImage(QStringLiteral(":/backs/back_small.ppm"));
    m_table = new TableCanvas(this);
    setCentralWidget(m_table);
    buildMenu();
    createTableWidgets();
    layOutTable();

    startSession(m_session, folders, *m_store);
    m_reading.deckSize = m_session.deckSize();
    syncMenuChecks();
    m_helpFile = m_session.folders.startHelpFile();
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
        m_engine.tableClicked(button == Qt::LeftButton ? ReadingEngine::LeftButton : 0, x, y);
    });
    connect(m_shuffleButton, &QPushButton::clicked, this, [this] { m_engine.shuffle(); });
    connect(m_stopButton, &QPushButton::clicked, this, [this] { m_engine.stopShuffle(); });
    connect(m_cutButton, &QPushButton::clicked, this, [this] { m_engine.cutDeck(); });
    m_table->installEventFilter(this);
    m_spreadView->viewport()->installEventFilter(this);

    // Above the desktop's panels.
    raise();
    activateWindow();
}

TableWindow::~TableWindow() = default;

void TableWindow::buildMenu()
{
    // Each item keeps its interface text; applyCaptions sets the captions.
    auto plain = [](QMenu *menu, const char *name, Text caption, const QKeySequence &key) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setData(int(caption));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    auto item = [this, plain](QMenu *menu, const char *name, Text caption, const QKeySequence &key,
                              void (TableWindow::*command)()) {
        QAction *a = plain(menu, name, caption, key);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    QMenuBar *bar = menuBar();

    m_readingsMenu = bar->addMenu(QString());
    item(m_readingsMenu, "start", Text::StartItem, Qt::Key_F9, &TableWindow::startReading);
    item(m_readingsMenu, "open", Text::OpenItem, QKeySequence(Qt::CTRL | Qt::Key_O), &TableWindow::openReading);
    item(m_readingsMenu, "journal", Text::JournalItem, QKeySequence(Qt::CTRL | Qt::Key_J), &TableWindow::openJournal);
    item(m_readingsMenu, "save", Text::Save, QKeySequence(Qt::CTRL | Qt::Key_S), &TableWindow::saveReading);
    item(m_readingsMenu, "input", Text::InputItem, Qt::Key_F8, &TableWindow::enterReadingByHand);
    item(m_readingsMenu, "print", Text::PrintItem, QKeySequence(Qt::CTRL | Qt::Key_P), &TableWindow::print);
    m_readingsMenu->addSeparator();
    connect(plain(m_readingsMenu, "exit", Text::ExitItem, {}), &QAction::triggered, this, &QWidget::close);

    QAction *startReading = bar->addAction(QString());
    startReading->setObjectName(QStringLiteral("startReading"));
    startReading->setData(int(Text::StartReadingItem));
    connect(startReading, &QAction::triggered, this, &TableWindow::startReading);

    m_spreadsMenu = bar->addMenu(QString());
    item(m_spreadsMenu, "createSpread", Text::CreateSpreadItem, Qt::Key_F3, &TableWindow::createSpread);
    item(m_spreadsMenu, "editSpread", Text::EditSpreadItem, Qt::Key_F4, &TableWindow::editSpread);

    m_viewMenu = bar->addMenu(QString());
    item(m_viewMenu, "toggleSpreadView", Text::ToggleSpreadViewItem, Qt::Key_Delete, &TableWindow::toggleSpreadView);
    item(m_viewMenu, "backgroundColour", Text::BackgroundColourItem, QKeySequence(Qt::CTRL | Qt::Key_B),
         &TableWindow::chooseTableColour);
    item(m_viewMenu, "defaultBackground", Text::DefaultBackgroundItem, {}, &TableWindow::restoreDefaultTableColour);
    item(m_viewMenu, "showSpreadTips", Text::ShowSpreadTipsItem, QKeySequence(Qt::CTRL | Qt::Key_T),
         &TableWindow::toggleSpreadTips)
        ->setCheckable(true);

    m_optionsMenu = bar->addMenu(QString());
    item(m_optionsMenu, "selectDeck", Text::SelectDeck, QKeySequence(Qt::CTRL | Qt::Key_D), &TableWindow::selectDeck);
    item(m_optionsMenu, "majorArcanaOnly", Text::MajorArcanaOnlyItem, QKeySequence(Qt::CTRL | Qt::Key_A),
         &TableWindow::toggleMajorArcanaOnly)
        ->setCheckable(true);
    item(m_optionsMenu, "useReversedCards", Text::UseReversedItem, QKeySequence(Qt::CTRL | Qt::Key_R),
         &TableWindow::toggleReversedCards)
        ->setCheckable(true);
    item(m_optionsMenu, "drawAutomatically", Text::DrawAutomaticallyItem, QKeySequence(Qt::CTRL | Qt::Key_F9),
         &TableWindow::toggleAutomaticDraw)
        ->setCheckable(true);
    item(m_optionsMenu, "cutDeck", Text::CutDeckItem, {}, &TableWindow::toggleCutDeck)->setCheckable(true);
    item(m_optionsMenu, "cutInThreePiles", Text::CutInThreePilesItem, {}, &TableWindow::toggleCutInThreePiles)
        ->setCheckable(true);
    m_optionsMenu->addSeparator();
    item(m_optionsMenu, "imageSettings", Text::ImageSettingsItem, QKeySequence(Qt::CTRL | Qt::Key_I),
         &TableWindow::editImageSettings);
    item(m_optionsMenu, "language", Text::Language, QKeySequence(Qt::CTRL | Qt::Key_L), &TableWindow::chooseLanguage);

    m_helpMenu = bar->addMenu(QString());
    item(m_helpMenu, "helpContents", Text::HelpContentsItem, Qt::Key_F1, &TableWindow::showHelp);
    item(m_helpMenu, "about", Text::About, {}, &TableWindow::showAbout);
}

void TableWindow::applyCaptions()
{
    const InterfaceTexts &t = m_session.texts;
    m_readingsMenu->setTitle(t.caption(Text::ReadingsMenu));
    m_spreadsMenu->setTitle(t.caption(Text::SpreadsMenu));
    m_viewMenu->setTitle(t.caption(Text::ViewMenu));
    m_optionsMenu->setTitle(t.caption(Text::OptionsMenu));
    m_helpMenu->setTitle(t.caption(Text::HelpMenu));
    const auto actions = findChildren<QAction *>();
    for (QAction *a : actions) {
        if (!a->objectName().isEmpty() && a->data().isValid())
            a->setText(t.caption(Text(a->data().toInt())));
    }
    m_shuffleButton->setText(t.caption(Text::Shuffle));
    m_stopButton->setText(t.caption(Text::Stop));
    m_cutButton->setText(t.caption(Text::CutDeckButton));
    if (m_commentsWindow)
        m_commentsWindow->setCaptions(t);
}

void TableWindow::loadLanguage()
{
    if (!loadInterfaceTexts(m_session))
        return;
    QtTranslations::follow(m_session.settings.language);
    applyCaptions();
    reloadCardTitles(m_session);
    m_helpFile = LanguagePack::chooseHelpFile(m_session.folders, m_session.settings.language, m_helpFile);
    // Every text on the table follows the language at once.
    m_engine.refreshPrompt();
    if (m_statusLabel)
        updateStatusLabel();
    delete m_helpWindow;
}

QAction *TableWindow::action(const QString &name) const
{
    return findChild<QAction *>(name);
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
    m_spreadArea = new QWidget;
    m_spreadArea->setAutoFillBackground(false);
    m_spacerImage = new QLabel(m_spreadArea);
    m_spacerImage->setGeometry(0, 0, 10, 10);
    m_markerImage = new QLabel(m_spreadArea);
    m_markerImage->setGeometry(0, 0, 10, 10);
    m_spreadArea->resize(10, 10);
    m_spreadView->setWidget(m_spreadArea);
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

    // The additional card stands at the foot of the left column, 20 pixels above the bottom.
    const QSize card = SpreadLayout::positionCardSize(W);
    m_additionalCardImage->setGeometry((DividerX - card.width()) / 2, clientH - card.height() - 20, card.width(),
                                       card.height());

    m_shuffleButton->setGeometry(W / 2 - 91, H - 120, 81, 25);
    m_stopButton->setGeometry(W / 2 + 10, H - 120, 81, 25);
    m_cutButton->setGeometry((W - 81) / 2, H - 120, 81, 25);
    m_statusLabel->setGeometry(W - 240, 10, 220, 20);

    m_spreadViewRect = QRect(DividerX + 2, DividerY + 2, std::max(0, clientW - DividerX - 2),
                             std::max(0, clientH - DividerY - 2));
    m_spreadView->setGeometry(m_spreadViewEnlarged ? m_table->rect() : m_spreadViewRect);
}

void TableWindow::syncMenuChecks()
{
    const Settings &s = m_session.settings;
    action(QStringLiteral("majorArcanaOnly"))->setChecked(s.majorArcanaOnly);
    action(QStringLiteral("useReversedCards"))->setChecked(s.useReversedCards);
    action(QStringLiteral("drawAutomatically"))->setChecked(s.drawAutomatically);
    action(QStringLiteral("cutDeck"))->setChecked(s.cutDeck);
    action(QStringLiteral("cutInThreePiles"))->setChecked(s.cutInThreePiles);
    action(QStringLiteral("cutInThreePiles"))->setEnabled(s.cutDeck);
    action(QStringLiteral("showSpreadTips"))->setChecked(s.showSpreadTips);
}

QColor TableWindow::tableColour() const
{
    return fromStoredColour(m_session.settings.tableColour);
}

void TableWindow::updateStatusLabel()
{
    const QColor colour = statusLabelIsGrey(m_session.settings.tableColour) ? QColor(0x77, 0x77, 0x77)
                                                                            : QColor(Qt::darkBlue);
    QPalette pal = m_statusLabel->palette();
    pal.setColor(QPalette::WindowText, colour);
    m_statusLabel->setPalette(pal);
    QFont f = m_statusLabel->font();
    f.setBold(true);
    m_statusLabel->setFont(f);
    m_statusLabel->setText(m_session.settings.majorArcanaOnly ? m_session.texts.at(Text::MajorArcanaOnlyIndicator)
                                                              : QString());
    // The left column's words stay readable on a light table.
    const QString words = tableColour().lightnessF() > 0.6 ? QStringLiteral("black") : QStringLiteral("white");
    for (QLabel *l : {m_spreadNameLabel, m_promptLabel})
        l->setStyleSheet(QStringLiteral("color: %1;").arg(words));
    QPalette area = m_spreadView->palette();
    area.setColor(QPalette::Window, tableColour());
    m_spreadView->setPalette(area);
    m_spreadView->viewport()->setPalette(area);
    m_spreadArea->setPalette(area);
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
    p.fillRect(DividerX, DividerY + 2, 1, all.height(), ground.darker(160));
    p.fillRect(DividerX + 1, DividerY + 2, 1, all.height(), ground.lighter(140));

    if (m_reading.cardsOnTable) {
        for (int i = 0; i < m_reading.deckSize; ++i) {
            const DeckSlot &slot = m_reading.deck[i];
            if (slot.onTable())
                p.drawImage(slot.left, slot.top, m_smallBack);
        }
    } else {
        const QPoint pile = Pile::topLeft(size());
        for (int k = 0; k < Pile::Backs; ++k)
            p.drawImage(pile + QPoint(Pile::BackStep * k, Pile::BackStep * k), m_largeBack);
    }
}

bool TableWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_spreadView->isVisible()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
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
    if (!m_closed && !m_closingWithoutQuestions && !mayClearReading()) {
        event->ignore();
        return;
    }
    // A shuffle or an animation under way ends before the window goes away.
    m_engine.abandon();
    if (!m_closed) {
        m_closed = true;
        if (m_commentsWindow)
            m_commentsWindow->hide();
        if (!endSession(m_session, *m_store))
            showError(m_session.texts.at(Text::CouldNotWrite), m_store->fileName());
    }
    event->accept();
}

QStringList TableWindow::spreadChoices() const
{
    return interfaceLanguageFirst(m_session.spreadNames, m_session.texts.caption(Text::SpreadsMenu));
}

bool TableWindow::chooseSpread(bool forManualInput)
{
    const auto purpose = forManualInput ? SpreadSelectionDialog::Purpose::ManualInput
                                        : SpreadSelectionDialog::Purpose::Reading;
    SpreadSelectionDialog dialog(spreadChoices(), m_reading.spreadName, purpose, m_session.texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // With no spreads to choose from OK keeps the current one.
    if (!dialog.chosenSpread().isEmpty())
        m_reading.spreadName = dialog.chosenSpread();
    return true;
}

void TableWindow::startReading()
{
    if (mayClearReading() && chooseSpread(false))
        m_engine.startReading();
}

void TableWindow::enterReadingByHand()
{
    if (mayClearReading() && chooseSpread(true))
        m_engine.startManualInput();
}

QSize TableWindow::positionImageSize() const
{
    return SpreadLayout::positionCardSize(width());
}

void TableWindow::buildSpreadView()
{
    const Spread &spread = m_reading.spread;
    qDeleteAll(m_positionImages);
    m_positionImages.clear();
    m_spreadView->horizontalScrollBar()->setValue(0);
    m_spreadView->verticalScrollBar()->setValue(0);

    const QSize size = positionImageSize();
    int maxX = 0, maxY = 0;
    for (int i = 0; i < spread.positionCount(); ++i) {
        const SpreadPosition &position = spread.positions[i];
        auto *image = new PositionImage(i, m_spreadArea);
        image->resize(size);
        image->setBlank(spread.positionLabel(i), tableColour());
        image->move(position.x, position.y);
        image->setToolTip(m_session.settings.showSpreadTips ? spread.positionTip(i) : QString());
        connect(image, &PositionImage::clicked, this, [this](int tag) { m_engine.openPosition(tag); });
        maxX = std::max(maxX, position.x);
        maxY = std::max(maxY, position.y);
        image->show();
        m_positionImages.append(image);
    }
    const QSize card = SpreadLayout::PositionCardSize;
    m_spacerImage->move(maxX + card.width(), maxY + card.height());
    m_markerImage->move(m_spacerImage->pos());
    // The scrolling range reaches the far corner of the spread and its largest card.
    m_spreadArea->resize(std::max(maxX + size.width(), m_spacerImage->geometry().right() + 1),
                         std::max(maxY + size.height(), m_spacerImage->geometry().bottom() + 1));
}

void TableWindow::showPositionBack(int position)
{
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
        positionImageSize(), reversed);
    if (!face.isNull())
        m_positionImages[position]->setPicture(face);
}

void TableWindow::showAdditionalCard()
{
    const QImage face = CardPictures::cardFace(
        m_session.folders.cardPicture(m_session.settings.deckName, m_reading.additionalCard),
        m_additionalCardImage->size(), m_reading.additionalReversed);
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
        m_commentsWindow = new CommentsDialog(this);
        m_commentsWindow->makeCommentsWindow();
        m_commentsWindow->setCaptions(m_session.texts);
        m_commentsWindow->move(width() - m_commentsWindow->width(), 0);
        m_commentsWindow->hide();
    }
    return m_commentsWindow;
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
    m_statusLabel->setVisible(!m_reading.cardsOnTable);
    m_table->redraw();
}

void TableWindow::flushTable(const QRect &rect)
{
    m_table->repaint(rect);
}

void TableWindow::drawShuffleFrame(QPoint topLeft)
{
    {
        QPainter p(&m_table->canvas());
        p.drawImage(topLeft, m_largeBack);
    }
    m_table->update(QRect(topLeft, m_largeBack.size()));
}

void TableWindow::after(int ms, Step step)
{
    QTimer::singleShot(int(ms * m_animationSpeed), this, std::move(step));
}

void TableWindow::stopAnimations()
{
    ++m_animationGeneration;
}

void TableWindow::playFrames(std::shared_ptr<QVector<Frame>> frames, int index, unsigned generation, Step then)
{
    if (generation != m_animationGeneration)
        return;
    if (index >= frames->size()) {
        if (then)
            then();
        return;
    }
    const Frame &frame = frames->at(index);
    if (frame.draw)
        frame.draw();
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
        if (row - shown >= 36 || row + 2 >= H) {
            frames->append({[this, W, row, shown] {
                                {
                                    QPainter p(&m_table->canvas());
                                    p.fillRect(0, 0, W, row + 10, tableColour());
                                }
                                flushTable(QRect(0, shown, W, row + 10 - shown));
                            },
                            4});
            shown = row;
        }
    }
    playFrames(frames, 0, m_animationGeneration, std::move(then));
}

void TableWindow::animateCut(int piles, Step then)
{
    const int W = width();
    const int w2 = W / 2;
    // The part of the table the cut redraws: the pile and 40 pixels left of it.
    const QRect region(Pile::topLeft(size()) - QPoint(40, 0), QSize(227, 268));
    auto pile = std::make_shared<QImage>(m_table->canvas().copy(region));
    // A packet of backs lifted off the pile.
    auto packet = std::make_shared<QImage>(150, 230, QImage::Format_ARGB32_Premultiplied);
    packet->fill(Qt::transparent);
    {
        QPainter p(packet.get());
        for (int k = 0; k < 6; ++k)
            p.drawImage(4 * k, 4 * k, m_largeBack);
    }
    auto frames = std::make_shared<QVector<Frame>>();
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
    for (int top = y; top > 10; top -= 10)
        frame(QPoint(x, top), {}, 20);
    pause(100);
    playFrames(frames, 0, m_animationGeneration, std::move(then));
}

void TableWindow::cardLeftTable(QRect)
{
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
    m_spreadView->setGeometry(m_table->rect());
    m_spreadView->raise();
    m_spreadViewEnlarged = true;
}

void TableWindow::restoreSpreadViewSize()
{
    if (m_spreadViewEnlarged)
        m_spreadView->setGeometry(m_spreadViewRect);
    m_spreadViewEnlarged = false;
}

void TableWindow::openReading()
{
    if (!mayClearReading())
        return;
    const QString path = UserMessages::openReadingFileName(this, m_session.readingFolder,
                                                                   m_session.texts.at(Text::ReadingFilesFilter));
    if (!path.isEmpty())
        openReadingFile(path);
}

void TableWindow::openJournal()
{
    JournalDialog journal(m_session, this);
    // Browsing clears nothing: an unsaved reading is asked about once one is chosen.
    if (journal.exec() != QDialog::Accepted || !mayClearReading())
        return;
    openReadingFile(journal.chosenReading());
}

void TableWindow::openReadingFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        showError(m_session.texts.at(Text::NoSuchFile), path);
        return;
    }
    // Only a regular file of a sane size is read: a FIFO would block, a huge file swamp.
    if (!info.isFile() || info.size() > ReadingFile::MaxFileSize) {
        showError(m_session.texts.at(Text::CouldNotRead), path);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showError(m_session.texts.at(Text::NoSuchFile), path);
        return;
    }
    const auto bytes = FileIO::readOpenFile(file, ReadingFile::MaxFileSize);
    if (!bytes) {
        showError(m_session.texts.at(Text::CouldNotRead), path);
        return;
    }
    m_engine.openReading(*bytes, path);
}

bool TableWindow::mayClearReading()
{
    if (!m_session.settings.askToSaveReading || !m_engine.readingComplete() || m_reading.keptInFile)
        return true;
    bool dontAskAgain = false;
    const auto answer = UserMessages::askSaveFirst(this, m_session.texts.at(Text::SaveReadingFirst),
                                                   m_session.texts.at(Text::DontAskAgain), &dontAskAgain);
    if (dontAskAgain)
        m_session.settings.askToSaveReading = false;
    switch (answer) {
    case UserMessages::SaveFirst::Save:
        saveReading();
        return m_reading.keptInFile;
    case UserMessages::SaveFirst::Discard:
        return true;
    case UserMessages::SaveFirst::Cancel:
        return false;
    }
    return false;
}

void TableWindow::saveReading()
{
    if (!m_engine.readingComplete()) {
        showMessage(m_session.texts.at(Text::ReadingIncomplete));
        return;
    }
    {
        CommentsDialog comments(this);
        comments.setCaptions(m_session.texts);
        comments.setComments(m_session.commentsToRetry);
        comments.move(mapToGlobal(QPoint((width() - comments.width()) / 2, (height() - comments.height()) / 2)));
        m_session.readingNote = comments.exec() == CommentsDialog::WithComments ? comments.comments() : QString();
    }
    const QString proposed = ReadingFile::proposedName(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat), m_reading.spreadName,
        m_session.hasExtraCard);
    const QString path = UserMessages::saveReadingFileName(
        this, m_session.readingFolder, m_session.texts.at(Text::ReadingFilesFilter), proposed);
    if (path.isEmpty())
        return;
    // Comments keep CR LF line breaks in the file, as every reading file has them.
    if (!FileIO::writeWholeFile(path, m_engine.savedReading(toCrLf(m_session.readingNote)))) {
        // What was just typed waits for the next try.
        m_session.commentsToRetry = m_session.readingNote;
        showError(m_session.texts.at(Text::CouldNotWrite), path);
        return;
    }
    m_session.commentsToRetry.clear();
    m_reading.keptInFile = true;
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
    if (comments.isEmpty()) {
        window->hide();
        return;
    }
    window->show();
    activateWindow();
}

void TableWindow::optionsChanged()
{
    syncMenuChecks();
    updateStatusLabel();
}

void TableWindow::closeWithoutQuestions()
{
    m_closingWithoutQuestions = true;
    close();
}

void TableWindow::toggleSpreadView()
{
    if (!m_reading.spreadViewToggleEnabled)
        return;
    if (m_spreadViewEnlarged)
        restoreSpreadViewSize();
    else
        enlargeSpreadView();
}

void TableWindow::toggleSpreadTips()
{
    m_session.settings.showSpreadTips = !m_session.settings.showSpreadTips;
    syncMenuChecks();
    for (PositionImage *image : std::as_const(m_positionImages))
        image->setToolTip(m_session.settings.showSpreadTips ? m_reading.spread.positionTip(image->tag()) : QString());
}

void TableWindow::selectDeck()
{
    DeckDialog dialog(m_session, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DeckChoice choice = dialog.choice();
    const QString deck = choice.listShown ? choice.deckName : m_session.settings.deckName;
    // A reading that holds a card the new deck lacks stays as it is, with its deck.
    if (!m_engine.readingFitsDeck(CardCatalogue::deckHasExtraCard(m_session.folders, deck))) {
        showExtraCardWarning();
        return;
    }
    applyDeckChoice(m_session, choice);
    m_engine.deckChanged();
}

void TableWindow::toggleMajorArcanaOnly()
{
    m_session.settings.majorArcanaOnly = !m_session.settings.majorArcanaOnly;
    syncMenuChecks();
    updateStatusLabel();
}

void TableWindow::toggleReversedCards()
{
    m_session.settings.useReversedCards = !m_session.settings.useReversedCards;
    syncMenuChecks();
}

void TableWindow::toggleAutomaticDraw()
{
    m_session.settings.drawAutomatically = !m_session.settings.drawAutomatically;
    syncMenuChecks();
    // The reading under way keeps its way of drawing; say so.
    if (m_engine.preparing())
        showMessage(m_session.texts.at(m_session.settings.drawAutomatically ? Text::AutoDrawOnNotice
                                                                            : Text::AutoDrawOffNotice));
}

void TableWindow::toggleCutDeck()
{
    m_session.settings.cutDeck = !m_session.settings.cutDeck;
    syncMenuChecks();
}

void TableWindow::toggleCutInThreePiles()
{
    m_session.settings.cutInThreePiles = !m_session.settings.cutInThreePiles;
    syncMenuChecks();
}

void TableWindow::chooseLanguage()
{
    LanguageDialog dialog(m_session.folders.languages(), m_session.settings.language, m_session.texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_session.settings.language = dialog.chosenLanguage();
    loadLanguage();
}

void TableWindow::showHelp()
{
    // The pack's HTML help is shown by the program itself; compiled help needs a
    // desktop viewer.
    const QString help = LanguagePack::helpToOpen(m_session.folders, m_session.settings.language);
    if (help.endsWith(QStringLiteral(".html"))) {
        if (!m_helpWindow)
            m_helpWindow = new HelpDialog(help, m_session.texts.caption(Text::HelpMenu), this);
        m_helpWindow->show();
        m_helpWindow->raise();
        m_helpWindow->activateWindow();
        return;
    }
    if (help.isEmpty() || !UserMessages::openWithDesktop(help))
        showMessage(m_session.texts.at(Text::NoHelpInstalled));
}

void TableWindow::chooseTableColour()
{
    const QColor initial = m_lastChosenColour.isValid() ? m_lastChosenColour : tableColour();
    const auto chosen = UserMessages::chooseColour(this, initial);
    if (!chosen)
        return;
    if (!chosen->isValid()) {
        showError(m_session.texts.at(Text::ColourDialogFailed));
        return;
    }
    m_lastChosenColour = *chosen;
    setTableColour(toStoredColour(*chosen));
}

void TableWindow::restoreDefaultTableColour()
{
    // The colour dialog keeps the colour last chosen in it.
    setTableColour(Settings::DefaultTableColour);
}

void TableWindow::setTableColour(qint32 colour)
{
    m_session.settings.tableColour = colour;
    updateStatusLabel();
    // Positions that hold a card keep it; the blank ones take the colour.
    for (PositionImage *image : std::as_const(m_positionImages))
        image->setGround(tableColour());
    update();
}

void TableWindow::editImageSettings()
{
    ImageSettingsDialog dialog(m_session.settings, m_session.texts, this);
    dialog.exec();
}

void TableWindow::print()
{
    if (!m_engine.readingComplete()) {
        showMessage(m_session.texts.at(Text::ReadingIncomplete));
        return;
    }
    PrintSettingsDialog dialog(m_session.settings, m_session.readingNote, m_session.texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintChoice choice = dialog.choice();
    Settings &s = m_session.settings;
    s.printFormat = choice.format;
    s.printSpreadView = choice.spreadView;
    s.printSchematicView = choice.schematic;
    s.printFullSizeCards = choice.bigCards;
    s.printExplanations = choice.explanations;
    m_session.readingNote = choice.note;
    writeDocument(choice.format);
}

QString TableWindow::writeDocument(PrintFormat format)
{
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (format == PrintFormat::Pdf || format == PrintFormat::Printer)
        return writePages(format, date);
    const Text failure = format == PrintFormat::WordProcessor ? Text::WordProcessorFailed
                         : format == PrintFormat::Html        ? Text::HtmlFailed
                                                              : Text::OfficeSuiteFailed;
    const QString temp = m_session.folders.temp();
    const QString path = temp + QLatin1Char('/') + uniqueReportName() + PrintFormats::extension(format);
    if (format == PrintFormat::OfficeSuite)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const ReadingReport report = buildReport(m_session, m_reading, date, width());
    const int dpi = int(screen() ? screen()->logicalDotsPerInch() : 96);
    const bool written = ReportFiles::writeDocument(report, format, temp, path, dpi);
    if (format == PrintFormat::OfficeSuite)
        QGuiApplication::restoreOverrideCursor();
    if (!written) {
        showError(m_session.texts.at(failure), path);
        return {};
    }
    // The viewer is not waited for; a document it cannot show gives no message.
    UserMessages::openWithDesktop(path);
    return path;
}

QString TableWindow::writePages(PrintFormat format, const QString &date)
{
    const ReadingReport report = buildReport(m_session, m_reading, date, width());
    if (format == PrintFormat::Printer) {
        if (!UserMessages::previewAndPrint(this, [&report](QPagedPaintDevice *device) {
                return PagedReport::paint(report, device);
            }))
            showError(m_session.texts.at(Text::PrintFailed));
        return {};
    }
    const QString proposed = ReadingFile::proposedName(date, m_reading.spreadName, m_session.hasExtraCard);
    const QString path = UserMessages::savePdfFileName(this, m_session.folders.saved(),
                                                       m_session.texts.at(Text::PdfFilesFilter),
                                                       m_session.folders.saved() + QLatin1Char('/') + proposed + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return {};
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const bool written = ReportFiles::writePdfDocument(report, path);
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        showError(m_session.texts.at(Text::PdfFailed), path);
        return {};
    }
    UserMessages::openWithDesktop(path);
    return path;
}

SpreadEditorPlugin::Call TableWindow::spreadEditorCall(const QString &spreadName) const
{
    const InterfaceTexts &t = m_session.texts;
    SpreadEditorPlugin::Call call;
    call.folders = m_session.folders;
    call.texts = {t.at(Text::NewSpreadCaption), t.at(Text::EditSpreadCaption), t.caption(Text::AddPosition),
                  t.caption(Text::DeletePosition), t.caption(Text::PositionExplanation), t.caption(Text::Save),
                  t.caption(Text::Cancel), t.at(Text::SpreadWithoutPositions), t.at(Text::PositionsWithoutMeaning),
                  t.at(Text::SignificatorMeaning), t.caption(Text::ExplanationCaption), t.at(Text::SpreadNameLabel),
                  t.at(Text::SpreadNameMissing), t.at(Text::SpreadNameTaken), t.at(Text::SpreadNameNotAFileName),
                  t.at(Text::SpreadEditorHint), t.at(Text::ProposedSpreadName), t.at(Text::SnapToGrid),
                  t.at(Text::CouldNotWrite), t.at(Text::SpreadUnreadable)};
    call.texts.significatorBox = t.at(Text::SignificatorCheckBox);
    call.texts.addHint = t.at(Text::AddPositionHint);
    call.texts.deleteHint = t.at(Text::DeletePositionHint);
    call.texts.explanationHint = t.at(Text::PositionExplanationHint);
    call.texts.saveHint = t.at(Text::SaveSpreadHint);
    call.setup.spreadName = spreadName;
    call.setup.creating = spreadName.isEmpty();
    call.setup.tableColour = m_session.settings.tableColour;
    call.setup.wideTable = SpreadLayout::isWideTable(width());
    call.setup.viewSize = m_spreadViewRect.size();
    call.setup.language = m_session.settings.language;
    call.mainWindow = const_cast<TableWindow *>(this);
    return call;
}

void TableWindow::createSpread()
{
    const auto outcome = SpreadEditorPlugin(m_spreadEditorPath).create(spreadEditorCall({}));
    if (outcome == SpreadEditorPlugin::Outcome::NotInstalled) {
        showMessage(m_session.texts.at(Text::SpreadEditorMissing));
        return;
    }
    if (outcome == SpreadEditorPlugin::Outcome::Done)
        m_session.spreadNames = orderSpreadNames(m_session.folders.spreadNames());
}

void TableWindow::editSpread()
{
    SpreadSelectionDialog dialog(spreadChoices(), m_reading.spreadName,
                                 SpreadSelectionDialog::Purpose::Editing, m_session.texts, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSpread().isEmpty())
        return;
    const SpreadEditorPlugin::Call call = spreadEditorCall(dialog.chosenSpread());
    const SpreadEditorPlugin plugin(m_spreadEditorPath);
    // Without the plugin the built-in editor moves positions and edits meanings.
    if (!QFileInfo(m_spreadEditorPath).isFile()) {
        SpreadEditorDialog editor(call.folders, call.texts, call.setup, this);
        editor.exec();
        return;
    }
    // The plugin knows only the user's folder: a shipped spread is copied there first.
    if (!m_session.folders.copySpreadToUser(call.setup.spreadName)) {
        showError(m_session.texts.at(Text::CouldNotWrite), m_session.folders.writableSpreadFile(call.setup.spreadName));
        return;
    }
    if (plugin.edit(call) == SpreadEditorPlugin::Outcome::NotInstalled)
        showMessage(m_session.texts.at(Text::SpreadEditorMissing));
}

void TableWindow::showAbout()
{
    AboutDialog about(m_session.texts.caption(Text::About), this);
    about.exec();
}
