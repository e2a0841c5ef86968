#pragma once

#include "core/output/ReadingReport.h"
#include "core/settings/PrintFormat.h"

#include <QString>

// Writing a report's files. Each returns false, leaving no half-written file,
// when something could not be written.
namespace ReportFiles {

// The print images: "1000.bmp" and one "<position>.bmp" per position with a picture.
bool writePrintImages(const ReadingReport &report, const QString &folder);

// The HTML page with its pictures beside it (the print images of the folder).
bool writeHtmlBesideImages(const ReadingReport &report, const QString &path);
// The HTML page with its pictures inside it, for a page that stands alone.
bool writeStandaloneHtml(const ReadingReport &report, const QString &path);
bool writeWordProcessorDocument(const ReadingReport &report, const QString &path, int dotsPerInch);
bool writeOfficeSuiteDocument(const ReadingReport &report, const QString &path, int dotsPerInch);
bool writePdfDocument(const ReadingReport &report, const QString &path);

// The printer has no file: writing it fails.

// What the print command writes: the print images in the folder and the
// document at path (for HTML, the page beside its images), the two at once.
bool writeDocument(const ReadingReport &report, PrintFormat format, const QString &folder, const QString &path,
                   int dotsPerInch);

// The document alone, with no print images: an HTML page carries its pictures inside it.
bool writeStandaloneDocument(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch);


} // namespace ReportFiles
