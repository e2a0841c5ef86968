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

// A face is drawn on a 350 × 600 grid and written at twice that, so that the
// enlarged card stays sharp at any size the image settings allow.
inline constexpr int CardWidth = 350;
inline constexpr int CardHeight = 600;
inline constexpr int FaceScale = 2;

// A card's face: its numeral, and in the panel its illustration (SVG source with
// the palette placeholders, see paletteFor: every Major Arcanum, court card and
// the 79th card has one) or else its pips, with the numbered card's motif under
// them; no words, so the program shows the title in the reader's language. Null
// when a picture the card needs is missing or does not render.
QImage drawCard(const DeckStyle &style, int card, const QByteArray &illustration = {}, const QByteArray &motif = {});
// The illustration with the deck's colours put in for the five placeholders.
QByteArray paletteFor(const DeckStyle &style, QByteArray svg);
QImage drawBack(int width, int height);
