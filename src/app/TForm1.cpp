/*
 * Builds the main table window and routes its menu commands and clicks. Fixed widgets are laid out
 * over a TableCanvas, the table and the card backs are painted, and table presses and the three
 * buttons go to the reading engine m_reading. m_reading drives the reading and calls back here to
 * show faces, prompts, animations and dialogs. All state lives in m_state: menu handlers flip its
 * settings, then call syncMenuChecks or updateStatusLabel so the view follows. The constructor
 * runs in a fixed order: the widgets and the menu exist before initialiseState and the captions,
 * and m_store must stay alive until FormClose writes the settings to it.
 */
#include "TForm1.h"

#include "app/AboutWindow.h"
#include "reading/Random.h"
#include "app/DataFolders.h"
#include "app/TableCanvas.h"
#include "cards/TForm3.h"
#include "app/UserMessages.h"
#include "files/ReadingFile.h"
#include "files/TForm14.h"
#include "files/TForm9.h"
#include "app/FileIO.h"
#include "reading/CardText.h"
#include "i18n/LanguagePack.h"
#include "i18n/TForm20.h"
#include "cards/CardCatalogue.h"
#include "spreads/CardPictures.h"
#include "spreads/PositionImage.h"
#include "spreads/TForm2.h"
#include "reading/TForm4.h"
#include "reading/TForm11.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

// The card backs are compiled into the window library; a static library's
// resources must be registered by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Positions of the two sunken divider lines. The spread view sits 2 pixels inside both, and the
// left column of labels lies left of DividerX.
constexpr int DividerY = 198;
constexpr int DividerX = 148;
// Pixels scrolled for each wheel notch over the spread view.
constexpr int WheelStep = 40;

QColor fromWindowsColor(qint32 c)
{
    // Unpacks 0x00BBGGRR into red, green and blue: 0x0000FF gives pure red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

TForm1::TForm1(const QString &baseDir, QSettings *store, QWidget *parent)
    : QMainWindow(parent)
    , m_reading(m_state, *this)
    , m_store(store)
{
    setWindowTitle(QStringLiteral("Sorvel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // 1. The whole screen; the fixed areas; the comments window, hidden.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(screen);
    // The resources are registered before the two backs are loaded from ":/backs".
    initResources();
    m_largeBack = QImage(QStringLiteral(":/backs/back_large.ppm"));
    m_smallBack = QImage(QStringLiteral(":/backs/back_small.ppm"));
    // The canvas exists before buildMenu and layOutTable, because layOutTable makes its widgets
    // children of it.
    m_table = new TableCanvas(this);
    setCentralWidget(m_table);
    // The menu is filled first so that layOutTable can take its height from menuBar()'s size hint.
    buildMenu();
    layOutTable();


    // 2-4. Defaults, base folder, settings, deck, titles, folders, spread names.
    initialiseState(m_state, baseDir, *m_store);
    // The check marks follow the settings just loaded.
    syncMenuChecks();
    // A default help path; LoadLangu may replace it with the chosen language pack's file.
    m_helpFile = baseDir + QStringLiteral("/Vadir.hlp");
    // The captions come from the texts m_state holds now, so the menu has words even when
    // LoadLangu loads no pack.
    applyCaptions();
    LoadLangu();

    // 5, 11. Table colour and the status label.
    updateStatusLabel();
    m_table->setPainter([this](QPainter &p) { paintTable(p); });
    connect(m_table, &TableCanvas::firstPainted, this, &TForm1::tablePainted);
    // Only the left button is passed as LeftButton; any other button reaches the engine as 0.
    connect(m_table, &TableCanvas::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        m_reading.FormMouseDown(button == Qt::LeftButton ? ReadingEngine::LeftButton : 0, x, y);
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { m_reading.SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { m_reading.SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { m_reading.SpeedButton3Click(); });
    // Both the canvas and the scroll area's viewport are filtered, so the wheel scrolls the spread
    // view wherever the pointer is.
    m_table->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);

    // 12. Above the desktop's panels.
    raise();
    activateWindow();
}

TForm1::~TForm1() = default;

void TForm1::buildMenu()
{
    // Captions come from applyCaptions.
    auto item = [this](QMenu *menu, const QString &name, const QKeySequence &key, void (TForm1::*handler)()) {
        // Actions start without text; their object name is the key that applyCaptions,
        // syncMenuChecks and action() look them up by, so renaming one means changing those tables
        // too.
        QAction *a = menu->addAction(QString());
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenuBar *bar = menuBar();

    m_readingsMenu = bar->addMenu(QString());
    item(m_readingsMenu, "SelectlayoutF12", Qt::Key_F9, &TForm1::SelectlayoutF12Click);
    item(m_readingsMenu, "Openreading1", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Openreading1Click);
    item(m_readingsMenu, "Savecurrentreading1", QKeySequence(Qt::CTRL | Qt::Key_S),
         &TForm1::Savecurrentreading1Click);
    item(m_readingsMenu, "Input1", Qt::Key_F8, &TForm1::Input1Click);
    item(m_readingsMenu, "Print1", QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::Print1Click);
    m_readingsMenu->addSeparator();
    item(m_readingsMenu, "Exit1", {}, &TForm1::Exit1Click);

    // A bare action on the menu bar itself, not a menu, which runs the same command as the F9
    // item.
    QAction *startReading = bar->addAction(QString());
    startReading->setObjectName("SelectlayoutF11");
    connect(startReading, &QAction::triggered, this, &TForm1::SelectlayoutF11Click);

    m_spreadsMenu = bar->addMenu(QString());
    item(m_spreadsMenu, "Createnewspread1", Qt::Key_F3, &TForm1::Createnewspread1Click);
    item(m_spreadsMenu, "Editspread1", Qt::Key_F4, &TForm1::Editspread1Click);

    m_viewMenu = bar->addMenu(QString());
    item(m_viewMenu, "RemoveDeck1", Qt::Key_Delete, &TForm1::RemoveDeck1Click);
    item(m_viewMenu, "Backgroundcolor1", QKeySequence(Qt::CTRL | Qt::Key_B),
         &TForm1::Backgroundcolor1Click);
    item(m_viewMenu, "Defaultbackground1", {}, &TForm1::Defaultbackground1Click);
    item(m_viewMenu, "Showlayouttips1", QKeySequence(Qt::CTRL | Qt::Key_T),
         &TForm1::Showlayouttips1Click)->setCheckable(true);

    m_optionsMenu = bar->addMenu(QString());
    item(m_optionsMenu, "Selectdesk1", QKeySequence(Qt::CTRL | Qt::Key_D), &TForm1::Selectdesk1Click);
    item(m_optionsMenu, "MajorArcanaonly1", QKeySequence(Qt::CTRL | Qt::Key_A),
         &TForm1::MajorArcanaonly1Click)->setCheckable(true);
    item(m_optionsMenu, "Usereversedpositions1", QKeySequence(Qt::CTRL | Qt::Key_R),
         &TForm1::Usereversedpositions1Click)->setCheckable(true);
    item(m_optionsMenu, "Drawcardsautomatically1", QKeySequence(Qt::CTRL | Qt::Key_F9),
         &TForm1::Drawcardsautomatically1Click)->setCheckable(true);
    item(m_optionsMenu, "CutDeck1", {}, &TForm1::CutDeck1Click)->setCheckable(true);
    item(m_optionsMenu, "Cutdeckin3piles1", {}, &TForm1::Cutdeckin3piles1Click)->setCheckable(true);
    m_optionsMenu->addSeparator();
    item(m_optionsMenu, "Resizeenlargedcard1", QKeySequence(Qt::CTRL | Qt::Key_I),
         &TForm1::Resizeenlargedcard1Click);
    item(m_optionsMenu, "Language1", QKeySequence(Qt::CTRL | Qt::Key_L), &TForm1::Language1Click);

    m_helpMenu = bar->addMenu(QString());
    item(m_helpMenu, "Contents1", Qt::Key_F1, &TForm1::Contents1Click);
    item(m_helpMenu, "About1", {}, &TForm1::About1Click);
}

void TForm1::applyCaptions()
{
    const InterfaceTexts &t = m_state.texts;
    m_readingsMenu->setTitle(t.caption(2));
    // Each pair is an action's object name and its caption number, so "CutDeck1" takes caption
    // 137. Each name is given to an action in buildMenu, so every lookup below finds it.
    const std::pair<const char *, int> items[] = {
        {"SelectlayoutF12", 3}, {"Openreading1", 4}, {"Savecurrentreading1", 5}, {"Input1", 6},
        {"Print1", 7}, {"Exit1", 8}, {"SelectlayoutF11", 9}, {"Createnewspread1", 11}, {"Editspread1", 12},
        {"RemoveDeck1", 14}, {"Backgroundcolor1", 15}, {"Defaultbackground1", 16}, {"Showlayouttips1", 17},
        {"Selectdesk1", 19}, {"MajorArcanaonly1", 20}, {"Usereversedpositions1", 21},
        {"Drawcardsautomatically1", 22}, {"CutDeck1", 137}, {"Cutdeckin3piles1", 23},
        {"Resizeenlargedcard1", 24}, {"Language1", 130}, {"Contents1", 28}, {"About1", 29}};
    for (const auto &[name, n] : items)
        action(QLatin1String(name))->setText(t.caption(n));
    m_spreadsMenu->setTitle(t.caption(10));
    m_viewMenu->setTitle(t.caption(13));
    m_optionsMenu->setTitle(t.caption(18));
    m_helpMenu->setTitle(t.caption(27));
    SpeedButton1->setText(t.caption(62));
    SpeedButton2->setText(t.caption(63));
    SpeedButton3->setText(t.caption(64));
    // The comments window may not exist yet; commentsWindow() calls this method again once it has
    // created it.
    if (m_commentsWindow) {
        m_commentsWindow->setWindowTitle(t.caption(112));
        m_commentsWindow->Button1->setText(t.caption(0));
        m_commentsWindow->Button2->setText(t.caption(113));
    }
}

void TForm1::LoadLangu()
{
    // When loading fails, the captions, titles and help file stay as they were.
    if (!LanguagePack::loadInterfaceTexts(m_state))
        return;
    applyCaptions();
    // The card titles depend on the language, so they are reloaded with it.
    reloadTitles(m_state);
    m_helpFile = LanguagePack::chooseHelpFile(m_state.baseDir, m_state.settings.language, m_helpFile);
}

QAction *TForm1::action(const QString &handlerName) const
{
    return findChild<QAction *>(handlerName);
}

void TForm1::layOutTable()
{
    const int W = width();
    const int H = height();
    const int clientW = W;
    // The client height leaves out the menu bar, which takes the top of the window.
    const int clientH = H - menuBar()->sizeHint().height();

    m_spreadNameLabel = new QLabel(m_table);
    m_spreadNameLabel->setGeometry(10, 210, 118, 60);
    m_spreadNameLabel->setWordWrap(true);
    m_spreadNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instructionLabel = new QLabel(m_table);
    // The instruction label fills the rest of the column down from y=270; max(0, …) keeps its
    // height from going negative on a very short window.
    m_instructionLabel->setGeometry(10, 270, 118, std::max(0, clientH - 270));
    m_instructionLabel->setWordWrap(true);
    m_instructionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *l : {m_spreadNameLabel, m_instructionLabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: white;"));
    }

    // The additional card stands at the foot of the left column.
    const bool wide = W >= 1201;
    const int cw = wide ? 113 : 87;
    const int ch = wide ? 192 : 148;
    m_additionalCardImage = new PositionImage(-1, m_table);
    connect(m_additionalCardImage, &PositionImage::clicked, this, [this] { m_reading.AdditClick(); });
    m_additionalCardImage->setGeometry((DividerX - cw) / 2, clientH - ch - 20, cw, ch);
    m_additionalCardImage->hide();

    SpeedButton1 = new QPushButton(m_table);
    // The buttons share a row 120 pixels above the bottom. With W=1920, SpeedButton1 sits at
    // x=869, SpeedButton2 at 970 and SpeedButton3 at 919, overlapping both; updateButtons decides
    // which are visible.
    SpeedButton1->setGeometry(W / 2 - 91, H - 120, 81, 25);
    SpeedButton2 = new QPushButton(m_table);
    SpeedButton2->setGeometry(W / 2 + 10, H - 120, 81, 25);
    SpeedButton3 = new QPushButton(m_table);
    SpeedButton3->setGeometry((W - 81) / 2, H - 120, 81, 25);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->hide();

    m_statusLabel = new QLabel(m_table);
    m_statusLabel->setGeometry(W - 240, 10, 220, 20);
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ScrollBox1 = new QScrollArea(m_table);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // Remembered so that RestoreDeck can return the view to this place after RemoveDeck enlarges
    // it.
    m_spreadViewRect = QRect(DividerX + 2, DividerY + 2, std::max(0, clientW - DividerX - 2),
                             std::max(0, clientH - DividerY - 2));
    ScrollBox1->setGeometry(m_spreadViewRect);
    m_spreadArea = new QWidget;
    m_spreadArea->setAutoFillBackground(false);
    // The spacer and marker are moved by buildSpreadView to the far corner of the spread, so that
    // the scroll range reaches it.
    m_spacerImage = new QLabel(m_spreadArea);
    m_spacerImage->setGeometry(0, 0, 10, 10);
    m_markerImage = new QLabel(m_spreadArea);
    m_markerImage->setGeometry(0, 0, 10, 10);
    m_spreadArea->resize(10, 10);
    ScrollBox1->setWidget(m_spreadArea);
    // Not resizable, so m_spreadArea keeps the size buildSpreadView gives it, and scroll bars
    // appear when it is larger than the viewport.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->hide();
}

void TForm1::syncMenuChecks()
{
    const Settings &s = m_state.settings;
    action("MajorArcanaonly1")->setChecked(s.majorOnly);
    action("Usereversedpositions1")->setChecked(s.useReverse);
    action("Drawcardsautomatically1")->setChecked(s.drawAuto);
    action("CutDeck1")->setChecked(s.cutDeck);
    action("Cutdeckin3piles1")->setChecked(s.cut3Piles);
    // The three-pile option can be changed only while cutting is on.
    action("Cutdeckin3piles1")->setEnabled(s.cutDeck);
    action("Showlayouttips1")->setChecked(s.useTips);
}

QColor TForm1::tableColor() const
{
    return fromWindowsColor(m_state.settings.backColor);
}

void TForm1::updateStatusLabel()
{
    const QColor colour = statusLabelIsGrey(m_state.settings.backColor) ? QColor(0x77, 0x77, 0x77)
                                                                        : QColor(Qt::darkBlue);
    QPalette pal = m_statusLabel->palette();
    pal.setColor(QPalette::WindowText, colour);
    m_statusLabel->setPalette(pal);
    QFont f = m_statusLabel->font();
    f.setBold(true);
    m_statusLabel->setFont(f);
    // Text 115 appears only in Major Arcana mode; otherwise the label is empty.
    m_statusLabel->setText(m_state.settings.majorOnly ? m_state.texts.at(115) : QString());
    // The scroll area, its viewport and the spread area all take the table colour, so no other
    // colour shows behind the position images.
    QPalette area = ScrollBox1->palette();
    area.setColor(QPalette::Window, tableColor());
    ScrollBox1->setPalette(area);
    ScrollBox1->viewport()->setPalette(area);
    m_spreadArea->setPalette(area);
    m_table->redraw();
}

void TForm1::paintTable(QPainter &p)
{
    const QColor ground = tableColor();
    const QRect all(QPoint(0, 0), m_table->size());
    p.fillRect(all, ground);
    // The two dividers, lowered into the table.
    p.fillRect(0, DividerY, all.width(), 1, ground.darker(160));
    p.fillRect(0, DividerY + 1, all.width(), 1, ground.lighter(140));
    p.fillRect(DividerX, DividerY + 2, 1, all.height(), ground.darker(160));
    p.fillRect(DividerX + 1, DividerY + 2, 1, all.height(), ground.lighter(140));

    // With cards on the table, each slot draws its own small back. Otherwise 18 large backs are
    // stacked 4 pixels apart diagonally: on 1920×1080 the first is at (883,376) and the last at
    // (951,444).
    if (m_state.cardsOnTable) {
        for (int i = 0; i < m_state.deckSize; ++i)
            m_state.deck[i].DrawBack(p, m_smallBack);
    } else {
        const int x0 = width() / 2 - 77;
        const int y0 = height() / 2 - 164;
        for (int k = 0; k < 18; ++k)
            p.drawImage(x0 + 4 * k, y0 + 4 * k, m_largeBack);
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel is taken over only while the spread view shows. The event is consumed even when
    // its delta is 0.
    if (event->type() == QEvent::Wheel && ScrollBox1->isVisible()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            // One notch is 120 units, and smaller deltas count as one notch: a delta of -240 gives
            // 2 notches and scrolls 80 pixels down.
            const int notches = std::max(1, std::abs(delta) / 120);
            QScrollBar *bar = ScrollBox1->verticalScrollBar();
            bar->setValue(bar->value() + (delta < 0 ? WheelStep : -WheelStep) * notches);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A running shuffle loop must end before the window goes away.
    m_state.shuffling = false;
    FormClose();
    event->accept();
}

void TForm1::FormClose()
{
    // The flag lets the shutdown run once, however many times FormClose is reached.
    if (m_closed)
        return;
    m_closed = true;
    if (m_commentsWindow)
        m_commentsWindow->hide();
    // This writes and syncs the settings, so m_store must still be alive here.
    shutDownState(m_state, *m_store);
}

void TForm1::SelectlayoutF12Click() { Selectnewspread2Click(); }
void TForm1::SelectlayoutF11Click() { Selectnewspread2Click(); }

bool TForm1::chooseCurrentSpread(int mode)
{
    TForm2 dialog(m_state.spreadList, m_state.currentSpread, TForm2::Mode(mode), m_state.texts, this);
    // On Cancel nothing is started and the current spread is unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // With no spreads to choose from OK keeps the current one.
    if (!dialog.chosenSpread().isEmpty())
        m_state.currentSpread = dialog.chosenSpread();
    return true;
}

void TForm1::Selectnewspread2Click()
{
    if (chooseCurrentSpread(int(TForm2::Mode::Reading)))
        m_reading.startReading();
}

void TForm1::Input1Click()
{
    if (chooseCurrentSpread(int(TForm2::Mode::ManualInput)))
        m_reading.startManualInput();
}

QSize TForm1::positionImageSize() const
{
    const int w = m_state.spreadCardWidth;
    const int h = m_state.spreadCardHeight;
    return wideTable() ? QSize(roundEven(w * 1.3), roundEven(h * 1.3)) : QSize(w, h);
}

void TForm1::buildSpreadView()
{
    const TSpreadParser &spread = m_state.spread;
    // The old images are deleted and both scroll bars reset before the new spread is laid out.
    qDeleteAll(m_positionImages);
    m_positionImages.clear();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);

    const QSize size = positionImageSize();
    int maxX = 0, maxY = 0;
    // One image per position, tagged with its index; crdbmpclick hands that tag to OpenPosition.
    for (int i = 0; i < spread.positionCount; ++i) {
        auto *image = new PositionImage(i, m_spreadArea);
        image->resize(size);
        image->setBlank(spread.positionLabel(i), tableColor());
        image->move(spread.posX[i], spread.posY[i]);
        image->setToolTip(m_state.settings.useTips ? spread.positionTip(i) : QString());
        connect(image, &PositionImage::clicked, this, &TForm1::crdbmpclick);
        // maxX and maxY track the largest top-left corner of any position.
        maxX = std::max(maxX, spread.posX[i]);
        maxY = std::max(maxY, spread.posY[i]);
        image->show();
        m_positionImages.append(image);
    }
    // The spacer is offset by the unscaled card size; the resize below also covers the scaled
    // size, so the range fits on both narrow and wide tables.
    m_spacerImage->move(maxX + m_state.spreadCardWidth, maxY + m_state.spreadCardHeight);
    m_markerImage->move(m_spacerImage->pos());
    // The scrolling range reaches the far corner of the spread and its largest card.
    m_spreadArea->resize(std::max(maxX + size.width(), m_spacerImage->geometry().right() + 1),
                         std::max(maxY + size.height(), m_spacerImage->geometry().bottom() + 1));
}

void TForm1::crdbmpclick(int tag)
{
    m_reading.OpenPosition(tag);
}

void TForm1::showPositionBack(int position)
{
    // An index outside the built images is ignored, as when no spread view has been built.
    if (position >= 0 && position < m_positionImages.size())
        m_positionImages[position]->setPicture(m_largeBack);
}

void TForm1::showPositionFace(int position)
{
    if (position < 0 || position >= m_positionImages.size())
        return;
    // Reversed positions go through ShowReversedImage.
    if (m_state.spread.reversedAt[position]) {
        ShowReversedImage(position);
        return;
    }
    showFace(position, false);
}

void TForm1::ShowReversedImage(int position)
{
    if (position >= 0 && position < m_positionImages.size())
        showFace(position, true);
}

void TForm1::showFace(int position, bool reversed)
{
    // A picture that cannot be read leaves the card back in place.
    const QImage face = CardPictures::cardFace(
        CardCatalogue::imagePath(m_state.baseDir, m_state.settings.deckName, m_state.spread.cardOf[position]),
        positionImageSize(), reversed);
    if (!face.isNull())
        m_positionImages[position]->setPicture(face);
}

void TForm1::showAdditionalCard()
{
    const QImage face = CardPictures::cardFace(
        CardCatalogue::imagePath(m_state.baseDir, m_state.settings.deckName, m_state.additionalCard),
        m_additionalCardImage->size(), m_state.additionalReversed);
    // When the picture cannot be read, the additional card is neither changed nor shown.
    if (face.isNull())
        return;
    m_additionalCardImage->setPicture(face);
    m_additionalCardImage->show();
}

void TForm1::hideAdditionalCard()
{
    m_additionalCardImage->hide();
}

void TForm1::hideCommentsWindow()
{
    if (m_commentsWindow)
        m_commentsWindow->hide();
}

TForm9 *TForm1::commentsWindow()
{
    // Made when first needed: a text box costs start-up time, and hidden is hidden.
    if (!m_commentsWindow) {
        m_commentsWindow = new TForm9(this);
        m_commentsWindow->makeCommentsWindow();
        // The window opens at the top-right corner of the main window.
        m_commentsWindow->move(width() - m_commentsWindow->width(), 0);
        m_commentsWindow->hide();
        // The captions are applied now that the window exists.
        applyCaptions();
    }
    return m_commentsWindow;
}

void TForm1::setSpreadViewVisible(bool visible)
{
    ScrollBox1->setVisible(visible);
}

void TForm1::setLeftColumnVisible(bool visible)
{
    m_spreadNameLabel->setVisible(visible);
    m_instructionLabel->setVisible(visible);
}

void TForm1::setStatusLabelVisible(bool visible)
{
    m_statusLabel->setVisible(visible);
}

void TForm1::setSpreadName(const QString &name)
{
    m_spreadNameLabel->setText(name);
}

void TForm1::setPrompt(const QString &text)
{
    m_instructionLabel->setText(text);
}

void TForm1::updateButtons()
{
    SpeedButton1->setVisible(m_state.shuffleVisible);
    SpeedButton2->setVisible(m_state.stopVisible);
    SpeedButton2->setEnabled(m_state.stopEnabled);
    SpeedButton3->setVisible(m_state.cutVisible);
}

void TForm1::repaintTable()
{
    // The status label shows only while no cards lie on the table.
    m_statusLabel->setVisible(!m_state.cardsOnTable);
    m_table->redraw();
}

void TForm1::flushTable(const QRect &rect)
{
    m_table->repaint(rect);
}

void TForm1::drawShuffleFrame(QPoint topLeft)
{
    {
        // The painter is scoped so that it finishes before update asks for the canvas to be shown
        // again.
        QPainter p(&m_table->canvas());
        p.drawImage(topLeft, m_largeBack);
    }
    // Only the rectangle of the back just drawn is marked for repainting.
    m_table->update(QRect(topLeft, m_largeBack.size()));
}

void TForm1::wipeTable()
{
    // The table is wiped from the top down, a band at a time.
    const int W = m_table->width();
    const int H = m_table->height();
    const QColor ground = tableColor();
    int shown = 0;
    // Each step fills the canvas from the top to 10 pixels past the current row, but only the new
    // band is flushed, about every 36 rows and once more at the end. With shown=0, the first flush
    // comes at row 36 and covers y 0 to 46, the next at 72 and covers y 36 to 82. Each flush
    // pauses 4 ms, scaled.
    for (int row = 0; row < H; row += 2) {
        {
            QPainter p(&m_table->canvas());
            p.fillRect(0, 0, W, row + 10, ground);
        }
        if (row - shown >= 36 || row + 2 >= H) {
            flushTable(QRect(0, shown, W, row + 10 - shown));
            shown = row;
            wait(4);
        }
    }
}

void TForm1::animateCut(int piles)
{
    const int W = width();
    const int w2 = W / 2;
    const int h2 = height() / 2;
    // The region around the stack of backs that paintTable draws. It is copied before any frame
    // overwrites the canvas.
    const QRect region(w2 - 117, h2 - 164, 227, 268);
    const QImage pile = m_table->canvas().copy(region);
    const QColor ground = tableColor();
    // A packet of backs lifted off the pile.
    QImage packet(150, 230, QImage::Format_ARGB32_Premultiplied);
    packet.fill(Qt::transparent);
    {
        QPainter p(&packet);
        for (int k = 0; k < 6; ++k)
            p.drawImage(4 * k, 4 * k, m_largeBack);
    }
    auto frame = [&](const QList<std::pair<QPoint, const QImage *>> &items, int ms) {
        {
            QPainter p(&m_table->canvas());
            // Each frame clears the table but not the two rows of the horizontal divider, then
            // draws its images.
            p.fillRect(0, DividerY + 2, W, m_table->height(), ground);
            p.fillRect(0, 0, W, DividerY, ground);
            for (const auto &[at, image] : items)
                p.drawImage(at, *image);
        }
        flushTable(m_table->rect());
        wait(ms);
    };
    int x = region.left();
    const int y = region.top();
    // The pile slides right in 20-pixel steps until it passes the limit. With W=1920:
    // limit=min(1805,1310)-148=1162, and x runs from 843 to 1163 in 16 frames.
    const int limit = std::min(W - 115, w2 + 350) - 148;
    while (x < limit) {
        x += 20;
        frame({{QPoint(x, y), &pile}}, 40);
    }
    wait(100);
    // The lifted parts slide to the left, then come back and join the pile.
    const int parts = piles == 3 ? 2 : 1;
    for (int d = 0; d <= 200; d += 20) {
        QList<std::pair<QPoint, const QImage *>> items {{QPoint(x, y), &pile}};
        for (int k = 0; k < parts; ++k)
            items.append({QPoint(x - d * (k + 1) / parts, y + 20 + 10 * k), &packet});
        frame(items, 20);
    }
    wait(100);
    for (int d = 200; d >= 0; d -= 10) {
        QList<std::pair<QPoint, const QImage *>> items {{QPoint(x, y), &pile}};
        for (int k = 0; k < parts; ++k)
            items.append({QPoint(x - d * (k + 1) / parts, y + 20 + 10 * k), &packet});
        frame(items, 20);
    }
    wait(100);
    // Finally the pile rises toward the top in 10-pixel steps.
    for (int top = y; top > 10; top -= 10)
        frame({{QPoint(x, top), &pile}}, 20);
    wait(100);
}

void TForm1::cardLeftTable(QRect)
{
    m_table->redraw();
}

void TForm1::wait(int ms)
{
    // m_animationSpeed scales every pause: at 0.5, a 40 ms pause lasts 20 ms.
    const int scaled = int(ms * m_animationSpeed);
    // A local event loop keeps painting and input going during the pause, so clicks and closeEvent
    // can run in the middle of an animation.
    QEventLoop loop;
    QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
    loop.exec();
}

void TForm1::showMessage(const QString &text)
{
    UserMessages::show(this, text);
}

std::optional<CardChoice> TForm1::chooseCard(const CardSelectionRequest &request)
{
    TForm11 dialog(m_state, request, this);
    // Cancel gives no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void TForm1::openCardView(const CardViewRequest &request)
{
    TForm4 view(m_state, request, this);
    view.exec();
}

void TForm1::RemoveDeck()
{
    // The current geometry is kept for RestoreDeck. The view then covers the whole table and is
    // raised above the other widgets.
    m_spreadViewRect = ScrollBox1->geometry();
    ScrollBox1->setGeometry(QRect(QPoint(0, 0), m_table->size()));
    ScrollBox1->raise();
    m_state.spreadViewEnlarged = true;
}

void TForm1::RestoreDeck()
{
    // The geometry is restored only from the enlarged state; the flag is cleared in either case.
    if (m_state.spreadViewEnlarged)
        ScrollBox1->setGeometry(m_spreadViewRect);
    m_state.spreadViewEnlarged = false;
}
void TForm1::Openreading1Click()
{
    const QString path = UserMessages::openReadingFileName(this, m_state.readingFolder);
    if (!path.isEmpty())
        openReadingFile(path);
}

void TForm1::openReadingFile(const QString &path)
{
    QFile file(path);
    // A failed open and a failed read give the same message.
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("No such file!"));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showMessage(QStringLiteral("No such file!"));
        return;
    }
    m_reading.openReading(bytes);
}

void TForm1::Savecurrentreading1Click()
{
    // An unfinished reading gets message 92 and nothing is saved.
    if (!m_reading.readingComplete()) {
        showMessage(m_state.texts.at(92));
        return;
    }
    {
        TForm9 comments(this);
        comments.setWindowTitle(m_state.texts.caption(112));
        comments.Button1->setText(m_state.texts.caption(0));
        comments.Button2->setText(m_state.texts.caption(113));
        comments.move(mapToGlobal(QPoint((width() - comments.width()) / 2, (height() - comments.height()) / 2)));
        // Anything other than a result of 1 clears the note, so a cancelled comments dialog saves
        // no comment.
        m_state.readingNote = comments.exec() == 1 ? comments.Memo1->toPlainText() : QString();
    }
    const QString proposed = ReadingFile::proposedName(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat), m_state.currentSpread,
        m_state.hasExtraCard);
    const QString path = UserMessages::saveReadingFileName(this, m_state.readingFolder, proposed);
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // Line breaks of the comments are stored as the Windows program stores them.
    QString note = m_state.readingNote;
    note.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!FileIO::writeWholeFile(path, m_reading.savedReading(note)))
        showMessage(QStringLiteral("Could not write in a file."));
}

void TForm1::showDeckWarning()
{
    TForm14 warning(m_state.texts, this);
    warning.exec();
}

void TForm1::showComments(const QString &comments)
{
    TForm9 *window = commentsWindow();
    // The memo is filled even with an empty text, so an earlier reading's comments do not linger.
    window->Memo1->setPlainText(textForEditing(comments));
    if (comments.isEmpty()) {
        window->hide();
        return;
    }
    window->show();
    // The main window takes the focus back after the comments window is shown.
    activateWindow();
}

void TForm1::optionsChanged()
{
    syncMenuChecks();
    updateStatusLabel();
}

void TForm1::Exit1Click() { close(); }

// Commands that come with later work exist in the menu and do nothing yet.
void TForm1::Print1Click() {}
void TForm1::Createnewspread1Click() {}
void TForm1::Editspread1Click() {}
void TForm1::RemoveDeck1Click()
{
    // The enlarge toggle works only while the engine has enabled it.
    if (!m_state.spreadViewToggleEnabled)
        return;
    if (m_state.spreadViewEnlarged)
        RestoreDeck();
    else
        RemoveDeck();
}
void TForm1::Backgroundcolor1Click() {}
void TForm1::Defaultbackground1Click() {}

void TForm1::Showlayouttips1Click()
{
    m_state.settings.useTips = !m_state.settings.useTips;
    syncMenuChecks();
    // The tooltips of the images already shown are refreshed in place, found by their tags.
    for (PositionImage *image : std::as_const(m_positionImages))
        image->setToolTip(m_state.settings.useTips ? m_state.spread.positionTip(image->tag()) : QString());
}

void TForm1::Selectdesk1Click()
{
    TForm3 dialog(m_state, this);
    // The deck choice is applied only on OK.
    if (dialog.exec() == QDialog::Accepted)
        applyDeckChoice(m_state, dialog.choice());
}

void TForm1::MajorArcanaonly1Click()
{
    m_state.settings.majorOnly = !m_state.settings.majorOnly;
    syncMenuChecks();
    updateStatusLabel();
}

void TForm1::Usereversedpositions1Click()
{
    m_state.settings.useReverse = !m_state.settings.useReverse;
    syncMenuChecks();
}

void TForm1::Drawcardsautomatically1Click()
{
    m_state.settings.drawAuto = !m_state.settings.drawAuto;
    syncMenuChecks();
    // The reading under way keeps its way of drawing; say so.
    if (m_state.shuffling || m_state.shuffleVisible || m_state.cutVisible)
        UserMessages::show(this, m_state.texts.at(m_state.settings.drawAuto ? 45 : 44));
}

void TForm1::CutDeck1Click()
{
    m_state.settings.cutDeck = !m_state.settings.cutDeck;
    syncMenuChecks();
}

void TForm1::Cutdeckin3piles1Click()
{
    m_state.settings.cut3Piles = !m_state.settings.cut3Piles;
    syncMenuChecks();
}

void TForm1::Resizeenlargedcard1Click() {}
void TForm1::Language1Click()
{
    TForm20 dialog(m_state.baseDir, m_state.settings.language, m_state.texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // LoadLangu then loads the new language. If that fails, the setting stays changed while the
    // captions keep their old words.
    m_state.settings.language = dialog.chosenLanguage();
    LoadLangu();
}

void TForm1::Contents1Click()
{
    // Linux desktops seldom open compiled help, so the pack's HTML help serves
    // when it has no Vadir.chm.
    const QString help = LanguagePack::helpToOpen(m_state.baseDir, m_state.settings.language);
    // No help path, or one the desktop cannot open, gives the message naming the language.
    if (help.isEmpty() || !UserMessages::openWithDesktop(help))
        UserMessages::show(this, QStringLiteral("No help is installed for the language \"%1\".")
                                     .arg(m_state.settings.language));
}

void TForm1::About1Click()
{
    // The About window takes caption 29, the same text as its menu item.
    AboutWindow about(m_state.texts.caption(29), this);
    about.exec();
}
