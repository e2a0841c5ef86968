/*
 * Declares PrintChoice, the values the print settings dialog hands back, and the dialog itself,
 * whose accessors give direct access to each of its widgets.
 */
#pragma once

#include "core/settings/Settings.h"

#include <QDialog>

class InterfaceTexts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// What the print settings dialog hands back on OK; the table applies it.
struct PrintChoice {
    // These defaults matter only for fields that choice() does not set; it sets every field except
    // format, which it leaves when no format button is checked.
    PrintFormat format = PrintFormat::WordProcessor;
    bool spreadView = true;
    bool schematic = false;
    bool bigCards = false;
    bool explanations = true;
    QString note;
};

// "Print settings": the output, what it holds, and the HTML page's note.
class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PrintSettingsDialog(const Settings &settings, const QString &note, const InterfaceTexts &texts,
                        QWidget *parent = nullptr);

    PrintChoice choice() const;

    QRadioButton *formatButton(PrintFormat format) const;
    QCheckBox *spreadViewBox() const { return m_spreadViewBox; }
    QGroupBox *viewGroup() const { return m_viewGroup; }
    QRadioButton *schematicButton() const { return m_schematicButton; }
    QRadioButton *smallCardsButton() const { return m_smallCardsButton; }
    QCheckBox *bigCardsBox() const { return m_bigCardsBox; }
    QCheckBox *explanationsBox() const { return m_explanationsBox; }
    QLabel *noteLabel() const { return m_noteLabel; }
    QPlainTextEdit *noteEdit() const { return m_noteEdit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateEnabled();

    // One button per format, indexed by the format's integer value; the constructor, formatButton
    // and choice() all rely on that.
    QRadioButton *m_formatButtons[PrintFormatCount];
    QCheckBox *m_spreadViewBox;
    QGroupBox *m_viewGroup;
    QRadioButton *m_schematicButton;
    QRadioButton *m_smallCardsButton;
    QCheckBox *m_bigCardsBox;
    QCheckBox *m_explanationsBox;
    QLabel *m_noteLabel;
    QPlainTextEdit *m_noteEdit;
};
