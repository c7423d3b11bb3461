#pragma once

#include "base/FormSet.h"
#include "extraction/Extraction.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelmora {

// How an element's text becomes the written value.
enum class RuleKind {
    Amount, // "Nil" for a blank or "0" text, else the text unchanged
    Text,   // the text unchanged, empty when missing
    Flag,   // "1" when the text equals the literal exactly, else "0"
    Date,   // characters 9-10, "-", 6-7, "-", 1-4; "--" for an empty text
    XDate,  // the same, but empty for "", "-" and "--"
    State,  // state name of a two-digit code
    Const,  // the literal itself; the row's source is not read
    Joined, // the texts of several paths ("a|b|c") joined with one blank
};

struct Rule {
    RuleKind kind;
    const char* literal = "";
    std::optional<RunningTotal> total{}; // the running total the raw text is added to
    bool totalAfter = false;             // added after the key is written rather than before

    // The raw text is also added to a running total before the write.
    constexpr Rule AddTo(RunningTotal t) const { return {kind, literal, t, false}; }
    // The same, the addition following the write.
    constexpr Rule AddAfter(RunningTotal t) const { return {kind, literal, t, true}; }
};

inline constexpr Rule amount{RuleKind::Amount};
inline constexpr Rule text{RuleKind::Text};
inline constexpr Rule date{RuleKind::Date};
inline constexpr Rule xdate{RuleKind::XDate};
inline constexpr Rule state{RuleKind::State};
inline constexpr Rule joined{RuleKind::Joined};
constexpr Rule flag(const char* literal) { return {RuleKind::Flag, literal}; }
constexpr Rule constant(const char* literal) { return {RuleKind::Const, literal}; }

// One written key: its name, the element path it is read from (names joined
// by "/" below the table's node; a name without a prefix carries "ITRForm:"),
// the rule that makes the value, and the forms it is written for.
struct KeyRow {
    const char* key;
    const char* source;
    Rule rule;
    FormSet forms = AllForms;
};

using KeyTable = std::span<const KeyRow>;

// An element name as the return writes it: a name without a prefix carries
// "ITRForm:" ("PAN" is "ITRForm:PAN"); a name with a prefix stays as it is.
std::string QualifiedName(std::string_view name);

// The text at a "/"-joined element path below node: every step is the first
// child of that name, the last name is the leaf. Empty when a step is missing.
std::string ReadPath(XmlNode node, std::string_view path);

// The element at a "/"-joined element path below node, every step the first
// child of that name; empty when a step is missing.
XmlNode FindPath(XmlNode node, std::string_view path);

// The raw text a row's rule works on: nothing for a constant, the paths'
// texts joined with blanks for a joined rule, else the one path's text.
std::string ReadSource(XmlNode node, std::string_view source, RuleKind kind = RuleKind::Text);

// The written value of a raw element text under a rule.
std::string ApplyRule(const Rule& rule, std::string_view raw);

// Writes the rows of a table that apply to the return's form, in table order,
// each read below node.
void WriteKeys(Extraction& x, std::string_view section, XmlNode node, KeyTable table);

} // namespace pelmora
