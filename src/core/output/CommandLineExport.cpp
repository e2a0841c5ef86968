#include "core/output/CommandLineExport.h"

#include "core/files/FileIO.h"
#include "core/files/ReadingFile.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/reading/StepQueue.h"
#include "core/session/Session.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

// The reading's screen when there is none: the table is 1280 wide, steps run
// at once, and the first error is kept.
class NoScreen : public ReadingScreen {
public:
    QString error;

    QSize tableSize() const override { return {1280, 1024}; }
    void buildSpreadView() override {}
    void restoreSpreadViewSize() override {}
    void setSpreadViewVisible(bool) override {}
    void setLeftColumnVisible(bool) override {}
    void setStatusLabelVisible(bool) override {}
    void setSpreadName(const QString &) override {}
    void setPrompt(const QString &) override {}
    void showButtons(const TableButtons &) override {}
    void repaintTable() override {}
    void drawShuffleFrame(QPoint) override {}
    void wipeTable(Step then) override { after(0, std::move(then)); }
    void animateCut(int, Step then) override { after(0, std::move(then)); }
    void after(int, Step step) override { m_steps.run(std::move(step)); }
    void stopAnimations() override {}
    void cardLeftTable(QRect) override {}
    void showPositionBack(int) override {}
    void showPositionFace(int) override {}
    void showAdditionalCard() override {}
    void hideAdditionalCard() override {}
    void hideCommentsWindow() override {}
    void showMessage(const QString &text) override { keep(text); }
    void showError(const QString &text, const QString &file) override
    {
        keep(file.isEmpty() ? text : text + QStringLiteral(" (") + file + QLatin1Char(')'));
    }
    std::optional<CardChoice> chooseCard(const CardSelectionRequest &) override { return std::nullopt; }
    void openCardView(const CardViewRequest &) override {}
    void requestNewReading() override {}
    void showExtraCardWarning() override
    {
        keep(QStringLiteral("This reading was made with a deck of 79 cards; the current deck has 78."));
    }
    void showComments(const QString &comments) override { this->comments = comments; }
    void optionsChanged() override {}
    QString comments;

private:
    void keep(const QString &text)
    {
        if (error.isEmpty())
            error = text;
    }
    StepQueue m_steps;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "sorvel: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int exportReading(const DataFolders &folders, const QSettings &store, ReportFiles::Format format,
                  const QString &readingPath, const QString &outPath)
{
    Session session;
    startSession(session, folders, store);
    if (!loadInterfaceTexts(session))
        return fail(QStringLiteral("no language pack in %1").arg(session.folders.installed().isEmpty() ? session.folders.langs() : session.folders.installed() + QStringLiteral("/Langs")));
    reloadCardTitles(session);
    Reading reading;
    reading.deckSize = session.deckSize();
    NoScreen screen;
    ReadingEngine engine(session, reading, screen);

    const QFileInfo info(readingPath);
    if (!info.exists())
        return fail(QStringLiteral("No such file! (%1)").arg(readingPath));
    const auto bytes = FileIO::readRegularFile(readingPath, ReadingFile::MaxFileSize);
    if (!bytes)
        return fail(QStringLiteral("Could not read from file. (%1)").arg(readingPath));
    engine.openReading(*bytes, readingPath);
    if (!screen.error.isEmpty())
        return fail(screen.error);
    if (!engine.readingComplete())
        return fail(QStringLiteral("Could not read from file. (%1)").arg(readingPath));
    session.readingNote = screen.comments;

    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const ReadingReport report = buildReport(session, reading, date, screen.tableSize().width());
    for (const ReportPosition &p : report.positions) {
        if (p.picture.isNull())
            return fail(QStringLiteral("the deck \"%1\" has no readable picture of card %2 (%3)")
                            .arg(session.settings.deckName)
                            .arg(p.card)
                            .arg(session.folders.cardPicture(session.settings.deckName, p.card)));
    }
    const QString out = outPath.isEmpty()
                            ? info.path() + QLatin1Char('/') + info.completeBaseName() + ReportFiles::extension(format)
                            : outPath;
    // A document with no screen measures its pictures at 96 dots per inch.
    constexpr int DotsPerInch = 96;
    if (!ReportFiles::writeStandaloneDocument(report, format, out, DotsPerInch))
        return fail(QStringLiteral("Could not write in a file. (%1)").arg(out));
    std::printf("%s\n", qPrintable(out));
    return 0;
}
