#include "engine/LayoutIncludes.h"

#include "engine/Errors.h"
#include "engine/LayoutReader.h"
#include "files/RegularFile.h"
#include "files/ShownText.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <string_view>

namespace pelmora::engine::reading {

struct IncludedFiles {
    struct File {
        std::string name;
        std::string bytes;
        pugi::xml_document doc;
        Source source; // the file's own source, without parameters
        std::map<std::string, pugi::xml_node> fragments;
        std::map<std::string, pugi::xml_node> geometries;
    };
    std::deque<File> files;
    // Every source a fragment was read with: the elements read from it keep
    // referring to it until the layout has been read.
    std::deque<Source> fragmentSources;
    // The elements read so far, those that includes bring in counted each
    // time they are included, and likewise the characters of their texts.
    std::size_t elementsRead = 0;
    std::size_t charactersRead = 0;
    // How deep the elements being read stand, an included fragment counted
    // as one element more.
    int depth = 0;
};

namespace {

// How far the fragments of one layout may expand it. The largest layouts
// read some 3,000 elements nested up to 13 deep, parameters of a few hundred
// characters and texts of some 125,000 characters in all; fragments that
// include each other many times over, or that double a parameter at every
// step, reach these long before they would exhaust the time, the stack or
// the memory of the program.
constexpr std::size_t MostElements = 100000;
constexpr std::size_t LongestParameter = 10000;
constexpr std::size_t MostCharacters = 10000000;
constexpr int MostDepth = 64;

// The layout that a source's elements belong to.
const std::string& LayoutName(const Source& source)
{
    return source.includer ? LayoutName(*source.includer) : source.fileName;
}

// A layout that has grown past one of the limits above: the message names
// the layout and where it passed the limit, then why it may have.
[[noreturn]] void Overgrown(const Source& source, pugi::xml_node node, const std::string& what,
                            const std::string& why = {})
{
    throw LayoutError(LayoutName(source) + ": " + what + " (at " + source.fileName + ", line "
                      + std::to_string(LineOf(source.text, node.offset_debug())) + ")" + why);
}

// The characters of UTF-8 text: its bytes but those that continue a
// character.
std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Whether count more characters of text fit the layout.
void CheckCharacters(const Source& source, pugi::xml_node node, std::size_t count)
{
    if (count > MostCharacters - source.included->charactersRead)
        Overgrown(source, node,
                  "its texts, with the fragments it includes, come to more than " + std::to_string(MostCharacters)
                      + " characters");
}

// One level deeper while it lives.
class Nesting {
public:
    explicit Nesting(IncludedFiles& files) : files_(files) { ++files_.depth; }
    ~Nesting() { --files_.depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    IncludedFiles& files_;
};

const IncludedFiles::File& LoadFragmentFile(const Element& include, const std::string& name)
{
    const Source& source = include.source;
    for (const IncludedFiles::File& f : source.included->files)
        if (f.name == name) return f;

    const QString path = FileInFolder(include, name, "the fragment file");
    std::string bytes;
    try {
        bytes = ReadLayoutFile(path);
    } catch (const ReadError& error) {
        if (!QFileInfo::exists(path))
            include.Fail("the fragment file \"" + QuotedValue(name) + "\" is not in the layouts folder");
        include.Fail("the fragment file \"" + QuotedValue(name) + "\" cannot be read: " + error.what());
    }
    IncludedFiles::File& f = source.included->files.emplace_back();
    f.name = name;
    f.bytes = std::move(bytes);
    // The files a fragment names are those of the layout's folder.
    f.source = Source{name, f.bytes, source.folder, source.included, {}, {}, {}};
    const pugi::xml_parse_result parsed = f.doc.load_buffer(f.bytes.data(), f.bytes.size());
    if (!parsed) {
        include.Fail("the fragment file " + QuotedValue(name) + " cannot be read: " + parsed.description() + " (line "
                     + std::to_string(LineOf(f.source.text, parsed.offset)) + ")");
    }
    const pugi::xml_node root = f.doc.document_element();
    if (std::string_view(root.name()) != "fragments") Fail(f.source, root, "a fragment file starts with <fragments>");
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_pcdata) Fail(f.source, child, "text belongs inside a <text> element");
        if (child.type() != pugi::node_element) continue;
        const std::string_view kind = child.name();
        if (kind == "geometry") {
            // Its attributes are checked where an element takes them.
            const std::string geometryName = child.attribute("name").value();
            if (geometryName.empty()) Fail(f.source, child, "<geometry> needs the attribute \"name\"");
            if (!f.geometries.emplace(geometryName, child).second)
                Fail(f.source, child, "a second geometry named \"" + QuotedValue(geometryName) + "\"");
            continue;
        }
        if (kind != "fragment") Fail(f.source, child, "<fragments> holds <fragment> and <geometry> elements only");
        const Element fragment(f.source, child, {"name", "params"});
        const std::string fragmentName = fragment.RequiredText("name");
        if (!f.fragments.emplace(fragmentName, child).second)
            fragment.Fail("a second fragment named \"" + QuotedValue(fragmentName) + "\"");
    }
    return f;
}

// Whether an include stands: without "if", always; with "if" (its
// parameters filled in), where the texts left and right of its "=" are one.
// An include that does not stand is checked all the same.
bool Stands(const Element& include)
{
    if (!include.Has("if")) return true;
    const std::string condition = include.Text("if");
    const std::size_t equals = condition.find('=');
    if (equals == std::string::npos)
        include.Fail("\"if\" compares two texts: \"{name}=value\", not \"" + QuotedValue(condition) + "\"");
    return condition.compare(0, equals, condition, equals + 1) == 0;
}

// An include names its fragment literally, so that a search for a
// fragment's name finds every include of it; a parameter picks among
// fragments by "if".
void CheckFragmentName(const Element& include, std::string_view written)
{
    if (written.find_first_of("{}") != std::string_view::npos)
        include.Fail("the fragment's name \"" + QuotedValue(written)
                     + "\" is made from a parameter; name the fragment, and let \"if\" pick it");
}

// Reads the elements of the fragment an <include> names.
void Include(const Source& source, pugi::xml_node node, const ChildVisitor& visit)
{
    Names attributes; // every attribute but file and fragment is a parameter, checked below
    for (pugi::xml_attribute a : node.attributes()) attributes.push_back(a.name());
    const Element include(source, node, attributes);
    const std::string fragmentName = include.RequiredText("fragment");
    CheckFragmentName(include, node.attribute("fragment").value());
    // Inside a fragment, a fragment of the same file needs no file name.
    const bool inFragment = source.includer != nullptr;
    const std::string fileName = inFragment ? include.Text("file", source.fileName) : include.RequiredText("file");
    const IncludedFiles::File& file = LoadFragmentFile(include, fileName);
    const auto found = file.fragments.find(fragmentName);
    if (found == file.fragments.end())
        include.Fail("the fragment file " + QuotedValue(fileName) + " has no fragment \"" + QuotedValue(fragmentName)
                     + "\"");
    const pugi::xml_node fragment = found->second;

    const std::string key = fileName + "#" + fragmentName;
    for (const Source* around = &source; around; around = around->includer)
        if (around->fragment == key) include.Fail("the fragment \"" + QuotedValue(fragmentName) + "\" includes itself");

    Source inner = file.source;
    inner.fragment = key;
    inner.includer = &source;
    inner.includeOffset = node.offset_debug();
    const std::vector<std::string> declared = Element(file.source, fragment, {"name", "params"}).Words("params");
    for (const std::string& param : declared) {
        if (!include.Has(param.c_str()))
            include.Fail("the fragment \"" + QuotedValue(fragmentName) + "\" needs the parameter \"" + QuotedValue(param)
                         + "\"");
        inner.params[param] = include.Text(param.c_str());
        if (CharacterCount(inner.params[param]) > LongestParameter)
            include.Fail("the parameter \"" + QuotedValue(param) + "\" of the fragment \"" + QuotedValue(fragmentName)
                         + "\" is longer than "
                         + std::to_string(LongestParameter) + " characters");
    }
    for (pugi::xml_attribute a : node.attributes()) {
        const std::string_view name = a.name();
        if (name != "file" && name != "fragment" && name != "if"
            && std::find(declared.begin(), declared.end(), name) == declared.end())
            include.Fail("the fragment \"" + QuotedValue(fragmentName) + "\" has no parameter \"" + QuotedValue(name)
                         + "\"");
    }
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata)
            Fail(source, child, "<include> holds nothing");

    if (!Stands(include)) return;
    const Source& kept = source.included->fragmentSources.emplace_back(std::move(inner));
    ForEachChild(kept, fragment, visit);
}

// The whole number a text holds (digits only, below a thousand million, far
// beyond any item number), nullopt for any other text.
std::optional<long> WholeNumber(std::string_view text)
{
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size()
        || number >= 1000000000)
        return std::nullopt;
    return number;
}

} // namespace

// {name} is the parameter's value. {name+N} and {name-N} are the whole number
// it holds plus or minus N, written with at least as many digits as N is:
// {shift+09} is 09, or 10 where shift is 1. They number the items of forms
// that print the same lines one item further on. Any other brace stays, and
// a value filled in is not read again for parameters.
std::string Source::Fill(const std::string& text, pugi::xml_node node) const
{
    std::string filled;
    std::size_t characters = 0; // of filled
    const auto add = [&](std::string_view part) {
        characters += CharacterCount(part);
        CheckCharacters(*this, node, characters);
        filled += part;
    };
    std::size_t copied = 0; // text before this is in filled
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        for (const auto& [name, value] : params) {
            const std::size_t after = at + 1 + name.size();
            if (text.compare(at + 1, name.size(), name) != 0 || after >= text.size()) continue;
            std::string reckoned;
            std::size_t end = after; // of the placeholder, at its closing brace
            if (text[after] != '}') {
                // {name+N}, {name-N}
                const std::size_t digits = after + 1;
                end = digits < text.size() ? text.find_first_not_of("0123456789", digits) : std::string::npos;
                if (end == std::string::npos || end == digits || text[end] != '}'
                    || (text[after] != '+' && text[after] != '-'))
                    continue;
                const std::string_view n = std::string_view(text).substr(digits, end - digits);
                const std::optional<long> base = WholeNumber(value);
                const std::optional<long> step = WholeNumber(n);
                const std::string reckoning = text.substr(at, end + 1 - at);
                if (!base || !step)
                    Fail(*this, node,
                         QuotedValue(reckoning) + " needs a whole number, and the parameter \"" + QuotedValue(name)
                             + "\" is \"" + QuotedValue(value) + "\"");
                const long result = text[after] == '+' ? *base + *step : *base - *step;
                if (result < 0) Fail(*this, node, reckoning + " falls below 0");
                reckoned = std::to_string(result);
                if (reckoned.size() < n.size()) reckoned.insert(0, n.size() - reckoned.size(), '0');
            }
            add(std::string_view(text).substr(copied, at - copied));
            add(text[after] == '}' ? std::string_view(value) : std::string_view(reckoned));
            copied = end + 1;
            at = end;
            break;
        }
    }
    add(std::string_view(text).substr(copied));
    included->charactersRead += characters;
    return filled;
}

pugi::xml_node FindGeometry(const Element& e, const std::string& reference)
{
    const std::size_t hash = reference.find('#');
    if (hash == std::string::npos && !e.source.includer)
        e.Fail("a layout names a geometry with its fragment file, \"FILE#" + reference + "\"");
    const std::string fileName = hash == std::string::npos ? e.source.fileName : reference.substr(0, hash);
    const std::string name = hash == std::string::npos ? reference : reference.substr(hash + 1);
    const IncludedFiles::File& file = LoadFragmentFile(e, fileName);
    const auto found = file.geometries.find(name);
    if (found == file.geometries.end())
        e.Fail("the fragment file " + QuotedValue(fileName) + " has no geometry \"" + QuotedValue(name) + "\"");
    return found->second;
}

std::shared_ptr<IncludedFiles> NewIncludedFiles() { return std::make_shared<IncludedFiles>(); }

void ForEachChild(const Source& source, pugi::xml_node parent, const ChildVisitor& visit)
{
    const Nesting nesting(*source.included);
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_pcdata) Fail(source, child, "text belongs inside a <text> element");
        if (child.type() != pugi::node_element) continue;
        if (source.included->depth >= MostDepth)
            Overgrown(source, child,
                      "its elements, with the fragments they include, nest deeper than " + std::to_string(MostDepth)
                          + " levels");
        if (++source.included->elementsRead > MostElements)
            Overgrown(source, child, "the fragments it includes expand it past " + std::to_string(MostElements) + " elements",
                      "; a fragment includes others too many times over");
        if (std::string_view(child.name()) == "include") Include(source, child, visit);
        else visit(source, child);
    }
}

} // namespace pelmora::engine::reading
