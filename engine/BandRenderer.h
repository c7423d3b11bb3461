#pragma once

#include "engine/Expressions.h"
#include "engine/LayoutModel.h"
#include "engine/PreparedReport.h"

#include <QSet>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pelmora::engine {

// One printed pass of a band: its items with positions relative to the
// band's top left corner, and its height once growing texts have grown.
struct RenderedBand {
    std::vector<PreparedItem> items;
    std::vector<std::size_t> pageNumberItems; // texts that show [PAGE#] or [TOTALPAGES#]
    // The texts that head a schedule: each one's item and the schedule's name.
    std::vector<std::pair<std::size_t, std::string>> headings;
    double height = 0;
};

// What the bands of one preparation share: one copy of each text they
// print, and the kept looks of their texts.
class BandCache {
public:
    // The copy kept of a text equal to this one: a text met again (a label
    // on every row, a value repeated) shares its characters.
    QString Shared(const QString& text);
    // The kept look of each text object of a band (nullptr for its other
    // objects), found the first time the band prints: the objects stay in
    // place while the cache lasts, as those of a layout do, their looks
    // unchanged until Forget.
    const std::vector<const TextLook*>& Looks(const std::vector<LayoutObject>& objects);
    // Forgets the looks of a band whose texts have changed their looks.
    void Forget(const std::vector<LayoutObject>& objects);

private:
    QSet<QString> texts_;
    std::unordered_map<const std::vector<LayoutObject>*, std::vector<const TextLook*>> looks_;
};

// Fetches the band's values and lays its objects out, each text set in its
// box. A growing text makes its box and the band taller, and so does a text
// that its box cannot hold even at the smallest size: objects below it move
// down by as much, and the framed texts, rectangles and rules beside it that
// reach down to its foot, or to the band's, stretch with it.
RenderedBand RenderBand(const std::vector<LayoutObject>& objects, double height, const ValueLookup& lookup,
                        BandCache& cache);

} // namespace pelmora::engine
