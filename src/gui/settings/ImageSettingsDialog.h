#pragma once

#include "core/settings/Settings.h"

#include <QDialog>

class InterfaceTexts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResizablePanel;

// "Image settings": a live model of the card view. The preview rectangle is
// the picture's box, the dialog's own size the card view's, the resizable text
// field its explanation's. Save writes them into the settings; Cancel, the
// close box and Esc change nothing.
class ImageSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ImageSettingsDialog(Settings &settings, const InterfaceTexts &texts, QWidget *parent = nullptr);

    // Apply: the typed width and height become the preview's size.
    bool apply();
    void save();

    QLineEdit *widthEdit() const { return m_widthEdit; }
    QLineEdit *heightEdit() const { return m_heightEdit; }
    QWidget *preview() const { return m_preview; }
    ResizablePanel *textField() const { return m_textField; }
    QCheckBox *doNotReverseBox() const { return m_doNotReverse; }
    QCheckBox *doNotEnlargeBox() const { return m_doNotEnlarge; }
    QPushButton *applyButton() const { return m_applyButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeTextField();

    Settings &m_settings;
    const InterfaceTexts &m_texts;
    QLineEdit *m_widthEdit;
    QLineEdit *m_heightEdit;
    QWidget *m_preview;
    ResizablePanel *m_textField;
    QCheckBox *m_doNotReverse;
    QCheckBox *m_doNotEnlarge;
    QPushButton *m_applyButton;
    QPushButton *m_saveButton;
    QPushButton *m_cancelButton;
};
