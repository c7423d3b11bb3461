#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

namespace pelmora::engine::preview {

// Makes a small dialog wide enough for the window manager to show its whole
// title beside the frame's buttons.
void GiveRoomForTitle(QDialog& dialog);

// A dialog that offers items to choose from, with room for its title; the
// chosen item, or nullopt when cancelled.
std::optional<QString> ChooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                                  int current);

} // namespace pelmora::engine::preview
