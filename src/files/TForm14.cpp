/*
 * Builds a modal message whose bold maroon label joins interface texts 106 and 107 with a space,
 * above a default OK button that accepts the dialog.
 */
#include "TForm14.h"

#include "app/ChoiceList.h"
#include "i18n/InterfaceTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm14::TForm14(const InterfaceTexts &texts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sorvel"));
    setFixedWidth(360);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(texts.at(106) + QLatin1Char(' ') + texts.at(107), this);
    Label1->setWordWrap(true);
    QPalette maroon = Label1->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(maroon);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    layout->addWidget(Label1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The width is fixed at 360, so adjustSize grows only the height to fit the wrapped label. It
    // runs before centring so that the final size is what gets centred.
    adjustSize();
    centreOnScreen(this);
}
