#include "engine/preview/ChoiceDialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora::engine::preview {

namespace {

// Window managers set titles larger than the dialog's text and put an icon
// and buttons beside them.
constexpr double TitleFontGrowth = 1.3;
constexpr int FrameRoom = 130;

// Makes a small dialog wide enough for the window manager to show its whole
// title beside the frame's buttons.
void GiveRoomForTitle(QDialog& dialog)
{
    QFont font = dialog.font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(dialog.windowTitle());
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), int(title * TitleFontGrowth) + FrameRoom));
}

} // namespace

std::optional<QString> ChooseFromList(QWidget* parent, const QString& title, const QString& label,
                                      const QStringList& items, int current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* choices = new QComboBox(&dialog);
    choices->addItems(items);
    choices->setCurrentIndex(current);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    layout->addWidget(choices);
    layout->addWidget(buttons);
    GiveRoomForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return choices->currentText();
}

} // namespace pelmora::engine::preview
