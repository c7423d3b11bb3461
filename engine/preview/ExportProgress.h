#pragma once

#include <QProgressDialog>

namespace pelmora::engine::preview {

// The box that follows an export sheet by sheet, with a Cancel button over
// the window it stands on. It is as wide as its title needs, and on screen
// and painted from the moment it is made: the work that follows holds the
// window's thread, and a dialog closed just before must not stay in view
// meanwhile.
class ExportProgress : public QProgressDialog {
public:
    ExportProgress(const QString& title, int sheetCount, QWidget* parent);
};

} // namespace pelmora::engine::preview
