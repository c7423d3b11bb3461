#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace pelmora::engine {

// A picture file of a layout, decoded; a null image when it cannot be
// drawn, with the reason in fault. A PNG file's chunks are checked before it
// is decoded, so that a cut or damaged file is refused here rather than by
// the PNG library on the standard error; a PNG is read as one, without
// asking every picture plugin whether it reads it.
QImage ReadLayoutPicture(const QString& path, std::string& fault);

} // namespace pelmora::engine
