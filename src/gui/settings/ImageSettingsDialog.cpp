/*
 * Lays out the image settings dialog with fixed positions and keeps three sizes in step. The
 * preview box takes the typed width and height through apply. The dialog's own size is the card
 * view's. The resizable text field is kept anchored to the top right. The size last applied is
 * held on the preview as the "typedSize" property, which may be negative, while the box's geometry
 * is clamped at zero. save reads that property, not the edits, and nothing reaches the settings
 * before save.
 */
#include "gui/settings/ImageSettingsDialog.h"

#include "core/settings/UsableValues.h"
#include "gui/common/BottomButtons.h"
#include "gui/common/GrowToText.h"
#include "core/i18n/InterfaceTexts.h"
#include "gui/common/ChoiceList.h"
#include "gui/common/UserMessages.h"
#include "gui/settings/ResizablePanel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The picture's box: one rectangle, a black pen over a white fill.
class PreviewBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // One pixel less than the size keeps the right and bottom lines inside the widget.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// Surrounding spaces are ignored; empty text, text that is not a number, or a value out of int
// range gives nullopt, while a minus sign is accepted.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The dialog's fixed places: the preview at (24, 80), the text field 88 from
// the top and 29 from the right; check boxes and buttons follow the right and
// bottom edges.
constexpr QPoint PreviewAt {24, 80};
constexpr int TextFieldTop = 88;
constexpr int TextFieldRightGap = 29;

} // namespace

ImageSettingsDialog::ImageSettingsDialog(Settings &settings, const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_texts(texts)
{
    setWindowTitle(texts.caption(Text::ImageSettingsCaption));
    auto *hint = new QLabel(texts.caption(Text::ImageSettingsHint), this);
    hint->setGeometry(24, 8, 480, 30);
    hint->setWordWrap(true);
    auto *widthLabel = new QLabel(texts.caption(Text::WidthLabel), this);
    widthLabel->setGeometry(24, 46, 56, 24);
    m_widthEdit = new QLineEdit(QString::number(settings.cardPictureWidth), this);
    m_widthEdit->setGeometry(82, 46, 60, 24);
    auto *heightLabel = new QLabel(texts.caption(Text::HeightLabel), this);
    heightLabel->setGeometry(156, 46, 56, 24);
    m_heightEdit = new QLineEdit(QString::number(settings.cardPictureHeight), this);
    m_heightEdit->setGeometry(214, 46, 60, 24);
    m_applyButton = new QPushButton(texts.caption(Text::Apply), this);
    m_applyButton->setGeometry(288, 45, 81, 26);
    // Apply is the default button, so Enter in a number field applies rather than saves; Save and
    // Cancel have auto-default turned off so that this stays true.
    m_applyButton->setDefault(true);

    m_preview = new PreviewBox(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    // Any whole number is taken as typed; what the box cannot show is not drawn.
    m_preview->setGeometry(QRect(PreviewAt, QSize(std::max(0, settings.cardPictureWidth), std::max(0, settings.cardPictureHeight))));
    m_preview->setProperty("typedSize", QSize(settings.cardPictureWidth, settings.cardPictureHeight));

    m_textField = new ResizablePanel(texts.caption(Text::TextField), this);
    // Never so small that its edges cannot be grabbed again.
    m_textField->setMinimumDragSize(MinimumExplanation);
    // A stored size below the minimum is raised to it, one dimension at a time.
    m_textField->resize(std::max(MinimumExplanation.width(), settings.explanationWidth),
                        std::max(MinimumExplanation.height(), settings.explanationHeight));
    m_doNotReverse = new QCheckBox(texts.caption(Text::DoNotReverse), this);
    m_doNotReverse->setChecked(settings.keepReversedUpright);
    m_doNotEnlarge = new QCheckBox(texts.caption(Text::DoNotEnlarge), this);
    m_doNotEnlarge->setChecked(settings.keepNaturalSize);
    m_saveButton = new QPushButton(texts.caption(Text::Save), this);
    m_cancelButton = new QPushButton(texts.caption(Text::Cancel), this);
    for (QPushButton *b : {m_saveButton, m_cancelButton})
        b->setAutoDefault(false);

    connect(m_applyButton, &QPushButton::clicked, this, &ImageSettingsDialog::apply);
    connect(m_saveButton, &QPushButton::clicked, this, &ImageSettingsDialog::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_textField, &ResizablePanel::resized, this, &ImageSettingsDialog::placeTextField);
    // A drag sets the panel's geometry from where it was pressed: it is anchored again after every move.
    connect(m_textField, &ResizablePanel::dragged, this, &ImageSettingsDialog::placeTextField);

    setMinimumSize(300, 240);
    // The stored size, within the screen's free area.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The upper bounds are kept at least as large as the lower ones, so clamp stays valid on a
    // screen narrower than 300 or lower than 240; for example, a stored width of 200 becomes 300.
    resize(std::clamp(settings.cardViewWidth, 300, std::max(300, room.width())),
           std::clamp(settings.cardViewHeight, 240, std::max(240, room.height())));
    centreOnScreen(this);
}

bool ImageSettingsDialog::apply()
{
    const auto width = wholeNumber(m_widthEdit->text());
    const auto height = wholeNumber(m_heightEdit->text());
    // Both fields must parse; otherwise the preview keeps its previous size and property.
    if (!width || !height) {
        UserMessages::show(this, m_texts.at(Text::NotAWholeNumber));
        return false;
    }
    m_preview->setProperty("typedSize", QSize(*width, *height));
    m_preview->setGeometry(QRect(PreviewAt, QSize(std::max(0, *width), std::max(0, *height))));
    return true;
}

void ImageSettingsDialog::save()
{
    // The preview's size, not what was typed and not applied.
    const QSize picture = m_preview->property("typedSize").toSize();
    m_settings.cardPictureWidth = picture.width();
    m_settings.cardPictureHeight = picture.height();
    // The dialog's size at the moment of saving is stored as the card view's size.
    m_settings.cardViewWidth = width();
    m_settings.cardViewHeight = height();
    m_settings.keepReversedUpright = m_doNotReverse->isChecked();
    m_settings.keepNaturalSize = m_doNotEnlarge->isChecked();
    m_settings.explanationWidth = m_textField->width();
    m_settings.explanationHeight = m_textField->height();
    accept();
}

void ImageSettingsDialog::placeTextField()
{
    // The field's right edge stays 29 from the dialog's right edge: for example, a dialog 600 wide
    // and a field 200 wide puts the field at x 371, y 88.
    m_textField->move(width() - m_textField->width() - TextFieldRightGap, TextFieldTop);
}

void ImageSettingsDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int W = width();
    const int H = height();
    // Pinned 214 from the right and 200 wide; a longer text grows them to the left.
    for (auto [box, fromBottom] : {std::pair {m_doNotReverse, 130}, std::pair {m_doNotEnlarge, 100}}) {
        const int boxWidth = GrowToText::width(box, 200);
        // Each box's right edge sits 14 from the dialog's right edge, and its top sits 130 or 100
        // above the bottom.
        box->setGeometry(W - 14 - boxWidth, H - fromBottom, boxWidth, 24);
    }
    BottomButtons::place(m_saveButton, m_cancelButton, size());
    // The right edge has moved, so the text field is anchored again.
    placeTextField();
}

void ImageSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
