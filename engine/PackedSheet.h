#pragma once

#include "engine/PreparedReport.h"

#include <QByteArray>
#include <QImage>

#include <vector>

namespace pelmora::engine {

// A finished sheet kept small while it waits to be handed on: its items
// written out byte for byte and compressed, a few hundred bytes for what
// takes kilobytes as items. Unpacked, every item is what it was, to the
// last bit of each position, and in its place.
class PackedSheet {
public:
    explicit PackedSheet(const Sheet& sheet);
    Sheet Unpack() const;

private:
    QSizeF paper_;
    QByteArray bytes_;
    std::vector<QImage> pictures_; // shared with the sheet's, not copied
};

} // namespace pelmora::engine
