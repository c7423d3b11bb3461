#pragma once

#include "engine/PreparedReport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>


namespace pelmora::engine {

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

// Writes the sheets as one PDF of that many pages, whole or not at all.
// Returns false when the file cannot be written.
bool WritePdf(const PreparedReport& report, const QString& path);

// A sheet drawn on white at dpi dots per inch, the resolution recorded in
// the image.
QImage SheetImage(const Sheet& sheet, int dpi);

// Writes one PNG per sheet, named baseName-1.png, baseName-2.png ... in the
// folder, drawn at dpi dots per inch. Returns the files written, or an empty
// list when one could not be written.
QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi);

} // namespace pelmora::engine
