/*
 * Cuts a band at a height: each object is copied, moved up by that height and kept only if its top
 * does not lie above the cut. The new band's height is what was below the cut.
 */
#include "engine/LayoutModel.h"

#include <algorithm>
#include <type_traits>

namespace pelmora::engine {

Band LowerPart(const Band& band, double from)
{
    // Lets an object that sits on the cut, give or take rounding, stay: with from 20 and a box top
    // of 19.995, the top becomes -0.005, which is above -0.01, so the box is kept.
    constexpr double epsilon = 0.01;
    Band lower;
    lower.height = band.height - from;
    for (const LayoutObject& object : band.objects) {
        LayoutObject moved = object;
        const double top = std::visit(
            [&](auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, LineObject>) {
                    o.from.ry() -= from;
                    o.to.ry() -= from;
                    // A line's top is whichever of its two ends is higher up.
                    return std::min(o.from.y(), o.to.y());
                } else if constexpr (std::is_same_v<T, SubreportObject>) {
                    o.pos.ry() -= from;
                    return o.pos.y();
                } else {
                    o.box.translate(0, -from);
                    return o.box.top();
                }
            },
            moved);
        if (top > -epsilon) lower.objects.push_back(std::move(moved));
    }
    return lower;
}

} // namespace pelmora::engine
