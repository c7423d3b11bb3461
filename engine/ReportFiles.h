#pragma once

#include "engine/PreparedReport.h"
#include "files/AtomicFile.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pelmora::engine {

// The files a report is written to get the permissions of any new file of
// the user: the umask narrows this mode.
inline constexpr mode_t NewFileMode = 0666;

// A PDF being written, one page per sheet, each page the size of its sheet;
// text stays text, fonts are embedded and pictures compressed. The
// application, as the program names itself, is the PDF's creator.
class PdfFile {
public:
    // Writes to device, which is open for writing, the PDF of a report of
    // that name; whether every write reached it is the device's to tell
    // after Finish.
    PdfFile(QIODevice* device, const QString& title);
    // Adds the sheet's page; false when the file could not be opened for
    // writing.
    bool AddSheet(const Sheet& sheet);
    // Finishes the file; false when it could not be written.
    bool Finish();

private:
    bool Begin();

    QPdfWriter writer_;
    QPainter painter_;
    std::optional<bool> open_; // once begun
};

// A sheet drawn on white at dpi dots per inch, the resolution recorded in
// the image.
QImage SheetImage(const Sheet& sheet, int dpi);

// The same picture with one byte per pixel when every pixel of it is a grey
// (red, green and blue equal); a null image otherwise.
QImage GreyPicture(const QImage& picture);

// One PNG per sheet, named baseName-1.png, baseName-2.png ... in the
// folder, drawn at dpi dots per inch, for sheets as they come; a sheet that
// is all grey is written as an 8-bit grey picture. The sheets are drawn on
// the calling thread, and a few workers code them while the next ones are
// drawn. The files take their names only when all of them are written whole
// (replacing files or links of those names). Add and Commit throw FileError
// naming a file that cannot be written; then, or when the files are not
// committed, none of them is left.
class PngFiles {
public:
    PngFiles(QString folder, QString baseName, int dpi);
    ~PngFiles();
    PngFiles(const PngFiles&) = delete;
    PngFiles& operator=(const PngFiles&) = delete;

    void Add(const Sheet& sheet);
    // Returns the files in sheet order.
    QStringList Commit();

private:
    void Collect();

    QString folder_;
    QString baseName_;
    int dpi_;
    QStringList paths_;
    std::vector<std::unique_ptr<AtomicFile>> files_;
    // The sheets being coded, by their number; a failure reaches the caller
    // from the sheet's get().
    std::deque<std::pair<std::size_t, std::future<std::unique_ptr<AtomicFile>>>> coding_;
};

// Writes the PNGs of every sheet of a report (PngFiles).
QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi);

} // namespace pelmora::engine
