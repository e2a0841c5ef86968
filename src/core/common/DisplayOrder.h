#pragma once

#include <QStringList>

// Names as the lists show them: sorted without regard to case in the user's
// collation ("Ägypten" next to "Alpha", not after "Zeta").
QStringList displayOrder(QStringList names);
