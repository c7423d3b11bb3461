#pragma once

#include "session/ReturnSession.h"

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

// The dialogs the window opens; tests replace them.
struct WindowDialogs {
    // The open dialog: the chosen file, or nullopt when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& startFile)> chooseFile;
    std::function<void(QWidget* parent, const QString& text)> warn;
    std::function<void(QWidget* parent, const QString& text)> showError;
};

WindowDialogs StandardDialogs();

// The text of the error box: a full stop is added when the message ends in a
// character that sorts after ".".
QString ErrorBoxText(const QString& message);

// The program's one window: pick a return, print its form or its
// acknowledgement.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(StoreSettings settings, WindowDialogs dialogs = StandardDialogs(), QWidget* parent = nullptr);

    const ReturnSession& Session() const { return session_; }
    QLineEdit* PathEdit() const { return pathEdit_; }
    QPushButton* BrowseButton() const { return browseButton_; }
    QPushButton* FormButton() const { return formButton_; }
    QPushButton* AcknowledgementButton() const { return acknowledgementButton_; }

private:
    void Browse();
    void PrintForm();
    void PrintAcknowledgement();
    void RunRequest(std::string (ReturnSession::*request)());
    void RunCommand(const std::function<void()>& command);
    void ShowPathField();

    ReturnSession session_;
    WindowDialogs dialogs_;
    QLineEdit* pathEdit_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QPushButton* formButton_ = nullptr;
    QPushButton* acknowledgementButton_ = nullptr;
};

// The window's button glyphs by their number in the image list.
QIcon ImageListMain(int index);

} // namespace pelmora
