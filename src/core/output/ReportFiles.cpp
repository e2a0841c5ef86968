/*
 * Writes a ReadingReport to files. The outputs are BMP print images, an HTML page that either
 * links images beside it or embeds them as data URIs, RTF, ODT through an optional late feature,
 * and PDF rendered in memory. writeFormat dispatches on PrintFormat, and the Printer format always
 * returns false because it has no file. writeDocument writes the print images on a second thread
 * while the document is written, then joins it. It reports success only when both parts succeed.
 */
#include "core/output/ReportFiles.h"

#include "core/common/Parallel.h"
#include "core/files/FileIO.h"
#include "core/output/DocumentFlow.h"
#include "core/output/HtmlReportWriter.h"
#include "core/output/LateFeatures.h"
#include "core/output/PagedReport.h"
#include "core/output/RtfReportWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <atomic>
#include <thread>

namespace ReportFiles {

namespace {

// The BMP is encoded fully into memory first, so an encoding failure never creates or truncates
// the file. Success needs every byte written and a successful flush.
bool writeBmp(const QImage &image, const QString &path)
{
    // Scratch files for the outputs, not the user's data: made in memory,
    // written in one piece, and not forced to the disk one by one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

bool writePrintImages(const ReadingReport &report, const QString &folder, const QString &prefix)
{
    const QString base = folder + QLatin1Char('/') + prefix;
    // A null spread picture still yields a 1x1 "1000.bmp", so the page's link to it always finds a
    // file.
    bool ok = writeBmp(report.spreadPicture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : report.spreadPicture,
                       base + QStringLiteral("1000.bmp"));
    // Atomic because parallel tasks may clear it at the same time. A position with a null picture
    // is skipped and does not count as a failure.
    std::atomic<bool> allWritten {true};
    parallelFor(int(report.positions.size()), [&](int i) {
        if (!report.positions[i].picture.isNull()
            && !writeBmp(report.positions[i].picture, base + QString::number(i) + QStringLiteral(".bmp")))
            allWritten = false;
    });
    return ok && allWritten;
}

bool writeHtmlBesideImages(const ReadingReport &report, const QString &path, const QString &prefix)
{
    const QByteArray page = htmlReport(report, [&report, &prefix](const QString &name) {
        // A position whose picture is missing links nothing.
        if (name != QLatin1String("1000") && report.positions.value(name.toInt()).picture.isNull())
            return QString();
        return prefix + name + QStringLiteral(".bmp");
    });
    return FileIO::writeWholeFile(path, page);
}

bool writeStandaloneHtml(const ReadingReport &report, const QString &path)
{
    // The pictures as the documents embed them: the deck's own JPEG bytes, a
    // reversed card turned once, the spread as PNG.
    const DocumentFlow flow = documentFlow(report);
    // Linear search by name, where the first match wins. An unknown name gives an empty link.
    const QByteArray page = htmlReport(report, [&flow](const QString &name) {
        for (const DocumentPicture &picture : flow.pictures) {
            if (picture.name == name)
                return QStringLiteral("data:image/") + QLatin1String(picture.format) + QStringLiteral(";base64,")
                       + QString::fromLatin1(picture.bytes.toBase64());
        }
        return QString();
    });
    return FileIO::writeWholeFile(path, page);
}

bool writeWordProcessorDocument(const ReadingReport &report, const QString &path, int dotsPerInch)
{
    return FileIO::writeWholeFile(path, rtfDocument(documentFlow(report), dotsPerInch));
}

bool writeOfficeSuiteDocument(const ReadingReport &report, const QString &path, int dotsPerInch)
{
    // The ODT writer is an optional function. When it is absent, this returns false without
    // touching the disk.
    const auto write = LateFeatures::core().writeOdtDocument;
    return write && write(path, documentFlow(report), dotsPerInch);
}

bool writePdfDocument(const ReadingReport &report, const QString &path)
{
    // Made whole in memory first, so a failure leaves no half-written PDF.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must open, the PDF must render, and only then is the file written in one piece.
    return buffer.open(QIODevice::WriteOnly) && PagedReport::writePdf(report, &buffer)
           && FileIO::writeWholeFile(path, bytes);
}

namespace {

enum class HtmlPictures { Beside, Inside };

bool writeFormat(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch,
                 HtmlPictures pictures, const QString &prefix = {})
{
    switch (format) {
    case PrintFormat::Html:
        return pictures == HtmlPictures::Beside ? writeHtmlBesideImages(report, path, prefix)
                                                : writeStandaloneHtml(report, path);
    case PrintFormat::WordProcessor:
        return writeWordProcessorDocument(report, path, dotsPerInch);
    case PrintFormat::OfficeSuite:
        return writeOfficeSuiteDocument(report, path, dotsPerInch);
    case PrintFormat::Pdf:
        return writePdfDocument(report, path);
    case PrintFormat::Printer:
        // The printer has no file, so it falls through to false.
        break;
    }
    return false;
}

} // namespace

bool writeDocument(const ReadingReport &report, PrintFormat format, const QString &folder, const QString &path,
                   int dotsPerInch)
{
    // Every output writes the print images; the documents do not wait for them.
    bool imagesWritten = false;
    // Gives the images a prefix of their own, taken from the document name: "/tmp/report5.doc"
    // gives "report5-".
    const QString prefix = QFileInfo(path).completeBaseName() + QLatin1Char('-');
    // The thread captures report and imagesWritten by reference. The join below is needed before
    // either is used or goes out of scope, and a joinable std::thread that is destroyed would
    // terminate the program.
    std::thread images([&] { imagesWritten = writePrintImages(report, folder, prefix); });
    const bool written = writeFormat(report, format, path, dotsPerInch, HtmlPictures::Beside, prefix);
    images.join();
    // The document is still written when the images fail, but the result is then false.
    return written && imagesWritten;
}

bool writeStandaloneDocument(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch)
{
    // No print images and no prefix: an HTML page embeds its pictures.
    return writeFormat(report, format, path, dotsPerInch, HtmlPictures::Inside);
}

} // namespace ReportFiles
