#include "widgets/FileDialogColumns.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace pelmora::widgets {

namespace {

// The dialog's size in average characters and lines of its font.
constexpr int WidthInCharacters = 110;
constexpr int HeightInLines = 30;
// The share of the screen it takes at most.
constexpr double ScreenShare = 0.9;

} // namespace

void ShowFileColumns(QFileDialog& dialog)
{
    const QFontMetrics metrics(dialog.font());
    const QSize wanted(metrics.averageCharWidth() * WidthInCharacters, metrics.lineSpacing() * HeightInLines);
    dialog.resize(wanted.boundedTo(dialog.screen()->availableSize() * ScreenShare));
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files) return;
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace pelmora::widgets
