#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct Session;

// Every card of the current deck with its title and both explanations, to browse
// and search away from a reading.
namespace CardLibrary {

enum class Group { MajorArcana, Wands, Cups, Swords, Pentacles, ExtraCard };
inline constexpr int GroupCount = int(Group::ExtraCard) + 1;

Group groupOf(int card);

struct Entry {
    int card = 0;
    Group group = Group::MajorArcana;
    QString title;
    QString upright;
    QString reversed;
    QString folded; // the title and both texts, folded for searching
};

// The deck's cards in the order the lists show them (Strength and Justice in
// each other's place while Strength is XI), the 79th card last when the deck has
// one; titles as the deck options set them, texts as the card view shows them.
QVector<Entry> entries(const Session &session);

// Case, accents and ё set aside, as the journal's search sets them aside:
// "Café" and "cafe", «Ёлка» and «елка» are the same.
QString fold(const QString &text);

// The words typed, folded; every one must be found in an entry's title or texts.
QStringList searchWords(const QString &typed);
bool matches(const Entry &entry, const QStringList &words);

// The entry's folded text, made again after its explanation was edited.
void refold(Entry &entry);

} // namespace CardLibrary

// How many saved readings hold a card, and the newest of them.
struct CardInReadings {
    int upright = 0;
    int reversed = 0;
    QString newestPath; // the file, under Saved; empty when none
    qint64 newestModified = 0;
};
