#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where a control's place is pinned, that place is its minimum: it grows to
// its text in the current language and font, and what stands beside it moves
// along, as a layout would.
namespace GrowToText {

// The pinned width, or more when the control's text needs it.
int width(const QWidget *control, int pinned);

// A row of controls pinned at these places: each grows to its text, the gaps
// between them stay, and the row keeps its pinned centre, or its right edge
// when alignRight. Returns the row's new extent.
enum class Anchor { Centre, Left, Right };
QRect placeRow(const QList<QWidget *> &row, const QList<QRect> &pinned, Anchor anchor);

// The width a window needs for its title beside the frame's buttons.
int titleWidth(const QWidget *window);

} // namespace GrowToText
