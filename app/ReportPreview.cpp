#include "app/ReportPreview.h"

#include "base/Branding.h"
#include "engine/Errors.h"
#include "engine/preview/PreviewWindow.h"
#include "files/ShownText.h"
#include "reports/ReportPreparation.h"
#include "widgets/BusyCursor.h"
#include "widgets/MessageBox.h"

#include <QFileInfo>

#include <memory>

namespace pelmora {

void ShowPreparationError(QWidget* parent, const QString& text)
{
    widgets::ShowMessageBox(parent, QMessageBox::Critical, QString::fromLatin1(ProgramName), text);
}

ReportShower PreviewShower(std::function<QWidget*()> parent, std::function<std::string()> returnFile,
                           QString layoutsFolder, ErrorBox errorBox)
{
    return [parent = std::move(parent), returnFile = std::move(returnFile), folder = std::move(layoutsFolder),
            errorBox = std::move(errorBox)](const ReportChoice& choice) {
        QWidget* owner = parent();
        std::shared_ptr<reports::ChosenReport> chosen;
        reports::PreparedChoice prepared;
        QString failure;
        try {
            chosen = std::make_shared<reports::ChosenReport>(choice, folder);
            prepared = chosen->Prepare();
        } catch (const engine::ReportError& error) {
            failure = engine::ReportErrorText(error);
        }
        // The error box and the preview wait for the user: the ordinary
        // cursor, even inside a busy request.
        const widgets::CursorAtRest atRest;
        if (!failure.isEmpty()) {
            errorBox(owner, QString::fromStdString(ShownText(failure.toStdString())));
            return;
        }
        const QString printed = QString::fromStdString(returnFile());
        engine::preview::ShowPreview(
            std::move(prepared.report), prepared.preview,
            [chosen](const engine::PageSetup& setup) { return chosen->Prepare(setup).report; },
            {printed.isEmpty() ? QString() : QFileInfo(printed).absolutePath(), chosen->ExportName()}, owner);
    };
}

} // namespace pelmora
