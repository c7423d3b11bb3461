#pragma once

#include "engine/LayoutModel.h"

#include <QByteArray>
#include <QString>

namespace pelmora::engine::exports {

// How a cell shows its text: the font (the face that draws its typeface
// here, serif or sans serif for readers without it), the alignment, the
// sides of its frame as borders, and whether it is a whole number.
struct XlsxFormat {
    QByteArray face;
    bool serif = false;
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign align = HAlign::Left;
    Frame frame;
    bool number = false;
};

// libxlsxwriter: an Excel workbook written sheet by sheet (plugin "xlsx").
// The functions that write return 0, or the library's error, which
// errorText words.
struct XlsxPlugin {
    // A new workbook written to the path when closed; nullptr when it cannot
    // be made.
    void* (*open)(const char* path);
    void* (*addFormat)(void* book, const XlsxFormat& format);
    // A worksheet printed on one A4 page without grid lines.
    void* (*addSheet)(void* book, const QByteArray& name, bool landscape);
    int (*setColumn)(void* sheet, int column, unsigned pixels);
    int (*setRow)(void* sheet, int row, unsigned pixels);
    int (*merge)(void* sheet, int row, int firstColumn, int lastColumn, const QByteArray& text, void* format);
    int (*writeNumber)(void* sheet, int row, int column, double number, void* format);
    int (*writeText)(void* sheet, int row, int column, const QByteArray& text, void* format);
    // Writes and closes the workbook.
    int (*close)(void* book);
    QString (*errorText)(int error);
};

} // namespace pelmora::engine::exports
