/*
 * Runs one fill procedure against a small return built from form content, reads back the file it
 * wrote, and builds the XML and key lists that tests feed in. ElementsAt turns path and text pairs
 * into a tree of Node objects, merging the parts that paths share, then writes each node out
 * through Element. GridKeys expands compact row:columns entries into the key names a grid writes.
 */
#include "tests/support/FillRun.h"

#include "extraction/KeyTable.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace pelmora::test {

std::string WrittenFile::Value(std::string_view section, std::string_view key) const
{
    const std::string* value = ini.Find(section, key);
    // Absence is given as a marker string, so an EXPECT_EQ against an expected value fails with a
    // readable value and needs no null check.
    return value ? *value : "<absent>";
}

std::vector<std::string> WrittenFile::Keys(const std::string& section) const { return KeysOf(text, section); }

WrittenFile RunFill(FillProcedure fill, int formNo, int assessYear, const std::string& formContent)
{
    TempFolder folder;
    const ParsedReturn parsed = ParseReturn(
        "<ITRETURN:ITR><ITRFORM:ITR>" + formContent + "</ITRFORM:ITR></ITRETURN:ITR>", formNo, assessYear);
    Totals totals{};
    {
        // The store's name only chooses the file; the form number is the return's.
        TIniControl store("ITR2", assessYear, {folder.WithSeparator(), {}});
        Extraction x{store, parsed.ret, totals};
        fill(x);
        store.ShowReportForm();
    }
    WrittenFile written;
    // The path is the folder plus the store name "ITR2" and ".WIN", matching the name given to the
    // store above.
    written.text = ReadText(folder.WithSeparator() + "ITR2.WIN");
    written.ini = IniFile::Parse(written.text);
    return written;
}

std::string Element(std::string_view name, std::string_view content)
{
    const std::string qualified = QualifiedName(name);
    return "<" + qualified + ">" + std::string(content) + "</" + qualified + ">";
}

namespace {

struct Node {
    std::string name;
    std::string text;
    std::vector<std::unique_ptr<Node>> children;

    Node& Child(const std::string& childName)
    {
        // The lookup is linear and by name, so a second path naming the same child at this level
        // reuses it; children keep first-seen order.
        for (auto& c : children)
            if (c->name == childName) return *c;
        children.push_back(std::make_unique<Node>());
        children.back()->name = childName;
        return *children.back();
    }

    std::string Xml() const
    {
        std::string content = text;
        // A node's own text comes before its children, so a node given both emits the text first.
        for (const auto& c : children) content += c->Xml();
        return Element(name, content);
    }
};

} // namespace

std::string ElementsAt(const PathTexts& leaves)
{
    Node root;
    for (const auto& [path, text] : leaves) {
        Node* node = &root;
        std::string_view rest = path;
        // For "A/B" the loop steps into A, then into B, where find gives npos and the loop stops;
        // the text goes on the last node reached.
        for (;;) {
            const std::size_t slash = rest.find('/');
            node = &node->Child(std::string(rest.substr(0, slash)));
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
        // A later pair with the same path overwrites the earlier text.
        node->text = text;
    }
    std::string xml;
    // The root itself is not emitted; its children become sibling top-level elements.
    for (const auto& c : root.children) xml += c->Xml();
    return xml;
}

std::vector<std::string> GridKeys(std::string_view prefix, std::initializer_list<std::string_view> rows)
{
    std::vector<std::string> keys;
    for (std::string_view row : rows) {
        const std::size_t colon = row.find(':');
        // Each row gives one key per character after its colon: prefix "p_" with "12:xy" gives
        // p_12x and p_12y.
        for (char column : row.substr(colon + 1))
            keys.push_back(std::string(prefix) + std::string(row.substr(0, colon)) + column);
    }
    return keys;
}

} // namespace pelmora::test
