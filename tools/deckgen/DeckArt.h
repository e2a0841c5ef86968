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
    bool doubleFrame;   // Amberlune: engraved scenes, heavier lines, a back of its own
};

DeckStyle velmoraStyle();
DeckStyle amberluneStyle();

// A face is drawn on a 350 × 600 grid and written at twice that, so that the
// enlarged card stays sharp at any size the image settings allow.
inline constexpr int CardWidth = 350;
inline constexpr int CardHeight = 600;
inline constexpr int FaceScale = 2;

// A card's face: its scene (SVG source with the palette placeholders, see
// paletteFor: every card has one, 262 × 380) filling the card inside a thin
// frame, and its numeral, the court rank's stars or the Lantern's mark on a
// small badge over the sky; no words, so the program shows the title in the
// reader's language. Amberlune's scenes are engraved (hatching on cream paper).
// Null when the scene is missing or does not render.
QImage drawCard(const DeckStyle &style, int card, const QByteArray &illustration = {});
// The illustration with the deck's colours put in for the five placeholders.
// The scene of a numbered or court card takes its suit's colours.
QByteArray paletteFor(const DeckStyle &style, QByteArray svg, int card = -1);
QImage drawBack(int width, int height);
// Amberlune's own back: a sun and a moon engraved in brown ink on cream paper.
QImage drawEngravedBack(int width, int height);
