/*
 * Opens each dialog and the main table window with the shipped language packs, in English and in
 * Russian. For each window it measures the text of every visible control against the room its
 * style or layout gives it. In Russian it also looks for leftover English words. A table of opener
 * lambdas builds one dialog from the table window's session. The parameterised test pairs every
 * opener with both languages, shows the dialog, and checks that no text is clipped and that the
 * window fits 1024 × 768.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/reading/ReadingScreen.h"
#include "gui/cards/CardSelectionDialog.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/cards/DeckDialog.h"
#include "gui/cards/SaveExplanationDialog.h"
#include "gui/files/CommentsDialog.h"
#include "gui/files/ExtraCardWarningDialog.h"
#include "gui/i18n/LanguageDialog.h"
#include "gui/journal/JournalDialog.h"
#include "gui/cards/CardLibraryDialog.h"
#include "gui/output/PrintSettingsDialog.h"
#include "gui/settings/ImageSettingsDialog.h"
#include "gui/spreads/SpreadEditorDialog.h"
#include "gui/spreads/SpreadSelectionDialog.h"
#include "gui/table/AboutDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Drops every '&', because an ampersand marks a keyboard shortcut and is not drawn, so it would
// inflate the measured width.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Measures each line of a multi-line text on its own and keeps the largest advance; an empty text
// gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What a control shows of its text against the room it has: a line for each
// control whose text is cut off.
QStringList clippedTexts(QWidget *root)
{
    QStringList clipped;
    // Records a clipped control as "ClassName \"text\": need px of text in room", and only when
    // the need is strictly larger than the room, so an exact fit passes.
    auto report = [&clipped](QWidget *w, const QString &text, int need, int room) {
        if (need > room)
            clipped << QStringLiteral("%1 \"%2\": %3 px of text in %4").arg(QLatin1String(w->metaObject()->className()), text).arg(need).arg(room);
    };
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Hidden widgets and widgets not yet laid out to a width are skipped, because their room
        // is meaningless and would report false clipping.
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        // The room a button's style leaves for its text.
        auto buttonRoom = [](QAbstractButton *button, QStyle::SubElement element) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            return button->style()->subElementRect(element, &option, button).width();
        };
        auto *button = qobject_cast<QAbstractButton *>(w);
        // Picks the style sub-element whose width is the text room: the check box and radio button
        // contents rects, or the push button contents rect for every other button.
        const QStyle::SubElement element = qobject_cast<QCheckBox *>(w)      ? QStyle::SE_CheckBoxContents
                                           : qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
        // Only push buttons, check boxes and radio buttons are measured here. Any other button
        // kind falls into the push button element but fails this test, and it is no label or group
        // box either, so it goes unchecked.
        if (button && !button->text().isEmpty() && (qobject_cast<QPushButton *>(w) || element != QStyle::SE_PushButtonContents)) {
            // A push button's style keeps a few pixels of the contents free on each side.
            const int margin = element == QStyle::SE_PushButtonContents ? 6 : 0;
            // Worked example: a push button whose plain text measures 80 px needs 86 px, and it is
            // reported if its contents rect is 85 px wide or less.
            report(w, button->text(), metrics.horizontalAdvance(plain(button->text())) + margin, buttonRoom(button, element));
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()
                                                              && label->textFormat() != Qt::RichText
                                                              && !Qt::mightBeRichText(label->text())) {
            // Labels that are rich text, or that Qt guesses might be, are skipped, because their
            // markup would be measured as text. Only plain labels get here.
            const QRect contents = label->contentsRect();
            // A wrapping label never overflows sideways, so its height for the current width is
            // compared with the contents height instead.
            if (label->wordWrap())
                report(w, label->text(), label->heightForWidth(contents.width()), contents.height());
            else
                report(w, label->text(), widestLine(metrics, label->text()), contents.width());
        } else if (auto *group = qobject_cast<QGroupBox *>(w); group && !group->title().isEmpty()) {
            // A group box title needs its own width plus 16 px for the frame around it, compared
            // with the whole box width.
            report(w, group->title(), metrics.horizontalAdvance(group->title()) + 16, group->width());
        }
    }
    // A window title is shown beside the frame's buttons: about a hundred pixels they take.
    if (root->isWindow() && !root->windowTitle().isEmpty())
        report(root, root->windowTitle(), QFontMetrics(root->font()).horizontalAdvance(root->windowTitle()) + 100,
               root->width());
    // Empty when nothing is cut off; the test prints the list joined by newlines as its failure
    // message.
    return clipped;
}

// Every window of the program, opened in one language.
struct Windows : TableFixture {
    // Copies the real packs into the fixture's temporary base, writes a spread with Cyrillic
    // names, and stores the language. All of this is done before open(), which the constructor
    // calls last.
    explicit Windows(const char *language)
    {
        // The packs as they ship, beside the test program.
        const QDir built(QCoreApplication::applicationDirPath() + QStringLiteral("/Langs"));
        // Each subfolder of the built Langs folder is a pack, and only its List.lng and Cards.lng
        // files are copied under the same relative path.
        for (const QString &pack : built.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const char *file : {"List.lng", "Cards.lng"})
                base.write(QStringLiteral("Langs/%1/%2").arg(pack, QLatin1String(file)),
                           readTestFile(built.filePath(pack + QLatin1Char('/') + QLatin1String(file))));
        }
        // Data of the reader's own language, as a Russian reader has it.
        writeSpread(base, QString::fromUtf8("Три карты"), {"Прошлое", "Настоящее", "Будущее"});
        store->setValue("language", QLatin1String(language));
        open();
    }
};

// The English words left in a window: every text of its controls and its title.
QStringList englishWords(QWidget *root)
{
    // Names of things and numerals, not English words.
    static const QStringList allowed = {"Sorvel", "Velmora", "Amberlune", "PDF", "HTML", "RTF", "OpenDocument",
                                        "Word", "LibreOffice", "OK", "VIII"};
    // The window title is checked too, followed by the text and tooltip of each button, label
    // text, group box titles and menu titles.
    QStringList texts {root->windowTitle()};
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Hidden widgets are skipped, but the actions below are collected whether or not their
        // widgets are shown.
        if (!w->isVisibleTo(root))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text() << b->toolTip();
        else if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *m = qobject_cast<QMenu *>(w))
            texts << m->title();
    }
    for (QAction *a : root->findChildren<QAction *>())
        texts << a->text();
    QStringList found;
    // Runs of three or more Latin letters count as words. For example, "Save as PDF" yields "Save"
    // as found, while "as" is too short and "PDF" is allowed.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (const QString &text : std::as_const(texts)) {
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (!allowed.contains(w))
                found << w;
        }
    }
    return found;
}

using Opener = std::function<std::unique_ptr<QWidget>(Windows &)>;

// A test case name paired with a function that builds that window from the open table.
struct WindowCase {
    const char *name;
    Opener open;
};

// Forwards the arguments to the dialog's constructor and hands it back as a plain widget, so every
// opener returns the same type.
template <typename Dialog, typename... Args>
std::unique_ptr<QWidget> make(Args &&...args)
{
    return std::make_unique<Dialog>(std::forward<Args>(args)...);
}

// One entry per window, each built from the live session so it shows the pack's captions. Several
// dialogs appear more than once in different modes, such as three spread-selection purposes or the
// library with and without a card open.
const WindowCase windowCases[] = {
    {"deck", [](Windows &w) { return make<DeckDialog>(w.window->session()); }},
    {"comments_on_save",
     [](Windows &w) {
         auto d = std::make_unique<CommentsDialog>();
         d->setCaptions(w.window->session().texts);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"comments_window",
     [](Windows &w) {
         auto d = std::make_unique<CommentsDialog>();
         d->makeCommentsWindow();
         d->setCaptions(w.window->session().texts);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"image_settings",
     [](Windows &w) { return make<ImageSettingsDialog>(w.window->session().settings, w.window->session().texts); }},
    {"spread_for_a_reading",
     [](Windows &w) {
         return make<SpreadSelectionDialog>(w.window->session().spreadNames, QString(),
                                            SpreadSelectionDialog::Purpose::Reading, w.window->session().texts);
     }},
    {"spread_for_input",
     [](Windows &w) {
         return make<SpreadSelectionDialog>(w.window->session().spreadNames, QString(),
                                            SpreadSelectionDialog::Purpose::ManualInput, w.window->session().texts);
     }},
    {"spread_to_edit",
     [](Windows &w) {
         return make<SpreadSelectionDialog>(w.window->session().spreadNames, QString(),
                                            SpreadSelectionDialog::Purpose::Editing, w.window->session().texts);
     }},
    {"card_selection",
     [](Windows &w) {
         // A significator choice among four cards, captioned with the pack's own significator
         // text.
         CardSelectionRequest request;
         request.cards = {0, 1, 2, 46};
         request.caption = w.window->session().texts.at(Text::SignificatorCaption);
         request.significator = true;
         return make<CardSelectionDialog>(w.window->session(), request);
     }},
    {"card_view",
     [](Windows &w) {
         return make<CardViewDialog>(w.window->session(), CardViewRequest {5, false, QString::fromUtf8("Настоящее")});
     }},
    {"save_explanation",
     [](Windows &w) { return make<SaveExplanationDialog>(true, true, w.window->session().texts); }},
    {"extra_card_warning", [](Windows &w) { return make<ExtraCardWarningDialog>(w.window->session().texts); }},
    {"language",
     [](Windows &w) {
         const Session &s = w.window->session();
         return make<LanguageDialog>(s.folders.languages(), s.settings.language, s.texts);
     }},
    {"about", [](Windows &w) { return make<AboutDialog>(w.window->session().texts.caption(Text::About)); }},
    {"print_settings",
     [](Windows &w) {
         const Session &s = w.window->session();
         return make<PrintSettingsDialog>(s.settings, QStringLiteral("note"), s.texts);
     }},
    {"journal", [](Windows &w) { return make<JournalDialog>(w.window->session()); }},
    {"card_library", [](Windows &w) { return make<CardLibraryDialog>(w.window->session()); }},
    {"card_library_card",
     [](Windows &w) {
         // The card library is opened straight at card 5, so the card page's controls are measured
         // too.
         auto d = std::make_unique<CardLibraryDialog>(w.window->session());
         d->openCard(5);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"built_in_spread_editor",
     [](Windows &w) {
         SpreadEditorSetup setup;
         setup.spreadName = QString::fromUtf8("Три карты");
         return make<SpreadEditorDialog>(w.window->session().folders, w.window->spreads().editorTexts(), setup);
     }},
    {"spread_designer",
     [](Windows &w) {
         // A new spread in designer mode, which lays out different controls from editing the
         // built-in three-card spread above.
         SpreadEditorSetup setup;
         setup.creating = true;
         setup.designer = true;
         return make<SpreadEditorDialog>(w.window->session().folders, w.window->spreads().editorTexts(), setup);
     }},
    {"position_meaning",
     [](Windows &w) {
         const SpreadEditorTexts t = w.window->spreads().editorTexts();
         return make<PositionMeaningDialog>(t.explanationCaption + QStringLiteral("1"), QString::fromUtf8("Прошлое"), false,
                                            t, true);
     }},
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.name;
}

// Parameterised on a language name and a window case; Combine below makes every pairing.
class TextFit : public ::testing::TestWithParam<std::tuple<const char *, WindowCase>> {};

// No text of any window is cut off, in either pack, and every window fits a 1024 × 768 screen.
TEST_P(TextFit, EveryTextIsWhole)
{
    // The fixture is rebuilt per case, so each window sees fresh data in its language.
    const auto &[language, window] = GetParam();
    Windows w(language);
    std::unique_ptr<QWidget> shown = window.open(w);
    shown->show();
    // Showing and then running pending events lets the layouts settle, so widths and heights are
    // final before anything is measured.
    QCoreApplication::processEvents();
    const QStringList clipped = clippedTexts(shown.get());
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral("\n")).toStdString();
    // Only the Russian pack is checked for English words, since English text is expected in the
    // English one.
    if (QLatin1String(language) == QLatin1String("Russian")) {
        const QStringList english = englishWords(shown.get());
        EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" ")).toStdString();
    }
    // Whole on the smallest screen we serve, its buttons with it.
    EXPECT_LE(shown->width(), 1024);
    EXPECT_LE(shown->height(), 768);
}

// Two languages times every window case; each test is named language_case, for example
// Russian_deck.
INSTANTIATE_TEST_SUITE_P(Windows, TextFit,
                         ::testing::Combine(::testing::Values("English", "Russian"), ::testing::ValuesIn(windowCases)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// The table with every button shown, in either pack.
TEST(TextFit, TheTableInBothPacks)
{
    // The main window is built once per language inside the test, not by parameter.
    for (const char *language : {"English", "Russian"}) {
        Windows w(language);
        // These buttons are shown explicitly because clippedTexts skips hidden widgets, so
        // otherwise their captions would never be measured.
        w.window->shuffleButton()->show();
        w.window->stopButton()->show();
        w.window->cutButton()->show();
        const QStringList clipped = clippedTexts(w.window.get());
        EXPECT_TRUE(clipped.isEmpty()) << language << "\n" << clipped.join(QStringLiteral("\n")).toStdString();
        if (QLatin1String(language) == QLatin1String("Russian")) {
            const QStringList english = englishWords(w.window.get());
            EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" ")).toStdString();
        }
    }
}

} // namespace
