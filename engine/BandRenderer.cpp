#include "engine/BandRenderer.h"

#include "engine/TextBox.h"
#include "engine/TextSetting.h"

#include <algorithm>

namespace pelmora::engine {

const QImage& PictureCache::Get(const QString& path)
{
    auto it = images_.find(path);
    if (it == images_.end()) it = images_.insert(path, QImage(path));
    return *it;
}

namespace {

constexpr double Epsilon = 0.01;

struct Growth {
    double top;    // where the growing box ended before it grew
    double amount; // how much it grew
};

double ShiftFor(double top, const std::vector<Growth>& growths)
{
    double shift = 0;
    for (const Growth& g : growths)
        if (top >= g.top - Epsilon) shift = std::max(shift, g.amount);
    return shift;
}

QString TextOf(const TextObject& t, const ValueLookup& lookup)
{
    if (t.field) return QString::fromStdString(lookup(*t.field).value_or(std::string{}));
    return QString::fromStdString(ExpandFields(t.text, lookup));
}

} // namespace

RenderedBand RenderBand(const std::vector<LayoutObject>& objects, double height, const ValueLookup& lookup,
                        PictureCache& pictures, TextFonts& fonts)
{
    RenderedBand band;

    // First the texts, set in their boxes, whose growth moves everything
    // below them: a growing text's, or a text's that does not fit its box
    // even at the smallest size.
    std::vector<PreparedText> texts(objects.size());
    std::vector<SetLines> lines(objects.size());
    std::vector<double> ownGrowth(objects.size(), 0);
    std::vector<Growth> growths;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto* t = std::get_if<TextObject>(&objects[i]);
        if (!t) continue;
        texts[i] = PreparedText{t->box, TextOf(*t, lookup), t->style, t->hAlign, t->vAlign, t->frame, t->wrap,
                                t->rotation, QString::fromStdString(t->href), {}, {}};
        const bool upright = t->rotation == 0;
        lines[i] = SetText(texts[i].text, t->style, LinesArea(texts[i]).size(), t->wrap, t->grow && upright,
                           !t->href.empty(), fonts);
        if ((t->grow || lines[i].overflows) && upright) {
            const TextGaps g = GapsOf(t->frame);
            const double needed = (lines[i].height + g.top + g.bottom) / PxPerMm;
            if (needed > t->box.height() + Epsilon) {
                ownGrowth[i] = needed - t->box.height();
                growths.push_back({t->box.bottom(), ownGrowth[i]});
            }
        }
    }

    double grownHeight = height;
    for (const Growth& g : growths) grownHeight = std::max(grownHeight, height + g.amount);
    // An object that reaches the band's foot keeps reaching it.
    auto place = [&](QRectF box, bool grows, double ownGrowth) {
        const double shift = ShiftFor(box.top(), growths);
        const bool atFoot = std::abs(box.bottom() - height) < Epsilon;
        box.translate(0, shift);
        if (grows) box.setHeight(box.height() + ownGrowth);
        else if (atFoot) box.setBottom(grownHeight);
        return box;
    };

    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextObject>) {
                    PreparedText& p = texts[i];
                    p.box = place(o.box, ownGrowth[i] > 0, ownGrowth[i]);
                    PlaceLines(lines[i], p.text, LinesBox(p), LinesArea(p), p.hAlign, p.vAlign);
                    p.setting = std::move(lines[i].setting);
                    if (HasPageNumbers(p.text) && !o.field) band.pageNumberItems.push_back(band.items.size());
                    band.items.emplace_back(std::move(p));
                } else if constexpr (std::is_same_v<T, CheckObject>) {
                    band.items.emplace_back(
                        PreparedCheck{place(o.box, false, 0), CheckBoxValue(lookup(o.field), o.field), o.lineWidth});
                } else if constexpr (std::is_same_v<T, LineObject>) {
                    // Lines run across or down; a line down to the foot follows the foot.
                    const QRectF span = place(QRectF(o.from, o.to).normalized(), false, 0);
                    if (o.from.x() == o.to.x())
                        band.items.emplace_back(PreparedLine{span.topLeft(), span.bottomLeft(), o.width});
                    else
                        band.items.emplace_back(PreparedLine{span.topLeft(), span.topRight(), o.width});
                } else if constexpr (std::is_same_v<T, RectObject>) {
                    band.items.emplace_back(PreparedRect{place(o.box, false, 0), o.width});
                } else if constexpr (std::is_same_v<T, PictureObject>) {
                    band.items.emplace_back(PreparedPicture{place(o.box, false, 0), pictures.Get(o.path)});
                }
                // Subreports are printed by the preparation, after the band.
            },
            objects[i]);
    }
    band.height = grownHeight;
    return band;
}

} // namespace pelmora::engine
