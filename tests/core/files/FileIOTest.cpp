#include "TestSupport.h"

#include "core/files/FileIO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FilesThatAreNoFiles, AFifoIsNeverOpened)
{
    TempBase base;
    const QString fifo = base.file("pipe");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    bool exists = true;
    EXPECT_TRUE(FileIO::readWholeFile(fifo, &exists).isEmpty());
    EXPECT_FALSE(exists);
    EXPECT_FALSE(FileIO::readRegularFile(fifo, 100));
    base.write("big", QByteArray(101, 'x'));
    EXPECT_FALSE(FileIO::readRegularFile(base.file("big"), 100));
    EXPECT_EQ(FileIO::readRegularFile(base.file("big"), 101).value().size(), 101);
}

} // namespace
