/*
 * Shows Qt's print preview on a high-resolution printer with the report's page layout; each paint
 * request calls paint, and the latest result is returned, true if none came.
 */
#include "gui/output/PrintPreview.h"

#include "core/output/PagedReport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

bool previewAndPrint(QWidget *parent, const std::function<bool(QPagedPaintDevice *)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PagedReport::pageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    bool painted = true;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint, &painted](QPrinter *target) { painted = paint(target); });
    preview.exec();
    return painted;
}
