#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace pelmora::engine::preview {

// A small dialog that offers items in a drop-down list to choose one
// from, wide enough for the window manager to show its whole title; the
// chosen item, or nullopt when it is cancelled.
std::optional<QString> ChooseFromList(QWidget* parent, const QString& title, const QString& label,
                                      const QStringList& items, int current);

} // namespace pelmora::engine::preview
