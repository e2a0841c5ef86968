#pragma once

#include "gui/common/GrowToText.h"

#include <QPushButton>
#include <QSize>

// The pair of buttons at the bottom right of the card view and the image
// settings, their left edges 222 and 126 pixels from the dialog's right.
namespace BottomButtons {

inline constexpr QSize Size {88, 28};
inline constexpr int LeftButtonFromRight = 222;
inline constexpr int RightButtonFromRight = 126;
inline constexpr int FromBottom = 70;

// Each grows to its words to the left, the right edge of the pair staying.
inline void place(QPushButton *left, QPushButton *right, QSize dialog)
{
    const int top = dialog.height() - FromBottom;
    GrowToText::placeRow({left, right},
                         {QRect(QPoint(dialog.width() - LeftButtonFromRight, top), Size),
                          QRect(QPoint(dialog.width() - RightButtonFromRight, top), Size)},
                         GrowToText::Anchor::Right);
}

} // namespace BottomButtons
