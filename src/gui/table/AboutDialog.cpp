/*
 * Shows a borderless, fixed 336×228 dialog centred on the screen. `paintEvent` draws a black night
 * scene with stars, a crescent and a line, then the product name below it. Any mouse press accepts
 * the dialog.
 */
#include "gui/table/AboutDialog.h"

#include "gui/common/ChoiceList.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

AboutDialog::AboutDialog(const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(caption);
    setFixedSize(336, 228);
    centreOnScreen(this);
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    // A crescent and a scatter of stars over the night table.
    quint32 seed = 2026;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low 8 bits are dropped because the low bits of a linear congruential generator
        // repeat with short periods.
        return seed >> 8;
    };
    for (int i = 0; i < 70; ++i) {
        // Stars fall anywhere across the width but only above the line at y = 150, with alpha
        // between 90 and 249.
        const int x = int(next() % 336);
        const int y = int(next() % 150);
        const int a = 90 + int(next() % 160);
        p.setPen(QColor(255, 240, 200, a));
        p.drawPoint(x, y);
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(262, 62), 34, 34);
    QPainterPath bite;
    bite.addEllipse(QPointF(278, 52), 30, 30);
    // An offset circle cut from the moon's circle leaves the crescent.
    p.fillPath(moon.subtracted(bite), QColor(240, 210, 120));
    p.setPen(QPen(QColor(120, 90, 40), 1));
    p.drawLine(20, 150, 316, 150);

    QFont f = font();
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(Qt::yellow);
    p.drawText(QRect(0, 160, 336, 44), Qt::AlignCenter, QStringLiteral("Sorvel 5.1"));
}

void AboutDialog::mousePressEvent(QMouseEvent *)
{
    // Any button, not just the left one, closes the window.
    accept();
}
