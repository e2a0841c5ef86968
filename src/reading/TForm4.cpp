/*
 * Shows one card large, with its title, the heading passed in the request and its explanation text
 * in an editor. The text loaded at open is kept as a baseline, and the first edit that differs
 * from it marks the view modified and enables Save. Save asks through TForm13 where to write,
 * remembers those choices in the shared AppState and, on success, makes the saved text the new
 * baseline. Every way of closing passes through done(), which offers to save unsaved edits first.
 */
#include "TForm4.h"

#include "app/ChoiceList.h"
#include "app/AppState.h"
#include "app/UserMessages.h"
#include "cards/CardCatalogue.h"
#include "cards/JpegReader.h"
#include "reading/CardText.h"
#include "reading/TForm13.h"
#include "spreads/CardPictures.h"
#include "spreads/PictureBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

TForm4::TForm4(AppState &state, const CardViewRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_request(request)
{
    const Settings &st = state.settings;
    const InterfaceTexts &t = state.texts;
    setFixedSize(st.fmWidth, st.fmHeight);

    QString title = state.cardTitles.value(request.card);
    // A reversed card gets the reversed caption in parentheses after its title, both in the label
    // and in the window title.
    if (request.reversed)
        title += QStringLiteral(" (") + t.at(78) + QLatin1Char(')');
    setWindowTitle(title);

    Label1 = new QLabel(title, this);
    Label1->setGeometry(24, 16, 185, 41);
    Label1->setWordWrap(true);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(blue);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(request.heading, this);
    // The heading and the buttons are placed from the right edge of the configured window width.
    Label2->setGeometry(st.fmWidth - 254, 16, 177, 81);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setPalette(blue);

    // The picture: natural size or stretched into a box of its own proportions.
    Image1 = new PictureBox(this);
    const QString path = CardCatalogue::imagePath(state.baseDir, st.deckName, request.card);
    // The face is turned 180 degrees for a reversed card unless keepStraight is set.
    QImage picture = CardPictures::cardFace(path, QSize(st.cdWidth, st.cdHeight),
                                            request.reversed && !st.keepStraight);
    const CardViewPicture place = cardViewPicture(picture.size(), st.cdWidth, st.cdHeight, st.keepActual);
    Image1->setGeometry(24, 80, place.box.width(), place.box.height());
    // A picture larger than its box is stretched when painted, not scaled up front.
    const bool stretched = picture.size() != place.drawn;
    Image1->setPicture(std::move(picture), stretched);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(st.fmWidth - st.memoWidth - 29, 80, st.memoWidth, st.memoHeight);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The loaded text becomes the baseline that the change handler compares against.
    m_loaded = textForEditing(CardCatalogue::explanationText(state.baseDir, st.deckName, st.language, request.card,
                                                             request.reversed));
    Memo1->setPlainText(m_loaded);

    BitBtn1 = new QPushButton(t.caption(71), this);
    BitBtn1->setGeometry(st.fmWidth - 222, st.fmHeight - 70, 88, 28);
    BitBtn2 = new QPushButton(t.caption(5), this);
    BitBtn2->setGeometry(st.fmWidth - 126, st.fmHeight - 70, 88, 28);
    BitBtn2->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::Save);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Once set, the flag stays until a successful Save, even if the text is edited back to the
        // baseline.
        if (!m_modified && Memo1->toPlainText() != m_loaded) {
            m_modified = true;
            BitBtn2->setEnabled(true);
        }
    });
    centreOnScreen(this);
}

bool TForm4::Save()
{
    // The dialog opens with the choices remembered from the last save in this AppState.
    TForm13 where(m_state.saveWithCurrentDeck, m_state.saveAsDefaultMeaning, m_state.texts, this);
    if (where.exec() != QDialog::Accepted)
        return false;
    // The choices are stored before writing, so they persist even when the write then fails.
    m_state.saveWithCurrentDeck = where.withDeckBox->isChecked();
    m_state.saveAsDefaultMeaning = where.asDefaultBox->isChecked();
    const QString text = Memo1->toPlainText();
    const bool ok = saveCardText(m_state.baseDir, m_state.settings.deckName, m_state.settings.language,
                                 m_request.card, m_request.reversed, text, m_state.saveWithCurrentDeck,
                                 m_state.saveAsDefaultMeaning);
    if (!ok) {
        UserMessages::show(this, QStringLiteral("Could not write in a file."));
        return false;
    }
    // Only a successful write clears the flag and moves the baseline, so a failed save leaves the
    // view still modified.
    m_modified = false;
    m_loaded = text;
    BitBtn2->setEnabled(false);
    return true;
}

void TForm4::done(int result)
{
    // accept() and reject() both end in done(), so the Close button, Escape and the window's close
    // all ask here; the dialog closes whatever Save returns.
    if (m_modified && UserMessages::ask(this, m_state.texts.at(126), m_state.texts.at(127)))
        Save();
    QDialog::done(result);
}
