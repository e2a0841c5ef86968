/*
 * Shows a spread's positions as cards on the table colour inside a scroll area. The user can drag
 * the cards or nudge them with the arrow keys, and can edit each position's meaning and
 * significator mark. In designer mode the user can also add, delete and name positions. m_spread
 * is the model; each EditorCard paints one position and reports presses and drag targets by its
 * index tag, so every change to the list of positions rebuilds all cards, and one card at a time
 * is marked active. PositionMeaningDialog edits a single position. Saving checks the name and
 * content, copies the card places into the model, may ask about saved readings when the number of
 * positions changed, and writes to the writable folder.
 */
#include "gui/spreads/SpreadEditorDialog.h"

#include "core/settings/UsableValues.h"
#include "core/spreads/SpreadEditing.h"
#include "core/spreads/SpreadFile.h"
#include "core/spreads/SpreadLayout.h"
#include "gui/common/ChoiceList.h"
#include "core/output/LateFeatures.h"
#include "gui/common/GrowToText.h"
#include "gui/common/Ink.h"
#include "gui/common/UserMessages.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The editor's geometry: the view at (16, 16), the buttons 41 pixels above the
// bottom; the designer adds a row for the name and the grid above the view.
constexpr int ViewMargin = 16;
// Height of the designer's name row; the view and the buttons move down by it, or by more when the
// hint wraps onto lines of its own.
constexpr int DesignerRow = 36;
// The size of each button before it grows to fit its words.
constexpr QSize ButtonSize {81, 25};
// The left column of the table: the spread view starts 150 pixels in.
constexpr int SpreadViewLeft = 150;

} // namespace

EditorCard::EditorCard(int tag, QWidget *parent)
    : QWidget(parent)
    , m_tag(tag)
{
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each card can be found by a name built from its tag, such as "position0".
    setObjectName(QStringLiteral("position%1").arg(tag));
}

void EditorCard::setLook(const QString &label, const QColor &ground, bool active)
{
    // rebuildCards and makeActive set the look of cards that may not have changed; this check
    // skips those repaints.
    if (label == m_label && ground == m_ground && active == m_active)
        return;
    m_label = label;
    m_ground = ground;
    m_active = active;
    update();
}

void EditorCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_ground);
    const QColor ink = inkOn(m_ground);
    // The active position's outline is red: dark on a light table, light on a dark one.
    const QColor active = ink == QColor(Qt::black) ? QColor(170, 0, 0) : QColor(255, 120, 120);
    p.setPen(m_active ? active : ink);
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setPen(ink);
    p.drawText(5, 5 + p.fontMetrics().ascent(), m_label);
}

void EditorCard::mousePressEvent(QMouseEvent *event)
{
    // Every button reports the press, but only the left button starts a drag.
    emit pressed(m_tag, event->button());
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The grab point is kept in card coordinates, so the card does not jump under the cursor
        // while it is dragged.
        m_pressPoint = event->position().toPoint();
    }
}

void EditorCard::mouseMoveEvent(QMouseEvent *event)
{
    // The new top-left corner in the parent's coordinates. For example, a card at (100, 50)
    // grabbed at (10, 5), with the cursor now at (30, 5) in the card, asks for (120, 50).
    if (m_dragging)
        emit dragged(m_tag, pos() + event->position().toPoint() - m_pressPoint);
}

void EditorCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Release sends no last position; the last dragged place stands.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

PositionMeaningDialog::PositionMeaningDialog(const QString &caption, const QString &meaning, bool significator,
                                             const SpreadEditorTexts &texts, bool markable, QWidget *parent)
    : QDialog(parent)
    , m_typedMeaning(meaning)
{
    setWindowTitle(caption);
    setFixedSize(266, 112);
    // m_typedMeaning starts as the given meaning, so clearing the mark can bring back the text
    // that was there before it was set.
    m_meaningEdit = new QLineEdit(meaning, this);
    m_meaningEdit->setObjectName(QStringLiteral("meaning"));
    m_meaningEdit->setGeometry(8, 16, 249, m_meaningEdit->sizeHint().height());
    const QString significatorMeaning = texts.significatorMeaning;
    m_significatorBox = new QCheckBox(texts.significatorBox, this);
    m_significatorBox->setObjectName(QStringLiteral("significator"));
    m_significatorBox->setGeometry(8, 48, 249, m_significatorBox->sizeHint().height());
    m_significatorBox->setChecked(significator);
    // When marking is not allowed (the built-in editor passes false), the box only shows the
    // current state.
    m_significatorBox->setEnabled(markable);
    // The typed text is saved only while the field is still enabled, so marking twice never stores
    // the significator's text as the user's own. The text is restored only when the field was
    // disabled by a mark.
    auto showMark = [this, significatorMeaning](bool marked) {
        // A significator's meaning is the significator's own text.
        if (marked) {
            if (m_meaningEdit->isEnabled())
                m_typedMeaning = m_meaningEdit->text();
            m_meaningEdit->setText(significatorMeaning);
        } else if (!m_meaningEdit->isEnabled()) {
            m_meaningEdit->setText(m_typedMeaning);
        }
        m_meaningEdit->setEnabled(!marked);
    };
    // Run once for the starting state, so a position that is already marked opens with the
    // significator text and a disabled field.
    showMark(significator);
    connect(m_significatorBox, &QCheckBox::toggled, this, showMark);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(texts.cancel, this);
    // Both buttons keep their pinned places as nearly as their words allow, centred as a pair.
    GrowToText::placeRow({ok, cancel}, {QRect(48, 80, 75, 25), QRect(144, 80, 75, 25)}, GrowToText::Anchor::Centre);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(this);
}

QString PositionMeaningDialog::meaning() const
{
    return m_meaningEdit->text();
}

bool PositionMeaningDialog::significator() const
{
    return m_significatorBox->isChecked();
}

SpreadEditorDialog::SpreadEditorDialog(const DataFolders &folders, const SpreadEditorTexts &texts,
                                       const SpreadEditorSetup &setup, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
    , m_texts(texts)
    , m_setup(setup)
{
    setObjectName(QStringLiteral("spreadEditor"));
    // The editor works in table width, not view width, so its cards and layout match the table.
    const int tableWidth = setup.viewSize.width() + SpreadViewLeft;
    // The width is pushed to the side of the wide boundary that setup.wideTable names. With
    // wideTable set and a table narrower than WideTableFrom, WideTableFrom is used, so the card
    // size class always matches the flag.
    m_cardSize = SpreadLayout::positionCardSize(setup.wideTable ? std::max(tableWidth, SpreadLayout::WideTableFrom)
                                                                : std::min(tableWidth, SpreadLayout::WideTableFrom - 1));
    setWindowTitle(setup.creating ? texts.newSpreadCaption
                                  : texts.editCaption + QStringLiteral(" '") + setup.spreadName + QLatin1Char('\''));

    auto button = [this](const QString &caption, const QString &hint, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    m_addButton = button(texts.add, texts.addHint, "add");
    m_deleteButton = button(texts.remove, texts.deleteHint, "delete");
    m_explanationButton = button(texts.explanation, texts.explanationHint, "explanation");
    m_saveButton = button(texts.save, texts.saveHint, "save");
    m_cancelButton = button(texts.cancel, texts.cancel, "cancel");
    // The buttons' pinned places, each grown to its words: three from the left,
    // two from the right, and the window wider when they would meet.
    const QList<QWidget *> leftRow {m_addButton, m_deleteButton, m_explanationButton};
    const QList<QWidget *> rightRow {m_saveButton, m_cancelButton};
    auto pinned = [](std::initializer_list<int> lefts, int top) {
        QList<QRect> places;
        for (int left : lefts)
            places << QRect(QPoint(left, top), ButtonSize);
        return places;
    };
    // The window width before anything grows. For example, a view 600 wide gives 632, and the
    // right buttons are pinned at 430 and 535.
    const int pinnedWidth = setup.viewSize.width() + 32;
    const int leftEnd = GrowToText::placeRow(leftRow, pinned({32, 128, 216}, 0), GrowToText::Anchor::Left).right();
    const int rightWidth =
        GrowToText::placeRow(rightRow, pinned({pinnedWidth - 202, pinnedWidth - 97}, 0), GrowToText::Anchor::Right).width();
    // The window is as wide as the widest of three widths: the pinned width; the grown left row
    // plus a 32-pixel gap, the right row and a 16-pixel margin; and the title.
    int width = std::max({pinnedWidth, leftEnd + 32 + rightWidth + 16, GrowToText::titleWidth(this)});

    QLabel *nameLabel = nullptr;
    int top = 0;
    if (setup.designer) {
        nameLabel = new QLabel(texts.nameLabel, this);
        m_nameEdit = new QLineEdit(this);
        m_nameEdit->setObjectName(QStringLiteral("spreadName"));
        // A new spread proposes a name; an existing one shows its name but cannot be renamed.
        // Everything is selected, so typing replaces it.
        m_nameEdit->setText(setup.creating ? texts.proposedName : setup.spreadName);
        m_nameEdit->setEnabled(setup.creating);
        m_nameEdit->selectAll();
        m_snapBox = new QCheckBox(texts.snapToGrid, this);
        m_snapBox->setObjectName(QStringLiteral("snapToGrid"));
        m_hintLabel = new QLabel(texts.hint, this);
        // The name, its field and the grid box in a row; the hint after them, or
        // on lines of its own under them when the row has no room for it.
        const int labelWidth = GrowToText::width(nameLabel, 150);
        nameLabel->setGeometry(ViewMargin, 8, labelWidth, 24);
        m_nameEdit->setGeometry(ViewMargin + labelWidth + 4, 8, 220, 24);
        const int snapLeft = m_nameEdit->geometry().right() + 17;
        m_snapBox->setGeometry(snapLeft, 8, m_snapBox->sizeHint().width(), 24);
        // The window widens when needed, so the grid box fits with a margin after it.
        width = std::max(width, m_snapBox->geometry().right() + 1 + ViewMargin);
        const int hintLeft = m_snapBox->geometry().right() + 17;
        // top is how far the view is pushed down: one row when the hint fits beside the box, or
        // the row plus the wrapped hint's height and 4 pixels when it does not.
        if (m_hintLabel->sizeHint().width() <= width - hintLeft - ViewMargin) {
            m_hintLabel->setGeometry(hintLeft, 8, width - hintLeft - ViewMargin, 24);
            top = DesignerRow;
        } else {
            m_hintLabel->setWordWrap(true);
            const int hintWidth = width - 2 * ViewMargin;
            const int hintHeight = m_hintLabel->heightForWidth(hintWidth);
            m_hintLabel->setGeometry(ViewMargin, DesignerRow, hintWidth, hintHeight);
            top = DesignerRow + hintHeight + 4;
        }
    }
    // 73 pixels is the 16-pixel top margin, a 16-pixel gap under the view, the 25-pixel buttons
    // and 16 pixels below them.
    const QSize client(width, setup.viewSize.height() + 73 + top);
    setFixedSize(client);
    // The rows were placed at height 0 before the window height was known. Each button now moves
    // to 41 pixels above the bottom, and the right row also moves by the amount the window grew,
    // so it stays against the right edge.
    for (QWidget *b : leftRow)
        b->move(b->x(), client.height() - 41);
    for (QWidget *b : rightRow)
        b->move(b->x() + width - pinnedWidth, client.height() - 41);

    m_view = new QScrollArea(this);
    m_view->setGeometry(ViewMargin, ViewMargin + top, setup.viewSize.width(), setup.viewSize.height());
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    // The area has no parent here; setWidget gives it to the scroll area.
    m_area = new QWidget;
    QPalette ground = m_area->palette();
    // The same palette goes on the view, its viewport and the area, so the table colour also shows
    // where the area does not reach.
    ground.setColor(QPalette::Window, fromStoredColour(setup.tableColour));
    m_view->setPalette(ground);
    m_view->viewport()->setPalette(ground);
    m_area->setPalette(ground);
    m_area->setAutoFillBackground(true);
    m_view->setWidget(m_area);
    // The area's size comes only from updateArea, so it can grow past the viewport and be
    // scrolled.
    m_view->setWidgetResizable(false);

    connect(m_addButton, &QPushButton::clicked, this, &SpreadEditorDialog::addPosition);
    connect(m_deleteButton, &QPushButton::clicked, this, &SpreadEditorDialog::deleteActivePosition);
    connect(m_explanationButton, &QPushButton::clicked, this, &SpreadEditorDialog::explainActivePosition);
    connect(m_saveButton, &QPushButton::clicked, this, &SpreadEditorDialog::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    if (!setup.creating) {
        // The positions appear where the table would show them.
        // Of a damaged file the positions before the damage are shown, after the message.
        Spread readable;
        // On any load result other than Ok the error comes first, then the positions that could be
        // read are used.
        if (SpreadFile::load(spreadPath(), setup.language, m_spread, &readable) != SpreadFile::LoadResult::Ok) {
            UserMessages::showError(this, texts.spreadUnreadable, spreadPath());
            m_spread = readable;
        }
        // The number of positions in the file as loaded; nameForChangedCount compares the edited
        // count with it.
        m_storedCount = m_spread.positionCount();
        // Positions are laid out for the same table width the card size was taken from.
        SpreadLayout::layOut(m_spread, tableWidth);
    }
    rebuildCards();
    // The last position starts active. A new spread has none, so -1 marks no card.
    makeActive(m_spread.positionCount() - 1);
    updateButtons();

    // The arrow keys move the active position whichever control has the focus.
    installEventFilter(this);
    // Only the widgets that exist now get the filter here; rebuildCards installs it on each new
    // card.
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(this);
    centreOnScreen(this);
}

QString SpreadEditorDialog::spreadName() const
{
    // While creating, the name is whatever the field holds at the moment; otherwise it is the name
    // the editor was opened with.
    return m_setup.creating && m_nameEdit ? m_nameEdit->text() : m_setup.spreadName;
}

QString SpreadEditorDialog::spreadPath() const
{
    // This is the file read on opening. Saving writes to m_folders.writableSpreadFile instead.
    return m_folders.spreadFile(spreadName());
}

void SpreadEditorDialog::rebuildCards()
{
    // A card may be inside its own mouse handler (a right click opened the
    // position dialog): it goes once that handler has returned.
    for (EditorCard *card : std::as_const(m_cards)) {
        card->hide();
        // Disconnecting first keeps a card that is waiting for deleteLater from sending stale tags
        // to the dialog.
        card->disconnect(this);
        card->deleteLater();
    }
    m_cards.clear();
    for (int i = 0; i < m_spread.positionCount(); ++i) {
        // Each card's tag is its index in m_spread.positions, which is why any change to the list
        // of positions rebuilds every card.
        auto *card = new EditorCard(i, m_area);
        card->resize(m_cardSize);
        card->move(m_spread.positions[i].x, m_spread.positions[i].y);
        card->installEventFilter(this);
        connect(card, &EditorCard::pressed, this, &SpreadEditorDialog::cardPressed);
        connect(card, &EditorCard::dragged, this, &SpreadEditorDialog::cardMoved);
        card->show();
        m_cards.append(card);
    }
    // Looks are set after all cards exist. Callers set m_active to -1 first, so no card is marked
    // here and makeActive marks the new one.
    const QColor ground = fromStoredColour(m_setup.tableColour);
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setLook(SpreadEditing::label(m_spread, i), ground, i == m_active);
    updateArea();
}

void SpreadEditorDialog::makeActive(int position)
{
    const QColor ground = fromStoredColour(m_setup.tableColour);
    // An index out of range, such as -1, is skipped on both sides, so makeActive(-1) only clears
    // the mark.
    if (m_active >= 0 && m_active < m_cards.size())
        m_cards[m_active]->setLook(SpreadEditing::label(m_spread, m_active), ground, false);
    m_active = position;
    if (m_active >= 0 && m_active < m_cards.size()) {
        m_cards[m_active]->setLook(SpreadEditing::label(m_spread, m_active), ground, true);
        // Raised so that the active card draws above any card it overlaps.
        m_cards[m_active]->raise();
    }
}

void SpreadEditorDialog::cardPressed(int tag, Qt::MouseButton button)
{
    makeActive(tag);
    // A right click first makes the pressed card active, so the meaning dialog opens for that
    // card.
    if (button == Qt::RightButton)
        explainActivePosition();
}

void SpreadEditorDialog::cardMoved(int tag, QPoint topLeft)
{
    // A card deleted by a rebuild may still send a tag that is out of range.
    if (tag < 0 || tag >= m_cards.size())
        return;
    // Snapping comes before the clamp, so a snapped point that falls off the edge still ends at 0.
    if (m_snapBox && m_snapBox->isChecked())
        topLeft = SpreadEditing::snapped(topLeft);
    // Past the left or top edge a card could not be reached again with the mouse.
    topLeft = QPoint(std::max(0, topLeft.x()), std::max(0, topLeft.y()));
    // Only the card moves: Qt repaints what it uncovered and where it went.
    m_cards[tag]->move(topLeft);
    // The model follows every step of the drag, not only the release.
    m_spread.positions[tag].x = topLeft.x();
    m_spread.positions[tag].y = topLeft.y();
    // The scroll range follows, so a card dragged past the right or bottom edge can be scrolled to.
    updateArea();
}

void SpreadEditorDialog::nudge(int dx, int dy)
{
    if (m_active < 0 || m_active >= m_cards.size())
        return;
    // Nudging goes through cardMoved, so snapping and the clamp at 0 apply to keys as well. For
    // example, Shift+Left at x 5 would give -5 and stops at 0.
    cardMoved(m_active, m_cards[m_active]->pos() + QPoint(dx, dy));
}

void SpreadEditorDialog::updateArea()
{
    // The area is never smaller than the viewport and grows to the furthest card edge. right() is
    // x + width - 1, hence the +1.
    int right = m_view->width();
    int bottom = m_view->height();
    for (const EditorCard *card : std::as_const(m_cards)) {
        right = std::max(right, card->geometry().right() + 1);
        bottom = std::max(bottom, card->geometry().bottom() + 1);
    }
    m_area->resize(right, bottom);
}

void SpreadEditorDialog::updateButtons()
{
    // The built-in editor neither adds nor deletes positions.
    m_addButton->setEnabled(m_setup.designer && m_spread.positionCount() < Spread::MaxPositions);
    m_deleteButton->setEnabled(m_setup.designer && m_spread.positionCount() > 0);
}

void SpreadEditorDialog::addPosition()
{
    // The same rule that enables the button in updateButtons.
    if (!m_setup.designer || m_spread.positionCount() >= Spread::MaxPositions)
        return;
    // Each new card a little right of and below the last, so none hides another.
    QPoint at(20, 20);
    if (!m_spread.positions.isEmpty()) {
        const SpreadPosition &last = m_spread.positions.last();
        // The card is a third of its width to the right and 20 pixels below the last one. For
        // example, with the last card at (100, 60) and cards 90 wide, the new card goes to (130,
        // 80).
        at = QPoint(last.x + m_cardSize.width() / 3, last.y + 20);
    }
    if (m_snapBox && m_snapBox->isChecked())
        at = SpreadEditing::snapped(at);
    // The returned index of the new position becomes the active one after the rebuild.
    const int added = SpreadEditing::addPosition(m_spread, at, QString());
    m_active = -1;
    rebuildCards();
    makeActive(added);
    updateButtons();
}

void SpreadEditorDialog::deleteActivePosition()
{
    if (!m_setup.designer || m_active < 0 || m_active >= m_spread.positionCount())
        return;
    SpreadEditing::deletePosition(m_spread, m_active);
    // The same index, which now holds the following position, or the new last one when the last
    // was deleted. For example, deleting index 2 of three leaves min(2, 1) = 1; with none left it
    // is -1.
    const int next = std::min(m_active, m_spread.positionCount() - 1);
    m_active = -1;
    rebuildCards();
    makeActive(next);
    updateButtons();
}

void SpreadEditorDialog::explainActivePosition()
{
    // Without an active position there is nothing to explain.
    if (m_spread.positions.isEmpty() || m_active < 0)
        return;
    const SpreadPosition &position = m_spread.positions[m_active];
    PositionMeaningDialog dialog(SpreadEditing::positionCaption(m_texts.explanationCaption, m_spread, m_active),
                                 position.meaning, position.significator, m_texts, m_setup.designer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_spread.positions[m_active].meaning = dialog.meaning();
    // The index setSignificator returns is made active after the rebuild, since labels may have
    // changed.
    const int now = SpreadEditing::setSignificator(m_spread, m_active, dialog.significator());
    m_active = -1;
    rebuildCards();
    makeActive(now);
}

bool SpreadEditorDialog::save()
{
    // The name is checked only when creating, against the installed spread names, and the field
    // gets the focus again on a problem.
    if (m_setup.creating) {
        const QString name = m_nameEdit->text();
        const auto problem = SpreadEditing::checkName(name, m_folders.spreadNames());
        if (problem != SpreadEditing::NameProblem::None) {
            UserMessages::show(this, nameProblemText(problem));
            m_nameEdit->setFocus();
            return false;
        }
    }
    // An empty refusal means the content may be saved; otherwise its text is shown and the dialog
    // stays open.
    const QString refusal = SpreadEditing::saveRefusal(m_spread, m_texts.noPositions, m_texts.withoutMeaning);
    if (!refusal.isEmpty()) {
        UserMessages::show(this, refusal);
        return false;
    }
    // The view scrolled home, every position is where its card stands.
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
    for (int i = 0; i < m_cards.size(); ++i) {
        m_spread.positions[i].x = m_cards[i]->x();
        m_spread.positions[i].y = m_cards[i]->y();
    }
    // No value means the user cancelled or the new name was rejected; the dialog then stays open
    // and nothing is written.
    const auto name = nameForChangedCount();
    if (!name)
        return false;
    const QString path = m_folders.writableSpreadFile(*name);
    // The folder is created first. If that or the write fails, the error names the path and the
    // dialog stays open.
    if (!QDir().mkpath(QFileInfo(path).path()) || !SpreadFile::save(path, m_spread, m_setup.wideTable)) {
        UserMessages::showError(this, m_texts.writeFailed, path);
        return false;
    }
    // Saved state and the name actually used are kept for the caller to read after accept.
    m_saved = true;
    m_savedName = *name;
    accept();
    return true;
}

QString SpreadEditorDialog::nameProblemText(SpreadEditing::NameProblem problem) const
{
    return problem == SpreadEditing::NameProblem::Missing ? m_texts.nameMissing
           : problem == SpreadEditing::NameProblem::Taken ? m_texts.nameTaken
                                                          : m_texts.nameNotAFileName;
}

std::optional<QString> SpreadEditorDialog::nameForChangedCount()
{
    const QString name = spreadName();
    // A new spread, or one whose number of positions is unchanged, is saved under its own name
    // without asking.
    if (m_setup.creating || m_spread.positionCount() == m_storedCount)
        return name;
    const auto count = LateFeatures::core().savedReadingsOfSpread;
    // When the counting feature is not available, or finds no saved readings, the spread is saved
    // under its name.
    const auto readings = count ? count(m_folders, m_setup.language, name) : std::nullopt;
    if (!readings || *readings == 0)
        return name;
    // The question is filled with the number of readings, the new number of positions and the
    // stored number, in that order.
    const QString question =
        m_texts.usedByReadings.arg(*readings).arg(m_spread.positionCount()).arg(m_storedCount);
    const int answer = UserMessages::choose(this, question, {m_texts.saveUnderNewName, m_texts.saveAnyway, m_texts.cancel});
    // Answer 1 saves anyway, 0 asks for a new name, and anything else cancels.
    if (answer == 1)
        return name;
    if (answer != 0)
        return std::nullopt;
    const QStringList installed = m_folders.spreadNames();
    QString proposed;
    // proposed starts empty, so the loop runs at least once; it tries "name (2)", then "name (3)"
    // and so on, until no installed spread matches, ignoring case.
    for (int n = 2; proposed.isEmpty() || installed.contains(proposed, Qt::CaseInsensitive); ++n)
        proposed = QStringLiteral("%1 (%2)").arg(name).arg(n);
    const auto chosen = UserMessages::askText(this, m_texts.nameLabel, proposed);
    if (!chosen)
        return std::nullopt;
    // The chosen name is checked like a new one. On a problem, the message is shown and saving
    // stops rather than asking again.
    const auto problem = SpreadEditing::checkName(*chosen, installed);
    if (problem != SpreadEditing::NameProblem::None) {
        UserMessages::show(this, nameProblemText(problem));
        return std::nullopt;
    }
    return *chosen;
}

bool SpreadEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift makes each step 10 pixels instead of 1.
        const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
        // In the name field, Left and Right move the text cursor, while Up and Down still move the
        // active card. A handled key returns true, so no control sees it.
        const bool typing = watched == m_nameEdit;
        switch (key->key()) {
        case Qt::Key_Left:
            if (typing)
                break;
            nudge(-step, 0);
            return true;
        case Qt::Key_Right:
            if (typing)
                break;
            nudge(step, 0);
            return true;
        case Qt::Key_Up:
            nudge(0, -step);
            return true;
        case Qt::Key_Down:
            nudge(0, step);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
