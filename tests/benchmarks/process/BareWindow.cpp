// The yardstick of the start-up benchmark: a bare Qt window with a line
// edit and three buttons, as small as a window of its kind can be.

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    for (const char* caption : {"&Browse", "&Form", "&Acknowledgement"})
        layout->addWidget(new QPushButton(QString::fromLatin1(caption)));
    window.show();
    return app.exec();
}
