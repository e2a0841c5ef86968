#include "TestSupport.h"

#include "core/files/FileIO.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
