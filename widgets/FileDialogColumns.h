#pragma once

class QFileDialog;

namespace pelmora::widgets {

// Sizes a file dialog of the program's own to show the names, sizes, types
// and dates of a folder's files side by side, as far as the screen allows:
// the names take the room the other columns leave.
void ShowFileColumns(QFileDialog& dialog);

} // namespace pelmora::widgets
