/*
 * Runs fill procedures against a parsed return and keeps the data file they leave behind. Also
 * builds nested XML from path-and-text leaves for test inputs. RunFills wraps and parses the form
 * body and opens a store in a temporary folder. It then runs each procedure in order over one
 * Extraction that shares a single Totals, and reloads the written file. A PelmoraError stops the
 * run, and its message is kept next to whatever had been written. Nested merges leaves whose paths
 * start alike into shared elements before rendering them.
 */
#include "tests/core/FillFixture.h"

#include "extraction/KeyTable.h"
#include "store/PelmoraError.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace pelmora::test {

std::string FillRun::Value(const std::string& section, const std::string& key) const
{
    const std::string* value = file.Find(section, key);
    // An unwritten key yields "<absent>" rather than an empty string, so tests can tell it apart
    // from a key written empty.
    return value ? *value : "<absent>";
}

std::vector<std::string> FillRun::Keys(const std::string& section) const { return KeysOf(file.Text(), section); }

FillRun RunFills(int formNo, int assessYear, const std::string& formBody, std::initializer_list<FillProcedure> fills)
{
    const ParsedReturn parsed =
        ParseReturn("<ITRETURN:ITR><ITRFORM:ITR>" + formBody + "</ITRFORM:ITR></ITRETURN:ITR>", formNo, assessYear);
    TempFolder folder;
    Totals totals{};
    FillRun run;
    // Declared outside the try so the file can still be loaded after a procedure throws. It stays
    // empty when the store's constructor throws.
    std::string path;
    try {
        TIniControl store("ITR" + std::to_string(formNo), assessYear, {folder.WithSeparator(), {}});
        path = store.FilePath();
        Extraction x{store, parsed.ret, totals};
        for (FillProcedure fill : fills) fill(x);
        // Runs only after every procedure has finished; it is skipped when any of them throws.
        store.ShowReportForm();
    } catch (const PelmoraError& e) {
        run.error = e.what();
    }
    // The store is already out of scope at the end of the try block, but the temporary folder
    // lives until the function returns, so its file can still be read here.
    run.file = LoadIni(path);
    return run;
}

std::string El(const std::string& name, const std::string& content)
{
    return "<ITRForm:" + name + ">" + content + "</ITRForm:" + name + ">";
}

namespace {

struct Element {
    std::string name;
    std::string text;
    std::vector<std::unique_ptr<Element>> children;

    // Returns the first child with that name, or appends a new one. Reusing children is what lets
    // leaves with a common path prefix share elements.
    Element& Child(const std::string& childName)
    {
        for (auto& c : children)
            if (c->name == childName) return *c;
        children.push_back(std::make_unique<Element>());
        children.back()->name = childName;
        return *children.back();
    }

    std::string Xml() const
    {
        std::string inner = text;
        for (const auto& c : children) inner += c->Xml();
        return "<" + name + ">" + inner + "</" + name + ">";
    }
};

} // namespace

std::string Nested(const std::vector<Leaf>& leaves)
{
    Element root;
    for (const Leaf& leaf : leaves) {
        Element* at = &root;
        std::string_view path = leaf.path;
        for (;;) {
            // On the last segment find gives npos, substr takes the rest, and the loop ends after
            // stepping into it. For example, "A/B" steps into A and then into B.
            const std::size_t slash = path.find('/');
            at = &at->Child(QualifiedName(path.substr(0, slash)));
            if (slash == std::string_view::npos) break;
            path.remove_prefix(slash + 1);
        }
        // A later leaf with the same path overwrites the earlier text.
        at->text = leaf.text;
    }
    std::string xml;
    // The unnamed root is not rendered; only its children are joined.
    for (const auto& c : root.children) xml += c->Xml();
    return xml;
}

} // namespace pelmora::test
