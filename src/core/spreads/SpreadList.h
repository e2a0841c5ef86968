#pragma once

#include <QStringList>

// Spread names in the order the spread lists show them: three pairs of
// favourite spreads (English and Russian) first, then the rest sorted without
// case in the user's locale. Empty names and " " are left out.
QStringList orderSpreadNames(const QStringList &names);

// The same names with those written in the interface's alphabet first, each
// group in its order; the alphabet is the one of interfaceSample's first letter
// (a caption from the pack). Names without a letter go with the first group.
QStringList interfaceLanguageFirst(const QStringList &ordered, const QString &interfaceSample);
