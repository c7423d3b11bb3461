#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

namespace pelmora::engine {

// Why a picture file of a layout cannot be drawn; empty when it can. A PNG
// file's chunks are checked before it is decoded, so that a cut or damaged
// file is refused here rather than by the PNG library on the standard error.
std::string PictureFault(const QString& path);

// A picture read from its bytes; a PNG is read as one, without asking every
// picture plugin whether it reads it. A null image when it cannot be read,
// with the reason in why.
QImage ReadPicture(QByteArray bytes, QString* why = nullptr);

} // namespace pelmora::engine
