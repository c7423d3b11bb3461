#include "engine/PreparedReport.h"

namespace pelmora::engine {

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
