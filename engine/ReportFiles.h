#pragma once

#include "engine/PreparedReport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace pelmora::engine {

// The files a report is written to get the permissions of any new file of
// the user: the umask narrows this mode.
inline constexpr mode_t NewFileMode = 0666;

// A PDF being written, one page per sheet, each page the size of its sheet;
// text stays text, fonts are embedded and pictures compressed. The
// application, as the program names itself, is the PDF's creator.
class PdfFile {
public:
    // Writes to device, which is open for writing; whether every write
    // reached it is the device's to tell after Finish.
    PdfFile(QIODevice* device, const PreparedReport& report);
    // False when the file could not be opened for writing.
    bool IsOpen() const { return open_; }
    void AddSheet(const Sheet& sheet);
    // Finishes the file; false when it could not be written.
    bool Finish();

private:
    QPdfWriter writer_;
    QPainter painter_;
    bool open_ = false;
    bool first_ = true;
};

// A sheet drawn on white at dpi dots per inch, the resolution recorded in
// the image.
QImage SheetImage(const Sheet& sheet, int dpi);

// The same picture with one byte per pixel when every pixel of it is a grey
// (red, green and blue equal); a null image otherwise.
QImage GreyPicture(const QImage& picture);

// Writes one PNG per sheet, named baseName-1.png, baseName-2.png ... in the
// folder, drawn at dpi dots per inch; a sheet that is all grey is written as
// an 8-bit grey picture. The sheets are drawn on the calling thread, and a
// few workers code them while the next ones are drawn. The files take their
// names only when all of them are written whole (replacing files or links of
// those names). Returns the files in sheet order; throws FileError naming a
// file that cannot be written, and leaves none of them then.
QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi);

} // namespace pelmora::engine
