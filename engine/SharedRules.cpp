#include "engine/SharedRules.h"

#include <algorithm>
#include <cmath>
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
    std::size_t drawn = 0; // the order in which the sheet draws it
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
            const Frame& frame = t->look->frame;
            const double w = frame.width;
            if (frame.left) Add(rules, b.topLeft(), b.bottomLeft(), w, i, 0, true);
            if (frame.top) Add(rules, b.topLeft(), b.topRight(), w, i, 1, true);
            if (frame.right) Add(rules, b.topRight(), b.bottomRight(), w, i, 2, true);
            if (frame.bottom) Add(rules, b.bottomLeft(), b.bottomRight(), w, i, 3, true);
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

void MergeSharedRules(Sheet& sheet)
{
    std::vector<Rule> rules = RulesOf(sheet);
    for (std::size_t i = 0; i < rules.size(); ++i) rules[i].drawn = i;
    // Rules that can cover each other lie on one line, within the tolerance:
    // the rules are grouped into such lines, and each line sorted by where
    // its rules start, so that a rule looks only at those starting before it.
    std::sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) {
        return a.across != b.across ? a.across < b.across : a.at < b.at;
    });
    std::vector<char> dropped(rules.size(), false);
    std::vector<double> reach; // the furthest end of the line's rules so far
    for (std::size_t first = 0; first < rules.size();) {
        std::size_t end = first + 1;
        while (end < rules.size() && rules[end].across == rules[first].across
               && rules[end].at - rules[first].at <= Tolerance)
            ++end;
        std::sort(rules.begin() + std::ptrdiff_t(first), rules.begin() + std::ptrdiff_t(end),
                  [](const Rule& a, const Rule& b) { return a.from < b.from; });
        reach.assign(end - first, 0);
        for (std::size_t k = first; k < end; ++k)
            reach[k - first] = std::max(rules[k].to, k > first ? reach[k - first - 1] : rules[k].to);
        for (std::size_t i = first; i < end; ++i) {
            const Rule& r = rules[i];
            if (!r.removable) continue;
            // The rules that start no later than r, within the tolerance.
            std::size_t last = i;
            while (last + 1 < end && rules[last + 1].from <= r.from + Tolerance) ++last;
            for (std::size_t j = last + 1; j-- > first && !dropped[i];) {
                if (reach[j - first] < r.to - Tolerance) break; // nothing before reaches r's end
                const Rule& c = rules[j];
                if (j == i || dropped[j] || c.width < r.width || !Covers(c, r)) continue;
                // Of two equal rules the first drawn stays.
                const bool equal = c.width == r.width && Covers(r, c);
                dropped[i] = !(equal && c.removable && c.drawn > r.drawn);
            }
        }
        first = end;
    }
    std::vector<char> removeItem(sheet.items.size(), false);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!dropped[i]) continue;
        if (rules[i].side < 0) {
            removeItem[rules[i].item] = true;
            continue;
        }
        Sides& f = std::get<PreparedText>(sheet.items[rules[i].item]).ruledElsewhere;
        (rules[i].side == 0 ? f.left : rules[i].side == 1 ? f.top : rules[i].side == 2 ? f.right : f.bottom) = true;
    }
    std::size_t at = 0;
    sheet.items.erase(std::remove_if(sheet.items.begin(), sheet.items.end(),
                                     [&](const PreparedItem&) { return removeItem[at++]; }),
                      sheet.items.end());
}

} // namespace pelmora::engine
