#include "engine/export/ReportWalker.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"

namespace pelmora::engine::exports {

namespace {

template <class Item>
void Call(const std::function<void(const Item&)>& step, const Item& item)
{
    if (step) step(item);
}

void CheckAsShapes(const SheetWalk& walk, const PreparedCheck& c)
{
    Call(walk.rect, PreparedRect{c.box, c.width});
    if (!c.checked) return;
    const std::array<QPointF, 3> tick = TickPoints(c.box);
    const double width = TickPenWidthPx(ToPx(c.box));
    Call(walk.line, PreparedLine{tick[0], tick[1], width});
    Call(walk.line, PreparedLine{tick[1], tick[2], width});
}

} // namespace

void WalkReport(const PreparedReport& report, const SheetWalk& walk, const Progress& progress)
{
    const std::size_t count = report.sheets.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Sheet& sheet = report.sheets[i];
        if (walk.beginSheet) walk.beginSheet(i, sheet);
        for (const PreparedItem& item : sheet.items) {
            std::visit(
                [&](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, PreparedText>) Call(walk.text, o);
                    else if constexpr (std::is_same_v<T, PreparedLine>) Call(walk.line, o);
                    else if constexpr (std::is_same_v<T, PreparedRect>) Call(walk.rect, o);
                    else if constexpr (std::is_same_v<T, PreparedCheck>) walk.check ? walk.check(o) : CheckAsShapes(walk, o);
                    else Call(walk.picture, o);
                },
                item);
        }
        if (walk.endSheet) walk.endSheet(i, sheet);
        if (progress) progress(i + 1, count);
    }
}

} // namespace pelmora::engine::exports
