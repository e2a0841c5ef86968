#pragma once

#include <QPushButton>
#include <QSize>

// The pair of buttons at the bottom right of the card view and the image
// settings, their left edges 222 and 126 pixels from the dialog's right.
namespace BottomButtons {

inline constexpr QSize Size {88, 28};
inline constexpr int LeftButtonFromRight = 222;
inline constexpr int RightButtonFromRight = 126;
inline constexpr int FromBottom = 70;

inline void place(QPushButton *left, QPushButton *right, QSize dialog)
{
    left->setGeometry(dialog.width() - LeftButtonFromRight, dialog.height() - FromBottom, Size.width(), Size.height());
    right->setGeometry(dialog.width() - RightButtonFromRight, dialog.height() - FromBottom, Size.width(), Size.height());
}

} // namespace BottomButtons
