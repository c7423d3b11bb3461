#pragma once

#include <QIcon>
#include <QString>

namespace pelmora::engine::preview {

// The preview's own toolbar pictures by name: "print", "pdf", "export",
// "page-setup", "whole-page", "page-width", "zoom-in", "zoom-out", "find".
QIcon PreviewIcon(const QString& name);

} // namespace pelmora::engine::preview
