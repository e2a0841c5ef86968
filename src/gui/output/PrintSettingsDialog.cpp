/*
 * Builds the print settings dialog from the stored settings and note, keeps the enabled state of
 * its widgets in step with the choices, and reads every widget back into a PrintChoice. The format
 * buttons and the spread-view box both drive updateEnabled, which disables the view group and the
 * note where they do not apply. choice() reads widgets whether or not they are enabled, so
 * disabled choices come back with the values they hold.
 */
#include "gui/output/PrintSettingsDialog.h"

#include "core/i18n/InterfaceTexts.h"
#include "gui/common/ChoiceList.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PrintSettingsDialog::PrintSettingsDialog(const Settings &settings, const QString &note, const InterfaceTexts &texts,
                                         QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.caption(Text::PrintSettingsCaption));

    auto *formats = new QGroupBox(this);
    auto *formatsLayout = new QVBoxLayout(formats);
    // The order must follow PrintFormat's values, since the same index f gives a button its
    // caption here and gives the format back in choice().
    const Text formatTexts[] = {Text::WordProcessorFormat, Text::HtmlFormat, Text::OfficeSuiteFormat, Text::PdfFormat,
                                Text::PrinterFormat};
    for (int f = 0; f < PrintFormatCount; ++f) {
        m_formatButtons[f] = new QRadioButton(texts.caption(formatTexts[f]), formats);
        formatsLayout->addWidget(m_formatButtons[f]);
        // A format change fires toggled on two buttons; updateEnabled reads only the current
        // checks, so running it twice gives the same result.
        connect(m_formatButtons[f], &QRadioButton::toggled, this, &PrintSettingsDialog::updateEnabled);
    }

    m_spreadViewBox = new QCheckBox(texts.caption(Text::PrintSpreadView), this);
    m_viewGroup = new QGroupBox(this);
    auto *viewLayout = new QVBoxLayout(m_viewGroup);
    // Both view buttons have m_viewGroup as parent, so as radio buttons they exclude each other,
    // apart from the format buttons.
    m_schematicButton = new QRadioButton(texts.caption(Text::SchematicView), m_viewGroup);
    m_smallCardsButton = new QRadioButton(texts.caption(Text::SmallCardImages), m_viewGroup);
    viewLayout->addWidget(m_schematicButton);
    viewLayout->addWidget(m_smallCardsButton);
    m_bigCardsBox = new QCheckBox(texts.caption(Text::FullSizeCardImages), this);
    m_explanationsBox = new QCheckBox(texts.caption(Text::PrintExplanations), this);
    connect(m_spreadViewBox, &QCheckBox::toggled, this, &PrintSettingsDialog::updateEnabled);

    m_noteLabel = new QLabel(texts.caption(Text::HtmlCommentsLabel), this);
    m_noteEdit = new QPlainTextEdit(this);
    m_noteEdit->setTabChangesFocus(true);

    auto *left = new QVBoxLayout;
    left->addWidget(formats);
    left->addWidget(m_spreadViewBox);
    auto *indented = new QHBoxLayout;
    indented->addSpacing(20); // the view's choice stands under its check box
    indented->addWidget(m_viewGroup);
    left->addLayout(indented);
    left->addWidget(m_bigCardsBox);
    left->addWidget(m_explanationsBox);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(m_noteLabel);
    right->addWidget(m_noteEdit);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    // Stretch 1 gives the note column any extra width, while the left column keeps its hint.
    columns->addLayout(right, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(texts.caption(Text::Ok), QDialogButtonBox::AcceptRole);
    buttons->addButton(texts.caption(Text::Cancel), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // The signals are already connected, but setting a box to the value it already has emits no
    // toggled, so updateEnabled is also called directly below.
    m_formatButtons[int(settings.printFormat)]->setChecked(true);
    m_spreadViewBox->setChecked(settings.printSpreadView);
    (settings.printSchematicView ? m_schematicButton : m_smallCardsButton)->setChecked(true);
    m_bigCardsBox->setChecked(settings.printFullSizeCards);
    m_explanationsBox->setChecked(settings.printExplanations);
    m_noteEdit->setPlainText(note);
    updateEnabled();
    // The width is fixed at 560, and the height comes from the layout's size hint.
    resize(560, sizeHint().height());
    centreOnScreen(this);
}

void PrintSettingsDialog::updateEnabled()
{
    // The view's choice keeps its value while disabled; the note belongs to the
    // HTML page and to the pages printed or written as PDF.
    m_viewGroup->setEnabled(m_spreadViewBox->isChecked());
    // The note is enabled for HTML, PDF and the printer, and disabled for the word processor and
    // the office suite.
    const bool withNote = !m_formatButtons[int(PrintFormat::WordProcessor)]->isChecked()
                          && !m_formatButtons[int(PrintFormat::OfficeSuite)]->isChecked();
    m_noteLabel->setEnabled(withNote);
    m_noteEdit->setEnabled(withNote);
}

QRadioButton *PrintSettingsDialog::formatButton(PrintFormat format) const
{
    return m_formatButtons[int(format)];
}

PrintChoice PrintSettingsDialog::choice() const
{
    PrintChoice c;
    // The format buttons share one parent and so exclude each other; if none were checked, format
    // would keep PrintChoice's default.
    for (int f = 0; f < PrintFormatCount; ++f) {
        if (m_formatButtons[f]->isChecked())
            c.format = PrintFormat(f);
    }
    c.spreadView = m_spreadViewBox->isChecked();
    // False here means small card images were chosen.
    c.schematic = m_schematicButton->isChecked();
    c.bigCards = m_bigCardsBox->isChecked();
    c.explanations = m_explanationsBox->isChecked();
    // The note is read even while its field is disabled, so a word processor choice still hands
    // back the note as it was.
    c.note = m_noteEdit->toPlainText();
    return c;
}

void PrintSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape anywhere, the note included, cancels.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Every other key, Enter included, gets QDialog's usual handling.
    QDialog::keyPressEvent(event);
}
