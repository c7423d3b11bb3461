#pragma once

#include <QRectF>

// The lengths of the engine: layouts and prepared sheets are measured in
// millimetres, font sizes and line widths in pixels at 96 dots per inch (as
// the printed forms were drawn), and the file formats that want it in
// points.

namespace pelmora::engine {

inline constexpr double MmPerInch = 25.4;
inline constexpr double PxPerInch = 96;
inline constexpr double PtPerInch = 72;

inline constexpr double PxPerMm = PxPerInch / MmPerInch;
inline constexpr double PtPerPx = PtPerInch / PxPerInch;

inline QRectF ToPx(const QRectF& mm)
{
    return QRectF(mm.x() * PxPerMm, mm.y() * PxPerMm, mm.width() * PxPerMm, mm.height() * PxPerMm);
}

} // namespace pelmora::engine
