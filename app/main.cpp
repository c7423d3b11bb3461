#include "app/MainForm.h"
#include "engine/FontMap.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    pelmora::engine::InstallFontSubstitutions();

    QFile skin(QStringLiteral(":/iMetal.qss"));
    if (skin.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(skin.readAll()));

    pelmora::StoreSettings settings{QDir(QApplication::applicationDirPath()).absolutePath().toStdString() + "/", {}};
    pelmora::TFormPelmora window(settings);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
