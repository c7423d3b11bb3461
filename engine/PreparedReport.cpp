#include "engine/PreparedReport.h"

#include <QHashFunctions>

#include <mutex>
#include <unordered_set>

namespace pelmora::engine {

namespace {

struct LookHash {
    std::size_t operator()(const TextLook& l) const
    {
        const TextStyle& s = l.style;
        return qHashMulti(0, s.family, s.pixelSize, s.bold, s.italic, s.underline, s.color.rgba(), int(l.hAlign), int(l.vAlign),
                          l.frame.left, l.frame.top, l.frame.right, l.frame.bottom, l.frame.width, l.wrap, l.rotation,
                          l.href);
    }
};

} // namespace

const SetFont TextSetting::Unset;

const TextLook* KeptLook(const TextLook& look)
{
    // A handful of looks for each layout, met again for every record.
    static std::mutex guard;
    static std::unordered_set<TextLook, LookHash> kept;
    const std::lock_guard lock(guard);
    return &*kept.insert(look).first;
}

const TextLook* DefaultLook()
{
    static const TextLook* const look = KeptLook({});
    return look;
}

std::vector<TextMatch> FindMatches(const PreparedReport& report, const QString& query)
{
    std::vector<TextMatch> matches;
    if (query.isEmpty()) return matches;
    for (std::size_t s = 0; s < report.sheets.size(); ++s) {
        const std::vector<PreparedItem>& items = report.sheets[s].items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (const auto* t = std::get_if<PreparedText>(&items[i]); t && t->text.contains(query, Qt::CaseInsensitive))
                matches.push_back({s, i});
    }
    return matches;
}

std::optional<std::size_t> TextItemAt(const Sheet& sheet, QPointF pointMm)
{
    for (std::size_t i = sheet.items.size(); i-- > 0;)
        if (const auto* t = std::get_if<PreparedText>(&sheet.items[i]); t && t->box.contains(pointMm)) return i;
    return std::nullopt;
}

} // namespace pelmora::engine
