#pragma once

#include "core/output/ReadingReport.h"

#include <QByteArray>
#include <functional>

// The HTML page of a report, as UTF-8. It declares its character set; texts
// from data files are escaped; the reading note goes in as typed, inside PRE.
// pictureSource gives the src of the spread picture ("1000") and of each
// position's picture (its index): files beside the page, or data: URLs for a
// page that must stand alone.
QByteArray htmlReport(const ReadingReport &report, const std::function<QString(const QString &name)> &pictureSource);
