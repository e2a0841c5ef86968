#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The language pack's help pages in a window of the program, so help works on
// every machine, with or without a browser. Links between the pages are
// followed inside; links to the web open in the desktop's browser.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    HelpDialog(const QString &indexFile, const QString &caption, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }
    QPushButton *backButton() const { return m_backButton; }

private:
    QTextBrowser *m_browser;
    QPushButton *m_backButton;
    QPushButton *m_forwardButton;
};
