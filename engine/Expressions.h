#pragma once

#include "engine/Errors.h"
#include "engine/LayoutModel.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pelmora::engine {

using ValueLookup = std::function<std::optional<std::string>(const FieldRef&)>;

// Replaces every [ds."Field"] of a fixed text with the field's text (empty
// for a null value). [PAGE#] and [TOTALPAGES#] are left for the page
// numbering; any other bracketed text is printed as it stands.
std::string ExpandFields(const std::string& text, const ValueLookup& lookup);

// Replaces every [NAME] of a text that names one of values with that value;
// other brackets stay as they stand.
std::string ExpandValues(const std::string& text, const std::map<std::string, std::string>& values);

// The fields a fixed text names in [ds."Field"] expressions, in order.
std::vector<FieldRef> FieldReferences(const std::string& text);

bool HasPageNumbers(const QString& text);
// Whether a text shows the number of sheets ([TOTALPAGES#]).
bool HasSheetCount(const QString& text);
QString FillPageNumbers(QString text, int page, int totalPages);

// Whether a check box bound to a value is ticked: a number is true unless it
// is 0, "True" and "False" are accepted in any letter case, a null value is
// false. Any other text, the empty text included, throws PreparationError
// naming the field.
bool CheckBoxValue(const std::optional<std::string>& value, const FieldRef& field);

} // namespace pelmora::engine
