#pragma once

#include "engine/PreparedReport.h"
#include "engine/export/ReportWalker.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>

namespace pelmora::engine::exports {

class OutputFiles;

enum class Format { Pdf, Html, Xlsx, ExcelXml, Rtf, Bmp, Jpeg, Tiff, Gif, Text, Csv, MatrixText, Ods, Odt };

// The resolutions offered for the picture formats; the first is the default.
inline constexpr std::array<int, 3> PictureResolutions = {96, 150, 300};

struct ExportOptions {
    int dotsPerInch = PictureResolutions[0]; // of the picture formats
};

// One export of a report to a chosen file name.
struct ExportJob {
    const PreparedReport& report;
    const QString& path;
    const ExportOptions& options;
    const Progress& progress;
    OutputFiles& files;
};

using Writer = void (*)(const ExportJob& job);

struct FormatEntry {
    Format format;
    std::string_view caption;    // in the Export menu
    std::string_view suffix;     // of the file name
    std::string_view fileFilter; // of the file dialog
    std::string_view mediaType;  // of a mail attachment
    bool picturePerSheet;        // asks for a resolution
    bool opensAfterExport;       // the file is shown in its program afterwards
    Writer write;
    // Follows the report's name in the file name the export proposes, where
    // the name alone would not say what the file holds.
    std::string_view nameEnding = {};
};

std::span<const FormatEntry> Formats();
const FormatEntry& EntryOf(Format format);

// A text of a format's entry (its caption, suffix or file filter) as Qt text.
inline QString EntryText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The name of a file of the format for a report of the given name: the
// name, the format's name ending and its extension ("ITR1 table.xml").
inline QString FileNameOf(const QString& name, const FormatEntry& entry)
{
    return name + EntryText(entry.nameEnding) + QLatin1Char('.') + EntryText(entry.suffix);
}

// Writes the whole report in a format under path; formats that write a
// picture per sheet or pictures beside a page write further files beside
// it. Files appear under their names only when all of them are written, and
// replace older files without asking. Returns the files written; throws
// ExportError with the reason when the export fails.
QStringList ExportReport(const PreparedReport& report, Format format, const QString& path,
                         const ExportOptions& options = {}, const Progress& progress = {});

} // namespace pelmora::engine::exports
