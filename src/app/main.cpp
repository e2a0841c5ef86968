/*
 * Starts the program either as a headless exporter or as the table window. main first scans the
 * raw arguments for --export and, if it is found, hands everything to exportFromCommandLine. That
 * path builds only a QGuiApplication on the offscreen platform, parses its own options and returns
 * the exit code of exportReading. Otherwise main checks for a display, parses the window options,
 * and builds the settings store and TableWindow. It then routes SIGTERM and SIGINT through a
 * socket pair to the window's endNow, and uses zero-delay timers to hold back the settings error
 * and the opening of a named reading file until the event loop runs.
 */
#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/output/CommandLineExport.h"
#include "core/settings/SettingsStore.h"
#include "gui/table/TableWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of the socket pair that carries a termination signal out of the handler into the event
// loop; -1 until closeOnTerminate creates it.
int signalPipe[2] = {-1, -1};

// Runs as the signal handler: it only writes one byte into the pair, and the notifier on the other
// end does the work on the main thread.
void onTerminate(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}

// A logout or `kill` closes the table like its close button: the settings are
// written and Temp is emptied.
void closeOnTerminate(TableWindow *window)
{
    // If the pair cannot be made, no handler is installed and SIGTERM and SIGINT keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    // The byte is read before endNow so the read end stops being reported as readable for this
    // signal.
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char c;
        [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
        window->endNow();
    });
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

long long paintedAt()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // Wall-clock time in microseconds: 5 s and 250000 ns give 5000250.
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

// A --base that names no folder is said, and nothing is made there.
bool baseIsUsable(const QString &baseOption)
{
    // An empty --base means no folder was given, so the default data folders apply.
    if (baseOption.isEmpty() || QFileInfo(baseOption).isDir())
        return true;
    std::fprintf(stderr, "sorvel: the data folder %s does not exist\n", qPrintable(baseOption));
    return false;
}

DataFolders programFolders(const QString &baseOption)
{
    // The folders are derived from the --base value, the executable's folder and the user's
    // writable generic data location.
    return DataFolders::forProgram(baseOption, QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace

// sorvel --export FORMAT FILE.reading [--out PATH] [--base DIR]: no window and
// no display needed, so it runs in a script or over SSH.
// The file named on the command line as the file system spells it: Qt decodes
// the arguments as UTF-8, and a name with other bytes would not be found.
QString rawArgumentPath(int argc, char *argv[], const QString &decoded)
{
    // Scans from the last argument back, skipping argv[0], and takes the first one whose decoded
    // form equals the parsed positional argument; its raw bytes go to FileIO::pathFromCommandLine.
    // If nothing matches, the decoded string is used as it is.
    for (int i = argc - 1; i > 0; --i) {
        if (QString::fromLocal8Bit(argv[i]) == decoded)
            return FileIO::pathFromCommandLine(QByteArray(argv[i]));
    }
    return decoded;
}

int exportFromCommandLine(int argc, char *argv[])
{
    // A platform the user set is kept; otherwise offscreen lets the export run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No widgets are created on this path, so a QGuiApplication is enough.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption exportOption(QStringLiteral("export"), QString(), QStringLiteral("FORMAT"));
    QCommandLineOption outOption(QStringLiteral("out"), QString(), QStringLiteral("PATH"));
    QCommandLineOption baseOption(QStringLiteral("base"), QString(), QStringLiteral("DIR"));
    parser.addOptions({exportOption, outOption, baseOption});
    parser.addPositionalArgument(QStringLiteral("reading"), QString());
    // parse rather than process, so bad input prints this usage line and returns exit code 2
    // instead of Qt exiting on its own; exactly one reading file is required.
    if (!parser.parse(app.arguments()) || parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: sorvel --export html|doc|odt|pdf FILE.reading [--out PATH] [--base DIR]\n");
        return 2;
    }
    const QString format = parser.value(exportOption);
    // chosen is empty for an unknown format, which is also a usage error with code 2.
    const auto chosen = PrintFormats::fromCommandLine(format);
    if (!chosen) {
        std::fprintf(stderr, "sorvel: unknown export format \"%s\" (html, doc, odt or pdf)\n", qPrintable(format));
        return 2;
    }
    // A --base that is no folder gives exit code 1, distinct from the usage errors.
    if (!baseIsUsable(parser.value(baseOption)))
        return 1;
    const DataFolders folders = programFolders(parser.value(baseOption));
    SettingsStore store;
    // A refused settings file is only a warning here; the export goes on with the defaults.
    if (!store.refusedFile().isEmpty())
        std::fprintf(stderr, "sorvel: %s is no settings file: the defaults are used and it is left as it is\n",
                     qPrintable(store.refusedFile()));
    // The reading path is recovered from the raw argv bytes; exportReading's return value becomes
    // the process exit code.
    return exportReading(folders, store.settings(), *chosen, rawArgumentPath(argc, argv, parser.positionalArguments().first()),
                         parser.value(outOption));
}

int main(int argc, char *argv[])
{
    // The raw argv is checked before any Qt application exists, because the export path creates
    // its own QGuiApplication and the window path needs a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0)
            return exportFromCommandLine(argc, argv);
        // The help needs no screen either.
        if ((std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Without any of these three variables the program stops with exit code 1 before creating the
    // QApplication.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "sorvel: no display found; to run without a screen use: xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sorvel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tarot readings on the table."));
    parser.addHelpOption();
    QCommandLineOption baseOption(QStringLiteral("base"), QStringLiteral("Use DIR as the data folder."),
                                  QStringLiteral("DIR"));
    QCommandLineOption benchOption(QStringLiteral("exit-after-paint"),
                                   QStringLiteral("Quit once the table has been painted (for benchmarks)."));
    QCommandLineOption benchSpreadOption(QStringLiteral("bench-spread"),
                                         QStringLiteral("Lay out a spread before the first paint (for benchmarks)."),
                                         QStringLiteral("NAME"));
    parser.addOption(baseOption);
    parser.addOption(benchOption);
    parser.addOption(benchSpreadOption);
    // --export and --out are registered here so that --help lists them; a run with --export has
    // already returned above.
    QCommandLineOption exportOption(QStringLiteral("export"),
                                    QStringLiteral("Write the document of the reading FILE (html, doc, odt or pdf) with the "
                                                   "stored print settings, without any window, and quit."),
                                    QStringLiteral("FORMAT"));
    QCommandLineOption outOption(QStringLiteral("out"),
                                 QStringLiteral("With --export: where the document goes (default: beside the reading)."),
                                 QStringLiteral("PATH"));
    parser.addOption(exportOption);
    parser.addOption(outOption);
    parser.addPositionalArgument(QStringLiteral("reading"), QStringLiteral("A reading file to open."));
    // process() answers --help and bad options itself and ends the process.
    parser.process(app);

    if (!baseIsUsable(parser.value(baseOption)))
        return 1;
    // store is declared before window, so it is destroyed after it; the window keeps a pointer to
    // store.settings().
    SettingsStore store;
    TableWindow window(programFolders(parser.value(baseOption)), &store.settings());
    // Installed only once the window exists, since the signal path calls window->endNow.
    closeOnTerminate(&window);
    if (parser.isSet(benchOption)) {
        QObject::connect(&window, &TableWindow::tablePainted, &window,
                         [&window] {
                             // When the table was on the screen, for the start-up benchmark.
                             std::printf("painted at %lld us\n", paintedAt());
                             std::fflush(stdout);
                             // The close is queued with a zero timer, so it happens after the
                             // paint signal returns rather than inside it.
                             QTimer::singleShot(0, &window, &QWidget::close);
                         });
    }
    if (parser.isSet(benchSpreadOption)) {
        // The spread is laid out before show, so the first paint already includes it.
        window.reading().spreadName = parser.value(benchSpreadOption);
        window.engine().loadSpreadView();
        window.setSpreadViewVisible(true);
    }
    window.show();
    if (!store.refusedFile().isEmpty()) {
        // Queued so the error appears after the window is shown and the event loop is running; the
        // file name is copied into the lambda.
        QTimer::singleShot(0, &window, [&window, file = store.refusedFile()] {
            window.showError(window.session().texts.at(Text::SettingsFileRefused), file);
        });
    }
    // A reading file named on the command line (a double-click in a file manager) opens at once.
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = rawArgumentPath(argc, argv, parser.positionalArguments().first());
        // Opening also waits for the event loop; file is captured by value because the local is
        // gone by then.
        QTimer::singleShot(0, &window, [&window, file] { window.openReadingFile(file); });
    }
    return app.exec();
}
