#include "app/ReportPreview.h"

#include "engine/Expressions.h"
#include "engine/LayoutReader.h"
#include "engine/preview/PreviewWindow.h"
#include "reports/ReportPreparation.h"

#include <QMessageBox>

#include <memory>

namespace pelmora {

void ShowPreparationError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelmora"), text, QMessageBox::Ok, parent);
    box.exec();
}

ReportShower PreviewShower(std::function<QWidget*()> parent, QString layoutsFolder, ErrorBox errorBox)
{
    return [parent = std::move(parent), folder = std::move(layoutsFolder),
            errorBox = std::move(errorBox)](const ReportChoice& choice) {
        QWidget* owner = parent();
        std::shared_ptr<reports::ChosenReport> chosen;
        reports::PreparedChoice prepared;
        try {
            chosen = std::make_shared<reports::ChosenReport>(choice, folder);
            prepared = chosen->Prepare();
        } catch (const engine::PreparationError& error) {
            errorBox(owner, engine::PreparationErrorText(error.what()));
            return;
        } catch (const engine::LayoutError& error) {
            errorBox(owner, engine::PreparationErrorText(error.what()));
            return;
        }
        engine::preview::ShowPreview(
            std::move(prepared.report), prepared.preview,
            [chosen](const engine::PageSetup& setup) { return chosen->Prepare(setup).report; },
            owner);
    };
}

} // namespace pelmora
