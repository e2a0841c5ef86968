#pragma once

#include "core/output/ReadingReport.h"

#include <QByteArray>
#include <functional>

// The HTML page of a report, as UTF-8. It declares its character set; every
// text is escaped, the reading note too (inside PRE, its line breaks kept): a
// reading from someone else must not script a page. pictureSource gives the src
// of the spread picture ("1000") and of each position's picture (its index):
// files beside the page, or data: URLs for a page that must stand alone; an
// empty source leaves the position without a picture.
QByteArray htmlReport(const ReadingReport &report, const std::function<QString(const QString &name)> &pictureSource);
