#pragma once

#include <QByteArray>

class Random;

// The byte transform of the program's stored files (spreads and readings):
// every byte but 0x00 and 0xFF is inverted. It is its own inverse.
QByteArray invertStoredBytes(QByteArray bytes);

// Six random bytes that start every stored spread line: never 0x00, LF, CR or ",".
QByteArray fillerBytes(Random &random);
inline constexpr int FillerSize = 6;
