/*
 * Lays out hand-placed controls so that each pinned rectangle is only a minimum: width takes the
 * larger of the pinned width and the widget's size hint. placeRow applies that to a row of widgets
 * and moves them itself with setGeometry, keeping the gaps between pinned places. titleWidth
 * estimates how wide a window must be to show its title.
 */
#include "gui/common/GrowToText.h"

#include <QFontMetrics>
#include <QWidget>

namespace GrowToText {

int width(const QWidget *control, int pinned)
{
    return std::max(pinned, control->sizeHint().width());
}

// row and pinned are read in step by index, so pinned needs at least as many places as row has
// widgets; an empty row returns an empty rectangle.
QRect placeRow(const QList<QWidget *> &row, const QList<QRect> &pinned, Anchor anchor)
{
    if (row.isEmpty())
        return {};
    QList<int> widths;
    int total = 0;
    for (qsizetype i = 0; i < row.size(); ++i) {
        widths << width(row[i], pinned[i].width());
        // The gap is measured between neighbouring pinned places: for places at 56..143 and
        // 156..243 it is 156 - 143 - 1 = 12, so widths 88 and 120 give a total of 88 + 12 + 120 =
        // 220.
        total += widths.last() + (i > 0 ? pinned[i].left() - pinned[i - 1].right() - 1 : 0);
    }
    const QRect span(pinned.first().topLeft(), pinned.last().bottomRight());
    int left = span.left();
    // For those places the span's centre x is (56 + 243) / 2 = 149, so a Centre row starts at 149
    // - 110 = 39; Left keeps span.left().
    if (anchor == Anchor::Centre)
        left = span.center().x() - total / 2;
    else if (anchor == Anchor::Right)
        left = span.right() + 1 - total;
    QRect extent;
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            left += pinned[i].left() - pinned[i - 1].right() - 1;
        const QRect place(left, pinned[i].top(), widths[i], pinned[i].height());
        row[i]->setGeometry(place);
        // extent starts as a null rectangle, and uniting it with the first place gives that place.
        extent = extent.united(place);
        left += widths[i];
    }
    return extent;
}

int titleWidth(const QWidget *window)
{
    // The frame's own buttons and margins take about a hundred pixels.
    constexpr int FrameButtons = 100;
    // The title's advance in the window's font, plus the fixed allowance for the frame.
    return QFontMetrics(window->font()).horizontalAdvance(window->windowTitle()) + FrameButtons;
}

} // namespace GrowToText
