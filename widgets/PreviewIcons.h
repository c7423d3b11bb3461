#pragma once

#include <QIcon>
#include <QString>

namespace pelmora::widgets {

// The preview's toolbar pictures by name: "print", "pdf", "export",
// "page-setup", "whole-page", "page-width", "zoom-in", "zoom-out", "find".
// The main window's Form and Acknowledgement buttons show "print" too.
QIcon PreviewIcon(const QString& name);

} // namespace pelmora::widgets
