#pragma once

#include <QString>

// The stem of a generated document's name: "report" and the millisecond tick
// as a signed 32-bit number. Two names of one run never repeat, even within a
// millisecond.
QString uniqueReportName();
