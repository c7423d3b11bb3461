#pragma once

#include "store/TIniControlUnit.h"

#include <QString>

#include <functional>

class QWidget;

namespace pelmora {

using ErrorBox = std::function<void(QWidget* parent, const QString& text)>;

// The error box of a report whose preparation stopped.
void ShowPreparationError(QWidget* parent, const QString& text);

// Shows each chosen report in the modal preview, prepared from the layouts in
// layoutsFolder; the page setup prepares it again from the data it was first
// prepared from. When the preparation stops with an error, the error box
// shows it under "The following error(s) have occured:" and the request ends
// there; the window goes on.
ReportShower PreviewShower(std::function<QWidget*()> parent, QString layoutsFolder, ErrorBox errorBox = ShowPreparationError);

} // namespace pelmora
