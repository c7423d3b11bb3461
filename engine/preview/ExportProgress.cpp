#include "engine/preview/ExportProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace pelmora::engine::preview {

namespace {

// How long a box waits at most for the desktop to put it on screen, and
// between its looks.
constexpr int ShowWaitMs = 1000;
constexpr int LookEveryMs = 10;
// The title bar's icon and buttons, each as wide as the bar is high.
constexpr int TitleBarButtons = 4;

// The width a window needs to show its title whole: the title in the bold
// face desktops draw titles in, beside the title bar's icon and buttons.
int TitleWidth(const QWidget& window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleBarButtons * barHeight;
}

// Shows the window and serves the desktop until the window is on screen, so
// that what the dialogs closed before it uncovered is painted again; then
// paints the window, and serves what waits to be painted once more.
void ShowPainted(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && !waited.hasExpired(ShowWaitMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(LookEveryMs);
    }
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ExportProgress::ExportProgress(const QString& title, int sheetCount, QWidget* parent)
    : QProgressDialog(QStringLiteral("Exporting..."), QStringLiteral("Cancel"), 0, sheetCount, parent)
{
    setObjectName(QStringLiteral("exportProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    // Counted as shown from the first step on: each step then serves it.
    setMinimumDuration(0);
    setValue(0);
    resize(std::max(sizeHint().width(), TitleWidth(*this)), sizeHint().height());
    ShowPainted(*this);
}

} // namespace pelmora::engine::preview
