#include "engine/BandRenderer.h"

#include "engine/TextBox.h"
#include "engine/TextSetting.h"

#include <algorithm>

namespace pelmora::engine {

QString BandCache::Shared(const QString& text)
{
    if (text.isEmpty()) return text;
    return *texts_.insert(text);
}

const std::vector<const TextLook*>& BandCache::Looks(const std::vector<LayoutObject>& objects)
{
    const auto [found, added] = looks_.try_emplace(&objects);
    std::vector<const TextLook*>& looks = found->second;
    if (!added) return looks;
    for (const LayoutObject& object : objects) {
        const auto* t = std::get_if<TextObject>(&object);
        looks.push_back(t ? KeptLook({t->style, t->hAlign, t->vAlign, t->frame, t->wrap, t->rotation,
                                      QString::fromStdString(t->href)})
                          : nullptr);
    }
    return looks;
}

void BandCache::Forget(const std::vector<LayoutObject>& objects) { looks_.erase(&objects); }

namespace {

constexpr double Epsilon = 0.01;

struct Growth {
    double line;   // where the growing box ended before it grew
    double amount; // how much it grew
};

// How the band's rows grow: each line where boxes ended before they grew
// moves down by the most that any of them grew, and everything at or below
// it by as much again. A point at y of the band moves down by the growth of
// every such line at or above it: the rows below a growing box move down,
// and the boxes and rules beside it that reach down to its line stretch to
// its new foot, as do those that reach the band's foot.
class Rows {
public:
    explicit Rows(std::vector<Growth> growths) : lines_(std::move(growths))
    {
        std::sort(lines_.begin(), lines_.end(), [](const Growth& a, const Growth& b) { return a.line < b.line; });
        std::vector<Growth> merged;
        for (const Growth& g : lines_) {
            if (!merged.empty() && g.line - merged.back().line < Epsilon)
                merged.back().amount = std::max(merged.back().amount, g.amount);
            else
                merged.push_back(g);
        }
        lines_ = std::move(merged);
    }

    double Moved(double y) const
    {
        double shift = 0;
        for (const Growth& g : lines_)
            if (g.line <= y + Epsilon) shift += g.amount;
        return y + shift;
    }

    QRectF Moved(const QRectF& box) const
    {
        return QRectF(QPointF(box.left(), Moved(box.top())), QPointF(box.right(), Moved(box.bottom())));
    }

    // What keeps its shape moves with its top.
    QRectF MovedWhole(const QRectF& box) const { return box.translated(0, Moved(box.top()) - box.top()); }

private:
    std::vector<Growth> lines_;
};

// Whether a text of the layout holds a bracketed expression at all.
bool HasBrackets(const TextObject& t) { return t.text.find('[') != std::string::npos; }

QString TextOf(const TextObject& t, const ValueLookup& lookup)
{
    if (t.field) return QString::fromStdString(lookup(*t.field).value_or(std::string{}));
    return QString::fromStdString(HasBrackets(t) ? ExpandFields(t.text, lookup) : t.text);
}

} // namespace

RenderedBand RenderBand(const std::vector<LayoutObject>& objects, double height, const ValueLookup& lookup,
                        BandCache& cache)
{
    RenderedBand band;

    // First the texts, set in their boxes, whose growth moves everything
    // below them: a growing text's, or a text's that does not fit its box
    // even at the smallest size.
    std::vector<QString> texts(objects.size());
    std::vector<SetLines> lines(objects.size());
    std::vector<bool> grows(objects.size(), false);
    std::vector<Growth> growths;
    const std::vector<const TextLook*>& looks = cache.Looks(objects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto* t = std::get_if<TextObject>(&objects[i]);
        if (!t) continue;
        texts[i] = cache.Shared(TextOf(*t, lookup));
        const bool upright = t->rotation == 0;
        lines[i] = SetText(texts[i], t->style, LinesArea(t->box, t->frame, t->rotation).size(), t->wrap,
                           t->grow && upright);
        if ((t->grow || lines[i].overflows) && upright) {
            const TextGaps g = GapsOf(t->frame);
            const double needed = (lines[i].height + g.top + g.bottom) / PxPerMm;
            grows[i] = needed > t->box.height() + Epsilon;
            if (grows[i]) growths.push_back({t->box.bottom(), needed - t->box.height()});
        }
    }

    const Rows rows(std::move(growths));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextObject>) {
                    // A framed text stretches with its row, as does one at
                    // the band's foot; another keeps its height and place
                    // beside the text that grows.
                    const bool stretches = grows[i] || o.frame.Any() || std::abs(o.box.bottom() - height) < Epsilon;
                    const TextLook* look = looks[i];
                    PreparedText p;
                    p.box = stretches ? rows.Moved(o.box) : rows.MovedWhole(o.box);
                    p.text = std::move(texts[i]);
                    p.look = look;
                    PlaceLines(lines[i], p.text, LinesBox(p), LinesArea(p), look->hAlign, look->vAlign);
                    p.setting = std::move(lines[i].setting);
                    if (!o.field && HasBrackets(o) && HasPageNumbers(p.text)) band.pageNumberItems.push_back(band.items.size());
                    if (!o.schedule.empty()) band.headings.emplace_back(band.items.size(), o.schedule);
                    band.items.emplace_back(std::move(p));
                } else if constexpr (std::is_same_v<T, CheckObject>) {
                    band.items.emplace_back(
                        PreparedCheck{rows.MovedWhole(o.box), CheckBoxValue(lookup(o.field), o.field), o.lineWidth});
                } else if constexpr (std::is_same_v<T, LineObject>) {
                    // Lines run across or down; a line down to a growing row's foot follows it.
                    const QRectF span = rows.Moved(QRectF(o.from, o.to).normalized());
                    if (o.from.x() == o.to.x())
                        band.items.emplace_back(PreparedLine{span.topLeft(), span.bottomLeft(), o.width});
                    else
                        band.items.emplace_back(PreparedLine{span.topLeft(), span.topRight(), o.width});
                } else if constexpr (std::is_same_v<T, RectObject>) {
                    band.items.emplace_back(PreparedRect{rows.Moved(o.box), o.width});
                } else if constexpr (std::is_same_v<T, PictureObject>) {
                    band.items.emplace_back(PreparedPicture{rows.MovedWhole(o.box), o.picture});
                }
                // Subreports are printed by the preparation, after the band.
            },
            objects[i]);
    }
    band.height = rows.Moved(height);
    return band;
}

} // namespace pelmora::engine
