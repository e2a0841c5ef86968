#pragma once

#include "core/settings/PrintFormat.h"

#include <QObject>
#include <QString>

class CommandActions;
class TableHost;

// Readings › Print: the print settings, then the document, the PDF file or the printer.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(TableHost &table, CommandActions &actions, QObject *parent = nullptr);

    void print();
    // Writes the reading's document of this format in Temp and hands it to the
    // desktop; its path, or nothing when it could not be written.
    QString writeDocument(PrintFormat format);

private:
    // The report on pages: a PDF file the user places, or Qt's print preview.
    QString writePages(PrintFormat format, const QString &date);

    TableHost &m_table;
};
