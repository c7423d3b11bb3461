#include "engine/Expressions.h"

#include "files/ShownText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace pelmora::engine {

namespace {

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// A [ds."Field"] expression: the data set is a name (a letter or "_", then
// letters, digits and "_"), the field any text without '"' or ']'.
struct Reference {
    FieldRef field;
    std::size_t end; // just after the closing ']'
};

// The expression that opens at text[at], a '[', if one does. Each '[' is
// tried in turn, as a search for the expression from left to right would.
std::optional<Reference> ReferenceAt(std::string_view text, std::size_t at)
{
    const std::size_t name = at + 1;
    if (name >= text.size() || !IsNameStart(text[name])) return std::nullopt;
    std::size_t nameEnd = name + 1;
    while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
    if (text.substr(nameEnd, 2) != ".\"") return std::nullopt;
    const std::size_t field = nameEnd + 2;
    const std::size_t fieldEnd = text.find_first_of("\"]", field);
    if (fieldEnd == std::string_view::npos || text.substr(fieldEnd, 2) != "\"]") return std::nullopt;
    return Reference{{std::string(text.substr(name, nameEnd - name)), std::string(text.substr(field, fieldEnd - field))},
                     fieldEnd + 2};
}

// Calls found with each expression of a text, in order, and gives the text
// between them to between.
template <class Found, class Between>
void ForEachReference(std::string_view text, Found found, Between between)
{
    std::size_t from = 0;
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        const std::optional<Reference> reference = ReferenceAt(text, at);
        if (!reference) continue;
        between(text.substr(from, at - from));
        found(reference->field);
        from = reference->end;
        at = reference->end - 1;
    }
    between(text.substr(from));
}

} // namespace

std::vector<FieldRef> FieldReferences(const std::string& text)
{
    std::vector<FieldRef> fields;
    ForEachReference(text, [&](const FieldRef& field) { fields.push_back(field); }, [](std::string_view) {});
    return fields;
}

std::string ExpandFields(const std::string& text, const ValueLookup& lookup)
{
    if (text.find('[') == std::string::npos) return text;
    std::string result;
    ForEachReference(
        text, [&](const FieldRef& field) { result += lookup(field).value_or(std::string{}); },
        [&](std::string_view between) { result += between; });
    return result;
}

std::string ExpandValues(const std::string& text, const std::map<std::string, std::string>& values)
{
    std::string result = text;
    for (const auto& [name, value] : values) {
        const std::string named = "[" + name + "]";
        for (std::size_t at = result.find(named); at != std::string::npos; at = result.find(named, at + value.size()))
            result.replace(at, named.size(), value);
    }
    return result;
}

bool HasPageNumbers(const QString& text) { return text.contains(QLatin1String("[PAGE#]")) || HasSheetCount(text); }

bool HasSheetCount(const QString& text) { return text.contains(QLatin1String("[TOTALPAGES#]")); }

QString FillPageNumbers(QString text, int page, int totalPages)
{
    text.replace(QLatin1String("[PAGE#]"), QString::number(page));
    text.replace(QLatin1String("[TOTALPAGES#]"), QString::number(totalPages));
    return text;
}

namespace {

bool SameWord(const std::string& text, const char* word)
{
    std::size_t i = 0;
    for (; word[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return i == text.size();
}

std::optional<double> Number(const std::string& text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

bool CheckBoxValue(const std::optional<std::string>& value, const FieldRef& field)
{
    if (!value) return false;
    if (const std::optional<double> number = Number(*value)) return *number != 0;
    if (SameWord(*value, "True")) return true;
    if (SameWord(*value, "False")) return false;
    throw PreparationError("Could not convert \"" + QuotedValue(*value) + "\" into a Boolean for the check box bound to "
                           + field.dataSet + ".\"" + field.field + "\"");
}

} // namespace pelmora::engine
