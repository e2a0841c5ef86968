#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Our own card art, drawn with QPainter: deterministic for a given font set.
struct DeckStyle {
    QString name;
    QColor ground;      // card face
    QColor panel;       // picture panel
    QColor frame;       // outer frame
    QColor ink;         // emblems and pips
    QColor accent;      // second emblem colour
    QColor text;        // numeral and title
    bool doubleFrame;   // Amberlune's ornate frame
};

DeckStyle velmoraStyle();
DeckStyle amberluneStyle();

inline constexpr int CardWidth = 350;
inline constexpr int CardHeight = 600;

QImage drawCard(const DeckStyle &style, int card, const QString &title);
QImage drawBack(int width, int height);
