#pragma once

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print preview on the default printer, printing what paint draws; false when
// it could not paint.
bool previewAndPrint(QWidget *parent, const std::function<bool(QPagedPaintDevice *)> &paint);
