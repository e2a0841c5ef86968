// The smallest full-screen Qt window an application would show: a menu bar with
// one menu over a coloured area. It paints once and quits. The menu matters:
// the first text on screen sets up the font database, which every window with
// words pays for.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

class Area : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(17, 85, 17));
        if (!m_done && !qApp->arguments().contains(QStringLiteral("--stay"))) {
            m_done = true;
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("painted at %lld us\n", now.tv_sec * 1000000LL + now.tv_nsec / 1000);
            std::fflush(stdout);
            QTimer::singleShot(0, window(), &QWidget::close);
        }
    }

private:
    bool m_done = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    w.setCentralWidget(new Area);
    w.setGeometry(QGuiApplication::primaryScreen()->geometry());
    w.show();
    return app.exec();
}
