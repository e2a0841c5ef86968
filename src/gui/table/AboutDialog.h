#pragma once

#include <QDialog>

// A borderless black window with a picture and the product name; any click or Esc closes it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
