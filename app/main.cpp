#include "app/MainWindow.h"
#include "app/ReportPreview.h"
#include "engine/FontMap.h"
#include "files/PendingFiles.h"
#include "reports/ReportPreparation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>

int main(int argc, char* argv[])
{
    // An export ended by SIGTERM, SIGINT or SIGHUP leaves no temporary file.
    pelmora::RemoveTemporaryFilesOnTermination();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    pelmora::engine::InstallFontSubstitutions();

    QFile skin(QStringLiteral(":/iMetal.qss"));
    if (skin.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(skin.readAll()));

    pelmora::MainWindow* shownFrom = nullptr;
    pelmora::StoreSettings settings{
        QDir(QApplication::applicationDirPath()).absolutePath().toStdString() + "/",
        pelmora::PreviewShower([&shownFrom] { return static_cast<QWidget*>(shownFrom); },
                               [&shownFrom] { return shownFrom->Session().PathField(); },
                               pelmora::reports::LayoutsFolder())};
    pelmora::MainWindow window(settings);
    shownFrom = &window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
