/*
 * Resolves element paths below a node and turns their text into written values. WriteKeys walks a
 * table, ReadSource fetches the raw text through ReadPath with QualifiedName on each step, and
 * ApplyRule shapes it. A row may also feed a running total on the Extraction before or after its
 * write. FindPath is the node-returning counterpart of ReadPath.
 */
#include "extraction/KeyTable.h"

#include "extraction/ValueOperations.h"

namespace pelmora {

std::string QualifiedName(std::string_view name)
{
    if (name.find(':') != std::string_view::npos) return std::string(name);
    std::string q = "ITRForm:";
    q += name;
    return q;
}

std::string ReadPath(XmlNode node, std::string_view path)
{
    XmlNode current = node;
    for (;;) {
        const std::size_t slash = path.find('/');
        const std::string name = QualifiedName(path.substr(0, slash));
        // The last segment is read as a leaf. For "Refund/RefundDue" the loop steps into
        // ITRForm:Refund and then reads ITRForm:RefundDue.
        if (slash == std::string_view::npos) return ReadNodeText(current, name);
        current = FindChildNode(current, name);
        // A missing intermediate step ends the read with an empty text instead of going on below
        // an empty node.
        if (!current) return {};
        path.remove_prefix(slash + 1);
    }
}

XmlNode FindPath(XmlNode node, std::string_view path)
{
    XmlNode current = node;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        current = FindChildNode(current, QualifiedName(path.substr(0, slash)));
        // After the last segment the path becomes empty, which ends the loop. An empty path from
        // the start returns node itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

std::string ReadSource(XmlNode node, std::string_view source, RuleKind kind)
{
    if (kind == RuleKind::Const) return {};
    if (kind != RuleKind::Joined) return ReadPath(node, source);
    std::string joinedText;
    for (;;) {
        const std::size_t bar = source.find('|');
        // Each part is read on its own and the blank follows every part but the last. So "a|b"
        // with b missing yields a's text followed by one blank.
        joinedText += ReadPath(node, source.substr(0, bar));
        if (bar == std::string_view::npos) return joinedText;
        joinedText += ' ';
        source.remove_prefix(bar + 1);
    }
}

std::string ApplyRule(const Rule& rule, std::string_view raw)
{
    switch (rule.kind) {
    case RuleKind::Amount: return NilIfBlank(raw);
    case RuleKind::Text:
    case RuleKind::Joined: return std::string(raw);
    case RuleKind::Flag: return ChooseStr(raw == rule.literal, "1", "0");
    case RuleKind::Date: return ReorderDate(raw);
    case RuleKind::XDate: return ReformatXmlDate(raw);
    case RuleKind::State: return StateNameOfCode(raw);
    case RuleKind::Const: return rule.literal;
    }
    return {};
}

void WriteKeys(Extraction& x, std::string_view section, XmlNode node, KeyTable table)
{
    for (const KeyRow& row : table) {
        if (!row.forms.Has(x.FormNo())) continue;
        const std::string raw = ReadSource(node, row.source, row.rule.kind);
        // Totals receive the raw text, not the value ApplyRule makes from it.
        if (row.rule.total && !row.rule.totalAfter) x.AddTo(*row.rule.total, raw);
        x.Write(section, row.key, ApplyRule(row.rule, raw));
        if (row.rule.total && row.rule.totalAfter) x.AddTo(*row.rule.total, raw);
    }
}

} // namespace pelmora
