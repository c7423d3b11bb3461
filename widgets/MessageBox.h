#pragma once

#include <QMessageBox>
#include <QString>

namespace pelmora::widgets {

// Shows a message box with an OK button and waits for it. The text is shown
// as it stands: a file name or value such as "<b>1</b>" is never taken for
// markup.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

} // namespace pelmora::widgets
