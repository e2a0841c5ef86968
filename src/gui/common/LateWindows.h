#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;
struct Session;

// The windows that need the libraries the table never does (Qt Charts, Qt Print
// Support): loaded with the rest of those features on first use.
namespace LateFeatures {

struct Gui {
    // The journal, modal; the file of the reading chosen in it.
    std::optional<QString> (*chooseFromJournal)(const Session &session, QWidget *parent) = nullptr;
    // The print preview, printing what paint draws; false when it could not paint.
    bool (*previewAndPrint)(QWidget *parent, const std::function<bool(QPagedPaintDevice *)> &paint) = nullptr;
};

void installGui(const Gui &features);
const Gui &gui();

} // namespace LateFeatures

// Both parts, linked in (defined with the code they install).
void installLateGuiFeatures();
