#pragma once

#include "engine/export/ExportFormats.h"

// The writer of each export format, one file each.

namespace pelmora::engine::exports {

void WritePdfExport(const ExportJob& job);
void WriteHtmlExport(const ExportJob& job);
void WriteXlsxExport(const ExportJob& job);
void WriteExcelXmlExport(const ExportJob& job);
void WriteRtfExport(const ExportJob& job);
void WriteBmpExport(const ExportJob& job);
void WriteJpegExport(const ExportJob& job);
void WriteTiffExport(const ExportJob& job);
void WriteGifExport(const ExportJob& job);
void WriteTextExport(const ExportJob& job);
void WriteCsvExport(const ExportJob& job);
void WriteMatrixTextExport(const ExportJob& job);
void WriteOdsExport(const ExportJob& job);
void WriteOdtExport(const ExportJob& job);

} // namespace pelmora::engine::exports
