/*
 * Keeps the interface captions by number and answers each request from one of two sources: the
 * built-in English table until a language pack has been handed to replace(), and only the pack's
 * list after that. Before any pack, the stored list is 126 empty strings. Any number that neither
 * source holds yields an empty string, so callers never get an error for an unknown caption.
 */
#include "InterfaceTexts.h"

#include <QHash>

InterfaceTexts::InterfaceTexts()
{
    // Fills numbers 0 to 125 with empty strings, so at() answers for them before any pack arrives.
    for (int i = 0; i < 126; ++i)
        m_entries.append(QString());
}

QString InterfaceTexts::at(int n) const
{
    // A negative or too-large number gives an empty string instead of reading past the list.
    return n >= 0 && n < m_entries.size() ? m_entries.at(n) : QString();
}

QString InterfaceTexts::caption(int n) const
{
    // Once a pack is loaded there is no fallback to the built-in text: a blank or missing pack
    // entry shows as empty. For example, caption(129) gives "Explanation: card " before a pack,
    // but after one only if the pack's list has at least 130 entries.
    return m_packLoaded ? at(n) : builtIn(n);
}

void InterfaceTexts::replace(const QStringList &entries)
{
    // The pack's list replaces the 126 slots outright, so its size now sets which numbers at() can
    // answer.
    m_entries = entries;
    m_packLoaded = true;
}

QString InterfaceTexts::builtIn(int n)
{
    // Built once, on the first call, and shared by every object; the numbering has gaps (25, 26,
    // 30, ...).
    static const QHash<int, QString> defaults = {
        {0, QStringLiteral("OK")},
        {1, QStringLiteral("Cancel")},
        {2, QStringLiteral("Readings")},
        {3, QStringLiteral("Start...")},
        {4, QStringLiteral("Open...")},
        {5, QStringLiteral("Save...")},
        {6, QStringLiteral("Input...")},
        {7, QStringLiteral("Print...")},
        {8, QStringLiteral("Exit")},
        {9, QStringLiteral("Start reading...")},
        {10, QStringLiteral("Spreads")},
        {11, QStringLiteral("Create new...")},
        {12, QStringLiteral("Edit...")},
        {13, QStringLiteral("View")},
        {14, QStringLiteral("Toggle spread view")},
        {15, QStringLiteral("Background color...")},
        {16, QStringLiteral("Default background")},
        {17, QStringLiteral("Show spread tips")},
        {18, QStringLiteral("Options")},
        {19, QStringLiteral("Select deck...")},
        {20, QStringLiteral("Major Arcana only")},
        {21, QStringLiteral("Use reverse positions")},
        {22, QStringLiteral("Draw cards automatically")},
        {23, QStringLiteral("Cut deck in 3 piles")},
        {24, QStringLiteral("Enlarged image settings...")},
        {27, QStringLiteral("Help")},
        {28, QStringLiteral("Contents")},
        {29, QStringLiteral("About...")},
        {31, QStringLiteral("Select spread")},
        {36, QStringLiteral("Add")},
        {37, QStringLiteral("Delete")},
        {38, QStringLiteral("Explanation")},
        {40, QStringLiteral("Court Arcana")},
        {41, QStringLiteral("\"Strength\" Arcana")},
        {42, QStringLiteral("Traditional sequence")},
        {43, QStringLiteral("New Age sequence")},
        {46, QStringLiteral("Image settings")},
        {47, QStringLiteral("You can enter the desired image size, resize the whole window and the text field  by the mouse cursor.")},
        {48, QStringLiteral("Width:")},
        {49, QStringLiteral("Height:")},
        {50, QStringLiteral("Apply")},
        {51, QStringLiteral("Text field")},
        {52, QStringLiteral("Do not reverse this image")},
        {53, QStringLiteral("Do not enlarge this image")},
        {62, QStringLiteral("Shuffle")},
        {63, QStringLiteral("Stop")},
        {64, QStringLiteral("Cut deck")},
        {71, QStringLiteral("Close")},
        {72, QStringLiteral("Save with current deck")},
        {73, QStringLiteral("Save as default meaning")},
        {76, QStringLiteral("Straight")},
        {77, QStringLiteral("Reversed")},
        {81, QStringLiteral("Print settings")},
        {82, QStringLiteral("In MS Word format")},
        {83, QStringLiteral("In HTML format")},
        {84, QStringLiteral("Print spread view")},
        {85, QStringLiteral("Just schematic view")},
        {86, QStringLiteral("With small card images")},
        {87, QStringLiteral("Print full size card images")},
        {88, QStringLiteral("Print card explanations")},
        {89, QStringLiteral("Comments for HTML format (if necessary):")},
        {112, QStringLiteral("Comments")},
        {113, QStringLiteral("No comments")},
        {118, QStringLiteral("Position")},
        {129, QStringLiteral("Explanation: card ")},
        {130, QStringLiteral("Language")},
        {137, QStringLiteral("Cut deck")},
        {138, QStringLiteral("In OpenOffice format")},
    };
    // A number absent from the table, such as 25, gives an empty QString.
    return defaults.value(n);
}
