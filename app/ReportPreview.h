#pragma once

#include "store/DataFileStore.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace pelmora {

using ErrorBox = std::function<void(QWidget* parent, const QString& text)>;

// The error box of a report whose preparation stopped.
void ShowPreparationError(QWidget* parent, const QString& text);

// Shows each chosen report in the modal preview, prepared from the layouts in
// layoutsFolder; the page setup prepares it again from the data it was first
// prepared from. The exports are first offered in the folder of the return
// that returnFile names, under the form, PAN and assessment year of the
// return. When the preparation stops with an error, the error box shows it
// under "The following error(s) have occured:" and the request ends there;
// the window goes on.
ReportShower PreviewShower(std::function<QWidget*()> parent, std::function<std::string()> returnFile,
                           QString layoutsFolder, ErrorBox errorBox = ShowPreparationError);

} // namespace pelmora
