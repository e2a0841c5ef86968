#pragma once

#include "core/output/ReadingReport.h"
#include "core/settings/PrintFormat.h"

#include <QString>

// Writing a report's files. Each returns false, leaving no half-written file,
// when something could not be written.
namespace ReportFiles {

// The print images: "<prefix>1000.bmp" and one "<prefix><position>.bmp" per
// position with a picture. Each report has a prefix of its own, so that no page
// ever shows another report's pictures.
bool writePrintImages(const ReadingReport &report, const QString &folder, const QString &prefix);

// The HTML page with its pictures beside it (the print images with this prefix).
bool writeHtmlBesideImages(const ReadingReport &report, const QString &path, const QString &prefix);
// The HTML page with its pictures inside it, for a page that stands alone.
bool writeStandaloneHtml(const ReadingReport &report, const QString &path);
bool writeWordProcessorDocument(const ReadingReport &report, const QString &path, int dotsPerInch);
bool writeOfficeSuiteDocument(const ReadingReport &report, const QString &path, int dotsPerInch);
bool writePdfDocument(const ReadingReport &report, const QString &path);

// The printer has no file: writing it fails.

// What the print command writes: the print images in the folder, named after
// the document, and the document at path (for HTML, the page beside its images).
bool writeDocument(const ReadingReport &report, PrintFormat format, const QString &folder, const QString &path,
                   int dotsPerInch);

// The document alone, with no print images: an HTML page carries its pictures inside it.
bool writeStandaloneDocument(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch);


} // namespace ReportFiles
