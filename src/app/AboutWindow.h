#pragma once

#include <QDialog>

// A borderless black window with a picture and the product name; any click or Esc closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
