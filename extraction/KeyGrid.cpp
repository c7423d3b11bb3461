/*
 * Turns one grid row into keys: each column's character extends the row key, and its element
 * extends the row path before the column's rule is applied.
 */
#include "extraction/KeyGrid.h"

#include <string>

namespace pelmora {

void WriteGridRow(Extraction& x, std::string_view section, XmlNode node, std::string_view rowKey,
                  std::string_view rowPath, GridColumns columns, std::string_view nilColumns)
{
    for (const GridColumn& c : columns) {
        const std::string key = std::string(rowKey) + c.column;
        // A listed column is never read. With nilColumns "ac", cells a and c get "Nil" and only
        // the other columns go through ReadSource.
        if (nilColumns.find(c.column) != std::string_view::npos) {
            x.Write(section, key, "Nil");
            continue;
        }
        std::string source(rowPath);
        if (!source.empty()) source += '/';
        source += c.element;
        x.Write(section, key, ApplyRule(c.rule, ReadSource(node, source, c.rule.kind)));
    }
}

} // namespace pelmora
