#pragma once

#include "TestSupport.h"

#include "gui/table/TableWindow.h"

#include <QSettings>

#include <functional>
#include <memory>

// A table window on a temporary data folder with a 78-card deck, English
// settings in a file of their own, and no animation delays once opened.
struct TableFixture {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TableWindow> window;

    TableFixture();
    // The window, 1280 × 1024 and shown, on what the base holds by now.
    void open();
};

// Runs the event loop while busy() holds, five seconds at most.
void runEventsWhile(const std::function<bool()> &busy);
// Runs the event loop until the table's animations and shuffle are over.
void settle(TableWindow &w);
