#pragma once

#include <QString>

#include <string>

namespace pelmora::engine {

// Why a picture file of a layout cannot be drawn; empty when it can. A PNG
// file's chunks are checked before it is decoded, so that a cut or damaged
// file is refused here rather than by the PNG library on the standard error.
std::string PictureFault(const QString& path);

} // namespace pelmora::engine
