#include "core/output/ReportFiles.h"

#include "core/common/Parallel.h"
#include "core/files/FileIO.h"
#include "core/output/DocumentFlow.h"
#include "core/output/HtmlReportWriter.h"
#include "core/output/OdtReportWriter.h"
#include "core/output/PagedReport.h"
#include "core/output/RtfReportWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <atomic>
#include <thread>

namespace ReportFiles {

namespace {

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

bool writePrintImages(const ReadingReport &report, const QString &folder)
{
    bool ok = writeBmp(report.spreadPicture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : report.spreadPicture,
                       folder + QStringLiteral("/1000.bmp"));
    std::atomic<bool> allWritten {true};
    parallelFor(int(report.positions.size()), [&](int i) {
        if (!report.positions[i].picture.isNull()
            && !writeBmp(report.positions[i].picture, folder + QLatin1Char('/') + QString::number(i) + QStringLiteral(".bmp")))
            allWritten = false;
    });
    return ok && allWritten;
}

bool writeHtmlBesideImages(const ReadingReport &report, const QString &path)
{
    const QByteArray page = htmlReport(report, [](const QString &name) { return name + QStringLiteral(".bmp"); });
    return FileIO::writeWholeFile(path, page);
}

bool writeStandaloneHtml(const ReadingReport &report, const QString &path)
{
    const QByteArray page = htmlReport(report, [&report](const QString &name) {
        const QImage image = name == QLatin1String("1000") ? report.spreadPicture : report.positions.value(name.toInt()).picture;
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes(image).toBase64());
    });
    return FileIO::writeWholeFile(path, page);
}

bool writeWordProcessorDocument(const ReadingReport &report, const QString &path, int dotsPerInch)
{
    return FileIO::writeWholeFile(path, rtfDocument(documentFlow(report), dotsPerInch));
}

bool writeOfficeSuiteDocument(const ReadingReport &report, const QString &path, int dotsPerInch)
{
    return writeOdtDocument(path, documentFlow(report), dotsPerInch);
}

bool writePdfDocument(const ReadingReport &report, const QString &path)
{
    // Made whole in memory first, so a failure leaves no half-written PDF.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && PagedReport::writePdf(report, &buffer)
           && FileIO::writeWholeFile(path, bytes);
}

namespace {

enum class HtmlPictures { Beside, Inside };

bool writeFormat(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch,
                 HtmlPictures pictures)
{
    switch (format) {
    case PrintFormat::Html:
        return pictures == HtmlPictures::Beside ? writeHtmlBesideImages(report, path)
                                                : writeStandaloneHtml(report, path);
    case PrintFormat::WordProcessor:
        return writeWordProcessorDocument(report, path, dotsPerInch);
    case PrintFormat::OfficeSuite:
        return writeOfficeSuiteDocument(report, path, dotsPerInch);
    case PrintFormat::Pdf:
        return writePdfDocument(report, path);
    case PrintFormat::Printer:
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
    std::thread images([&] { imagesWritten = writePrintImages(report, folder); });
    const bool written = writeFormat(report, format, path, dotsPerInch, HtmlPictures::Beside);
    images.join();
    return written && imagesWritten;
}

bool writeStandaloneDocument(const ReadingReport &report, PrintFormat format, const QString &path, int dotsPerInch)
{
    return writeFormat(report, format, path, dotsPerInch, HtmlPictures::Inside);
}

} // namespace ReportFiles
