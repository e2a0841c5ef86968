/*
 * Builds the table the GUI tests share: 78 small pictures in one deck, an INI store set to
 * English, and a window opened on them. It also adds helpers that pump events while a condition
 * holds.
 */
#include "TableFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

TableFixture::TableFixture()
{
    for (int n = 0; n < 78; ++n)
        base.write(QStringLiteral("Pics/Velmora/%1.jpg").arg(n), makeJpeg(35, 60));
    store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
    store->setValue("language", "English");
}

void TableFixture::open()
{
    window = std::make_unique<TableWindow>(base.path(), store.get());
    window->setAnimationSpeed(0);
    window->resize(1280, 1024);
    window->show();
}

void runEventsWhile(const std::function<bool()> &busy)
{
    QElapsedTimer clock;
    clock.start();
    // The loop runs at least one pass even when busy() is already false, and each pass waits up to
    // 5 ms.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (busy() && clock.elapsed() < 5000);
}

void settle(TableWindow &w)
{
    runEventsWhile([&w] { return w.engine().animating() || w.reading().shuffling(); });
}
