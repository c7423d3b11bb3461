// Linked into a window program, ends it once its first window has painted:
// the time from start to the first painted window, for the start-up
// benchmark.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // The window's children paint in the same pass; the program
            // ends after it.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

void WatchForFirstPaint() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
