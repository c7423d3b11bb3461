#include "app/DesktopStart.h"
#include "app/MainWindow.h"
#include "app/ReportPreview.h"
#include "base/Branding.h"
#include "engine/FontMap.h"
#include "files/PendingFiles.h"
#include "reports/ReportPreparation.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <memory>

int main(int argc, char* argv[])
{
    // An export ended by SIGTERM, SIGINT or SIGHUP leaves no temporary file,
    // and one past the limit of a file's size fails with its reason.
    pelmora::RemoveTemporaryFilesOnTermination();
    const std::unique_ptr<QApplication> app = pelmora::StartOnDesktop(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(pelmora::ProgramName));
    pelmora::engine::InstallFontSubstitutions();

    pelmora::ApplySkin(*app);

    pelmora::MainWindow* shownFrom = nullptr;
    pelmora::SessionSettings settings{
        QDir(QApplication::applicationDirPath()).absolutePath().toStdString() + "/",
        pelmora::PreviewShower([&shownFrom] { return static_cast<QWidget*>(shownFrom); },
                               [&shownFrom] { return shownFrom->Session().PathField(); },
                               pelmora::reports::LayoutsFolder())};
    pelmora::MainWindow window(settings);
    shownFrom = &window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app->exec();
}
