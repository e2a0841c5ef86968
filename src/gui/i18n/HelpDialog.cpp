/*
 * Shows a set of help pages in a top-level window of their own, starting from a given index file.
 * HelpBrowser sends every local page and picture through FileIO with a size cap that depends on
 * the kind of resource, and leaves all other URLs to QTextBrowser. The back and forward buttons
 * start disabled and then follow the browser's history signals. Close rejects the dialog.
 */
#include "gui/i18n/HelpDialog.h"

#include "core/files/FileIO.h"
#include "gui/common/ChoiceList.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The pack's pages and pictures, each read only as a regular file of a sane
// size: a link to a FIFO or a device shows nothing rather than hang the window.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.isLocalFile()) {
            // Pictures get the picture cap. Everything else (pages, style sheets) gets the text
            // cap.
            const qint64 cap = type == QTextDocument::ImageResource ? FileIO::MaxPictureFileSize : FileIO::MaxTextFileSize;
            const QByteArray bytes = FileIO::readWholeFile(name.toLocalFile(), cap);
            // An empty file and a read that returns nothing look the same here: both give a null
            // variant, so the browser shows nothing for that resource.
            if (bytes.isEmpty())
                return {};
            // Pages are decoded as UTF-8 text. Pictures and other kinds go back as raw bytes for
            // the document to decode.
            if (type == QTextDocument::HtmlResource)
                return QString::fromUtf8(bytes);
            return bytes;
        }
        // Non-local URLs, such as Qt resources, keep the browser's own loading.
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

HelpDialog::HelpDialog(const QString &indexFile, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setWindowTitle(caption);
    resize(760, 640);
    m_browser = new HelpBrowser(this);
    // Links with other schemes go to the desktop. Links to local files still open in this browser.
    m_browser->setOpenExternalLinks(true);
    // The browser is a HelpBrowser before the first page is set, so the index page also goes
    // through the capped loader.
    m_browser->setSource(QUrl::fromLocalFile(indexFile));

    m_backButton = new QPushButton(QStringLiteral("<"), this);
    m_forwardButton = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton *b : {m_backButton, m_forwardButton}) {
        // Neither button takes Enter as the default button.
        b->setAutoDefault(false);
        // Both stay off until the browser reports history in that direction.
        b->setEnabled(false);
    }
    connect(m_backButton, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forwardButton, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_backButton, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forwardButton, &QWidget::setEnabled);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_backButton);
    bottom->addWidget(m_forwardButton);
    // The stretch keeps back and forward at the left and Close at the right.
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(bottom);
    centreOnScreen(this);
}
