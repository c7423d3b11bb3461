#include "engine/export/plugins/XlsxPlugin.h"

#include "engine/export/Plugin.h"

#include <xlsxwriter.h>

namespace pelmora::engine::exports {

namespace {

constexpr uint8_t A4Paper = 9;

uint8_t Alignment(HAlign align)
{
    switch (align) {
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::Justify: return LXW_ALIGN_JUSTIFY;
    default: return LXW_ALIGN_LEFT;
    }
}

void* Open(const char* path) { return workbook_new(path); }

void* AddFormat(void* book, const XlsxFormat& style)
{
    lxw_format* format = workbook_add_format(static_cast<lxw_workbook*>(book));
    format_set_font_name(format, style.face.constData());
    format_set_font_family(format, style.serif ? 1 : 2);
    format_set_font_size(format, style.points);
    if (style.bold) format_set_bold(format);
    if (style.italic) format_set_italic(format);
    if (style.underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    format_set_align(format, Alignment(style.align));
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (style.frame.left) format_set_left(format, LXW_BORDER_THIN);
    if (style.frame.top) format_set_top(format, LXW_BORDER_THIN);
    if (style.frame.right) format_set_right(format, LXW_BORDER_THIN);
    if (style.frame.bottom) format_set_bottom(format, LXW_BORDER_THIN);
    if (style.number) format_set_num_format(format, "0");
    return format;
}

void* AddSheet(void* book, const QByteArray& name, bool landscape)
{
    lxw_worksheet* ws = workbook_add_worksheet(static_cast<lxw_workbook*>(book), name.constData());
    worksheet_set_paper(ws, A4Paper);
    if (landscape) worksheet_set_landscape(ws);
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    // Each sheet of the report prints on one page.
    worksheet_fit_to_pages(ws, 1, 1);
    return ws;
}

lxw_worksheet* Sheet(void* sheet) { return static_cast<lxw_worksheet*>(sheet); }
lxw_format* Format(void* format) { return static_cast<lxw_format*>(format); }

int SetColumn(void* sheet, int column, unsigned pixels)
{
    return worksheet_set_column_pixels(Sheet(sheet), lxw_col_t(column), lxw_col_t(column), pixels, nullptr);
}

int SetRow(void* sheet, int row, unsigned pixels)
{
    return worksheet_set_row_pixels(Sheet(sheet), lxw_row_t(row), pixels, nullptr);
}

int Merge(void* sheet, int row, int firstColumn, int lastColumn, const QByteArray& text, void* format)
{
    return worksheet_merge_range(Sheet(sheet), lxw_row_t(row), lxw_col_t(firstColumn), lxw_row_t(row),
                                 lxw_col_t(lastColumn), text.constData(), Format(format));
}

int WriteNumber(void* sheet, int row, int column, double number, void* format)
{
    return worksheet_write_number(Sheet(sheet), lxw_row_t(row), lxw_col_t(column), number, Format(format));
}

int WriteText(void* sheet, int row, int column, const QByteArray& text, void* format)
{
    return worksheet_write_string(Sheet(sheet), lxw_row_t(row), lxw_col_t(column), text.constData(), Format(format));
}

int Close(void* book) { return workbook_close(static_cast<lxw_workbook*>(book)); }

QString ErrorText(int error) { return QString::fromUtf8(lxw_strerror(lxw_error(error))); }

constexpr XlsxPlugin Table{Open, AddFormat, AddSheet, SetColumn, SetRow, Merge, WriteNumber, WriteText, Close, ErrorText};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)
