/*
 * Asks where an edited card explanation is saved, through two check boxes that start from the
 * caller's choices. OK accepts, and closing the window rejects, which TForm4::Save takes as saving
 * nothing; the caller reads the boxes after exec.
 */
#include "TForm13.h"

#include "i18n/InterfaceTexts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TForm13::TForm13(bool withDeck, bool asDefault, const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.caption(5));
    auto *layout = new QVBoxLayout(this);
    withDeckBox = new QCheckBox(texts.caption(72), this);
    asDefaultBox = new QCheckBox(texts.caption(73), this);
    withDeckBox->setChecked(withDeck);
    asDefaultBox->setChecked(asDefault);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    layout->addWidget(withDeckBox);
    layout->addWidget(asDefaultBox);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
