#include "engine/Expressions.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace pelmora::engine {

namespace {

// [ds."Field"]
const std::regex& Reference()
{
    static const std::regex reference(R"re(\[([A-Za-z_][A-Za-z0-9_]*)\."([^"\]]*)"\])re");
    return reference;
}

} // namespace

std::vector<FieldRef> FieldReferences(const std::string& text)
{
    std::vector<FieldRef> fields;
    for (std::sregex_iterator it(text.begin(), text.end(), Reference()), end; it != end; ++it)
        fields.push_back({(*it)[1].str(), (*it)[2].str()});
    return fields;
}

std::string ExpandFields(const std::string& text, const ValueLookup& lookup)
{
    if (text.find("[") == std::string::npos) return text;
    std::string result;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), Reference()), end; it != end; ++it) {
        result.append(from, (*it)[0].first);
        result += lookup(FieldRef{(*it)[1].str(), (*it)[2].str()}).value_or(std::string{});
        from = (*it)[0].second;
    }
    result.append(from, text.cend());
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
    throw PreparationError("Could not convert \"" + *value + "\" into a Boolean for the check box bound to "
                           + field.dataSet + ".\"" + field.field + "\"");
}

} // namespace pelmora::engine
