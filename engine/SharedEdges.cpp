#include "engine/SharedEdges.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace pelmora::engine {

namespace {

constexpr double Tolerance = 0.25; // millimetres

// A rule across (y fixed) or down (x fixed).
struct Rule {
    bool across;
    double at;
    double from;
    double to;
    double width;
    std::size_t item;
    int side; // of a text's frame: 0 left, 1 top, 2 right, 3 bottom; -1 for a line or rectangle
    bool removable;
};

bool Covers(const Rule& a, const Rule& b)
{
    return a.across == b.across && std::abs(a.at - b.at) <= Tolerance && a.from <= b.from + Tolerance
           && a.to >= b.to - Tolerance;
}

void Add(std::vector<Rule>& rules, QPointF from, QPointF to, double width, std::size_t item, int side,
         bool removable)
{
    if (std::abs(from.y() - to.y()) < 1e-9)
        rules.push_back({true, from.y(), std::min(from.x(), to.x()), std::max(from.x(), to.x()), width, item, side,
                         removable});
    else if (std::abs(from.x() - to.x()) < 1e-9)
        rules.push_back({false, from.x(), std::min(from.y(), to.y()), std::max(from.y(), to.y()), width, item, side,
                         removable});
}

std::vector<Rule> RulesOf(const Sheet& sheet)
{
    std::vector<Rule> rules;
    for (std::size_t i = 0; i < sheet.items.size(); ++i) {
        const PreparedItem& item = sheet.items[i];
        if (const auto* t = std::get_if<PreparedText>(&item)) {
            const QRectF& b = t->box;
            const double w = t->frame.width;
            if (t->frame.left) Add(rules, b.topLeft(), b.bottomLeft(), w, i, 0, true);
            if (t->frame.top) Add(rules, b.topLeft(), b.topRight(), w, i, 1, true);
            if (t->frame.right) Add(rules, b.topRight(), b.bottomRight(), w, i, 2, true);
            if (t->frame.bottom) Add(rules, b.bottomLeft(), b.bottomRight(), w, i, 3, true);
        } else if (const auto* l = std::get_if<PreparedLine>(&item)) {
            Add(rules, l->from, l->to, l->width, i, -1, true);
        } else if (const auto* r = std::get_if<PreparedRect>(&item)) {
            const QRectF& b = r->box;
            Add(rules, b.topLeft(), b.topRight(), r->width, i, -1, false);
            Add(rules, b.bottomLeft(), b.bottomRight(), r->width, i, -1, false);
            Add(rules, b.topLeft(), b.bottomLeft(), r->width, i, -1, false);
            Add(rules, b.topRight(), b.bottomRight(), r->width, i, -1, false);
        }
    }
    return rules;
}

} // namespace

void DrawSharedEdgesOnce(Sheet& sheet)
{
    std::vector<Rule> rules = RulesOf(sheet);
    // Rules that can cover each other lie within the tolerance of one
    // another: sorted by direction and place, each looks at its neighbours.
    std::vector<std::size_t> order(rules.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(rules[a].across, rules[a].at) < std::tie(rules[b].across, rules[b].at);
    });
    std::vector<bool> dropped(rules.size(), false);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        if (!rules[i].removable) continue;
        auto coveredBy = [&](std::size_t j) {
            if (j == i || dropped[j] || !Covers(rules[j], rules[i]) || rules[j].width < rules[i].width) return false;
            // Of two equal rules the first drawn stays.
            const bool equal = rules[j].width == rules[i].width && Covers(rules[i], rules[j]);
            return !(equal && rules[j].removable && j > i);
        };
        for (std::size_t m = k; m-- > 0 && !dropped[i];) {
            const std::size_t j = order[m];
            if (rules[j].across != rules[i].across || rules[i].at - rules[j].at > Tolerance) break;
            dropped[i] = coveredBy(j);
        }
        for (std::size_t m = k + 1; m < order.size() && !dropped[i]; ++m) {
            const std::size_t j = order[m];
            if (rules[j].across != rules[i].across || rules[j].at - rules[i].at > Tolerance) break;
            dropped[i] = coveredBy(j);
        }
    }
    std::vector<bool> removeItem(sheet.items.size(), false);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!dropped[i]) continue;
        if (rules[i].side < 0) {
            removeItem[rules[i].item] = true;
            continue;
        }
        Frame& f = std::get<PreparedText>(sheet.items[rules[i].item]).ruledElsewhere;
        (rules[i].side == 0 ? f.left : rules[i].side == 1 ? f.top : rules[i].side == 2 ? f.right : f.bottom) = true;
    }
    std::size_t at = 0;
    sheet.items.erase(std::remove_if(sheet.items.begin(), sheet.items.end(),
                                     [&](const PreparedItem&) { return removeItem[at++]; }),
                      sheet.items.end());
}

} // namespace pelmora::engine
