#pragma once

#include <QStringList>

// Spread names in the order the spread lists show them: three pairs of
// favourite spreads (English and Russian) first, then the rest sorted without
// case in the user's locale. Empty names and " " are left out.
QStringList orderSpreadNames(const QStringList &names);
