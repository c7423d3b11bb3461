#include "reports/ReportHooks.h"

#include "engine/Expressions.h"
#include "engine/TextBox.h"
#include "files/ShownText.h"

#include <charconv>
#include <optional>

namespace pelmora::reports {

namespace {

constexpr const char* InPageBlock = "InPageVerification";
constexpr std::string_view SeparatePagePrefix = "Separate";

double NumberOf(const std::optional<std::string>& value)
{
    const std::string text = value.value_or(std::string{});
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw engine::PreparationError("Could not convert \"" + QuotedValue(text)
                                       + "\" into a number for the verification switch (dsPartA_Gen.\"IsVerification\")");
    return number;
}

void VerificationSwitch(engine::PageHookContext& page)
{
    if (NumberOf(page.Value("dsPartA_Gen", "IsVerification")) == 1) {
        page.RemoveDataSet(InPageBlock);
        return;
    }
    for (const std::string& name : page.PageNames())
        if (std::string_view(name).starts_with(SeparatePagePrefix)) page.SuppressPage(name);
}

// The styling of one kind of salary detail line; an empty colour leaves the
// colour of the line before.
struct LineStyle {
    std::string_view lineId;
    bool bold, italic, underline;
    std::optional<QColor> descriptionColor;
    double descriptionLeftPx;
    std::optional<QColor> amountColor;
};

const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Maroon(128, 0, 0);
const QColor Black(0, 0, 0);

const LineStyle LineStyles[] = {
    // LineID  bold   italic underline description  left  amounts
    {"GH",     true,  false, true,     Blue,        2,    Black},
    {"GF",     true,  false, false,    std::nullopt, 2,   std::nullopt},
    {"SGH",    true,  false, true,     Green,       2,    Black},
    {"SGF",    true,  false, false,    Green,       2,    Green},
    {"SSGH",   true,  true,  true,     Maroon,      20,   Black},
    {"SSGF",   true,  false, false,    Green,       20,   Black},
};
const LineStyle OtherLine{"", false, false, false, Black, 20, Black};

void DetailLineStyle(engine::RowStyleContext& row)
{
    const std::string id = row.Value("LineID").value_or(std::string{});
    const LineStyle* style = &OtherLine;
    for (const LineStyle& s : LineStyles)
        if (s.lineId == id) style = &s;

    engine::TextObject& description = row.Text("Description");
    description.style.bold = style->bold;
    description.style.italic = style->italic;
    description.style.underline = style->underline;
    if (style->descriptionColor) description.style.color = *style->descriptionColor;
    description.box.moveLeft(style->descriptionLeftPx / engine::PxPerMm);
    if (style->amountColor)
        for (const char* amount : {"Amount1", "Amount2", "Amount3", "Amount4"})
            row.Text(amount).style.color = *style->amountColor;
}

} // namespace

engine::Hooks ReportHooks()
{
    return {{{"VerificationSwitch", VerificationSwitch}}, {{"DetailLineStyle", DetailLineStyle}}};
}

} // namespace pelmora::reports
