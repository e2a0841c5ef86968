#include "TestSupport.h"

#include "core/files/FileIO.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FilesThatAreNoFiles, AFifoIsNeverOpened)
{
    TempBase base;
    const QString fifo = base.file("pipe");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    bool exists = true;
    EXPECT_TRUE(FileIO::readWholeFile(fifo, 100, &exists).isEmpty());
    EXPECT_FALSE(exists);
    EXPECT_FALSE(FileIO::readRegularFile(fifo, 100));
    base.write("big", QByteArray(101, 'x'));
    EXPECT_FALSE(FileIO::readRegularFile(base.file("big"), 100));
    EXPECT_EQ(FileIO::readRegularFile(base.file("big"), 101).value().size(), 101);
}

// Every file from outside is read within its kind's limit: a sparse file of
// 2 GB costs nothing, and the kind's fallback is taken.
TEST(FilesThatAreNoFiles, AFileLargerThanItsKindIsRefused)
{
    TempBase base;
    QFile huge(base.file("Langs/English/Cards.lng"));
    base.write("Langs/English/Cards.lng", "");
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(qint64(2) << 30)); // sparse
    huge.close();
    bool exists = true;
    EXPECT_TRUE(FileIO::readWholeFile(huge.fileName(), FileIO::MaxTextFileSize, &exists).isEmpty());
    EXPECT_FALSE(exists);
    base.write("Langs/English/ok.txt", QByteArray(FileIO::MaxTextFileSize, 'x'));
    EXPECT_EQ(FileIO::readWholeFile(base.file("Langs/English/ok.txt"), FileIO::MaxTextFileSize).size(),
              FileIO::MaxTextFileSize);
}

// A file the user named is read, or says why not: missing, not ours to read, or no
// regular file of a sane size.
TEST(NamedFiles, ReadOrTellWhyNot)
{
    TempBase base;
    base.write("r.reading", "bytes");
    base.write("big.reading", QByteArray(101, 'x'));
    base.mkdir("folder.reading");
    ASSERT_EQ(mkfifo(base.file("pipe.reading").toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString path;
        FileIO::ReadProblem problem;
    } cases[] = {
        {base.file("r.reading"), FileIO::ReadProblem::None},
        {base.file("none.reading"), FileIO::ReadProblem::Missing},
        {base.file("r.reading/inside"), FileIO::ReadProblem::Missing},
        {base.file("big.reading"), FileIO::ReadProblem::Unreadable},
        {base.file("folder.reading"), FileIO::ReadProblem::Unreadable},
        {base.file("pipe.reading"), FileIO::ReadProblem::Unreadable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const FileIO::NamedFile file = FileIO::readNamedFile(c.path, 100);
        EXPECT_EQ(file.problem, c.problem);
        EXPECT_EQ(file.bytes, c.problem == FileIO::ReadProblem::None ? QByteArray("bytes") : QByteArray());
    }
    const QString denied = unreadableFile(base);
    if (denied.isEmpty())
        GTEST_SKIP() << "no file here that this user may not read";
    EXPECT_EQ(FileIO::readNamedFile(denied, 100).problem, FileIO::ReadProblem::PermissionDenied);
}

// A name whose bytes are not UTF-8 has no QString: the file is still found.
TEST(NamedFiles, ANameThatIsNotUtf8IsFound)
{
    TempBase base;
    const QByteArray raw = QFile::encodeName(base.path()) + "/Gadanie \xe7\xe0 \xff.reading";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "bytes", 5), 5);
    ::close(fd);
    const QString path = FileIO::pathFromCommandLine(raw);
    const FileIO::NamedFile file = FileIO::readNamedFile(path, 100);
    EXPECT_EQ(file.problem, FileIO::ReadProblem::None);
    EXPECT_EQ(file.bytes, "bytes");
    EXPECT_EQ(FileIO::shownPath(path), base.path() + QStringLiteral("/Gadanie \uFFFD\uFFFD \uFFFD.reading"));
    // A UTF-8 name, and a name of no file, stay as they are.
    EXPECT_EQ(FileIO::pathFromCommandLine("/tmp/Гадание.reading"), QStringLiteral("/tmp/Гадание.reading"));
    EXPECT_EQ(FileIO::shownPath("/tmp/Гадание.reading"), QStringLiteral("/tmp/Гадание.reading"));
    EXPECT_EQ(FileIO::readNamedFile(FileIO::pathFromCommandLine(raw + "x"), 100).problem, FileIO::ReadProblem::Missing);
}

} // namespace
