#pragma once

#include "session/ReturnSession.h"

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QApplication;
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
class TFormPelmora : public QWidget {
    Q_OBJECT
public:
    TFormPelmora(StoreSettings settings, WindowDialogs dialogs = StandardDialogs(), QWidget* parent = nullptr);

    const ReturnSession& Session() const { return Session_; }
    QLineEdit* EditXmlPath() const { return EditXmlPath_; }
    QPushButton* BtnOpen() const { return btnOpen_; }
    QPushButton* BtnForm() const { return btnForm_; }
    QPushButton* BtnAck() const { return btnAck_; }

private:
    void btnOpenClick();
    void btnFormClick();
    void btnAckClick();
    void RunRequest(std::string (ReturnSession::*request)());
    void RunCommand(const std::function<void()>& command);
    void ShowPathField();

    ReturnSession Session_;
    WindowDialogs Dialogs_;
    QLineEdit* EditXmlPath_ = nullptr;
    QPushButton* btnOpen_ = nullptr;
    QPushButton* btnForm_ = nullptr;
    QPushButton* btnAck_ = nullptr;
};

// The window's button glyphs by their number in the image list.
QIcon ImageListMain(int index);

// The program's stored skin, a style sheet for the whole application, its
// typefaces named by the faces that draw them here.
QString SkinStyleSheet();

// Puts the skin on the whole application, its font as the application's
// font too: a control laid out before the skin reaches it (the path field)
// then needs no other font.
void ApplySkin(QApplication& application);

} // namespace pelmora
