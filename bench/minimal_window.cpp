// The smallest full-screen Qt window that paints once and quits.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(17, 85, 17));
        if (!m_done) {
            m_done = true;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }

private:
    bool m_done = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window w;
    w.setGeometry(QGuiApplication::primaryScreen()->geometry());
    w.show();
    return app.exec();
}
