/*
 * Shows one card at large size with its title, the heading passed in the request, and an
 * explanation the reader can edit. Sizes come from the settings, fitted to the primary screen's
 * free area, and the picture is loaded once in the constructor. Edits go through an
 * ExplanationEditor whose modified state drives the Save button. Every close passes through done
 * so that unsaved edits are asked about, and the first show schedules an offer of any kept draft.
 */
#include "gui/cards/CardViewDialog.h"

#include "core/cards/CardCatalogue.h"
#include "core/cards/CardPictures.h"
#include "core/cards/CardText.h"
#include "gui/cards/ExplanationEditor.h"
#include "gui/common/ChoiceList.h"
#include "gui/common/PictureBox.h"
#include "gui/common/UserMessages.h"
#include "core/session/Session.h"
#include "core/settings/UsableValues.h"
#include "gui/common/BottomButtons.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

CardViewDialog::CardViewDialog(Session &session, const CardViewRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_request(request)
    , m_key {session.settings.deckName, session.settings.language, request.card, request.reversed}
{
    const Settings &st = session.settings;
    const InterfaceTexts &t = session.texts;
    const CardViewSizes sizes = usableCardViewSizes(st, QGuiApplication::primaryScreen()->availableSize());
    const int width = sizes.window.width();
    const int height = sizes.window.height();
    setFixedSize(sizes.window);

    QString title = session.cardTitles.value(request.card);
    // The same title, with the reversed wording in parentheses when needed, heads both the window
    // and the title label.
    if (request.reversed)
        title += QStringLiteral(" (") + t.at(Text::ReversedInTitle) + QLatin1Char(')');
    setWindowTitle(title);

    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setGeometry(24, 16, 185, 41);
    m_titleLabel->setWordWrap(true);
    QPalette blue = m_titleLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_titleLabel->setPalette(blue);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_headingLabel = new QLabel(request.heading, this);
    // The heading's left edge sits 254 pixels in from the right edge: in a window 700 wide it
    // starts at x 446.
    m_headingLabel->setGeometry(width - 254, 16, 177, 81);
    m_headingLabel->setWordWrap(true);
    m_headingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_headingLabel->setPalette(blue);

    // The picture: natural size or stretched into a box of its own proportions.
    m_picture = new PictureBox(this);
    // The picture is turned only when the card is reversed and the settings do not keep reversed
    // cards upright.
    CardPictures::CardViewImage image = CardPictures::cardViewImage(
        session.folders.cardPicture(st.deckName, request.card), sizes.picture, st.keepNaturalSize,
        request.reversed && !st.keepReversedUpright, devicePixelRatioF());
    m_picture->setGeometry(24, 80, image.place.box.width(), image.place.box.height());
    // A picture decoded at another size than it is drawn is stretched when painted.
    m_picture->setPicture(std::move(image.picture), image.stretched);

    m_explanationEdit = new ExplanationEditor(session, m_key, this);
    // The editor is right-aligned with a 29-pixel margin: an explanation 300 wide in a window 700
    // wide starts at x 371.
    m_explanationEdit->setGeometry(width - sizes.explanation.width() - 29, 80, sizes.explanation.width(),
                                   sizes.explanation.height());
    m_closeButton = new QPushButton(t.caption(Text::Close), this);
    m_saveButton = new QPushButton(t.caption(Text::Save), this);
    BottomButtons::place(m_closeButton, m_saveButton, QSize(width, height));
    // Save starts disabled and then follows the editor's modifiedChanged signal, so it is enabled
    // only while there are unsaved edits.
    m_saveButton->setEnabled(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &CardViewDialog::save);
    connect(m_explanationEdit, &ExplanationEditor::modifiedChanged, m_saveButton, &QWidget::setEnabled);
    centreOnScreen(this);
}

bool CardViewDialog::modified() const
{
    return m_explanationEdit->modified();
}

bool CardViewDialog::save()
{
    return m_explanationEdit->save();
}

void CardViewDialog::done(int result)
{
    // Close, Escape and the title bar all reach this point through reject. If the reader chooses
    // to save and the save fails, the dialog stays open.
    if (ExplanationEditor::mayClose(this, m_session, {m_explanationEdit}))
        QDialog::done(result);
}

void CardViewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag limits the draft offer to the first show; the zero-delay timer lets the dialog
    // appear before the question is asked.
    if (!m_draftOffered) {
        m_draftOffered = true;
        QTimer::singleShot(0, m_explanationEdit, &ExplanationEditor::offerDraft);
    }
}

QPlainTextEdit *CardViewDialog::explanationEdit() const
{
    return m_explanationEdit;
}
