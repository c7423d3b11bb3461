#include "engine/LayoutElement.h"

#include "engine/Errors.h"
#include "files/ShownText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <sstream>

namespace pelmora::engine::reading {

Names operator+(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Names& StyleAttributes()
{
    static const Names names{"font", "size", "bold", "italic", "underline", "color"};
    return names;
}

namespace {

// "<name>" of an element.
std::string Tag(pugi::xml_node node)
{
    std::string tag = "<";
    tag += node.name();
    tag += '>';
    return tag;
}

// " (it takes a, b, c)": the attributes an element may carry, for a
// message that refuses another.
std::string Takes(const Names& allowed)
{
    std::string takes;
    for (const std::string_view name : allowed) takes += (takes.empty() ? " (it takes " : ", ") + std::string(name);
    return takes.empty() ? takes : takes + ")";
}

} // namespace

int LineOf(std::string_view text, std::ptrdiff_t offset)
{
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::string IncludedFrom(const Source& source)
{
    if (!source.includer) return {};
    std::string where =
        source.includer->fileName + ", line " + std::to_string(LineOf(source.includer->text, source.includeOffset));
    if (source.includer->includer) where += ", included from " + IncludedFrom(*source.includer);
    return where;
}

void Fail(const Source& source, pugi::xml_node node, const std::string& message)
{
    std::ostringstream text;
    text << source.fileName;
    if (const int line = LineOf(source.text, node.offset_debug()); line > 0) text << ", line " << line;
    text << ": " << message;
    if (source.includer) text << " (included from " << IncludedFrom(source) << ")";
    throw LayoutError(text.str());
}

double BottomOf(const LayoutObject& object)
{
    struct Bottom {
        double operator()(const TextObject& o) const { return o.box.bottom(); }
        double operator()(const CheckObject& o) const { return o.box.bottom(); }
        double operator()(const LineObject& o) const { return std::max(o.from.y(), o.to.y()); }
        double operator()(const RectObject& o) const { return o.box.bottom(); }
        double operator()(const PictureObject& o) const { return o.box.bottom(); }
        double operator()(const SubreportObject& o) const { return o.pos.y(); }
    };
    return std::visit(Bottom{}, object);
}

Element::Element(const Source& source, pugi::xml_node node, const Names& allowed) : source(source), node(node)
{
    taken_.reserve(allowed.size());
    for (pugi::xml_attribute a : node.attributes()) {
        const std::string_view name = a.name();
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            Fail(Tag(node) + " has no attribute \"" + QuotedValue(name) + "\"" + Takes(allowed));
        taken_.push_back({name, a.value(), true});
    }
    const Taken* named = Attribute("geometry");
    if (!named) return;
    const pugi::xml_node geometry = FindGeometry(*this, source.Fill(named->value, node));
    // A geometry names no further geometry, and its name is its own.
    for (pugi::xml_attribute a : geometry.attributes()) {
        const std::string_view name = a.name();
        if (name == "name") continue;
        if (name == "geometry" || std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            Fail(Tag(node) + " has no attribute \"" + QuotedValue(name) + "\", which its geometry sets"
                 + Takes(allowed));
        taken_.push_back({name, a.value(), false});
    }
}

void Element::Fail(const std::string& message) const { reading::Fail(source, node, message); }

const Element::Taken* Element::Attribute(const char* name) const
{
    const std::string_view wanted = name;
    for (const Taken& a : taken_)
        if (a.name == wanted) return &a;
    return nullptr;
}

bool Element::Has(const char* name) const { return Attribute(name); }

std::string Element::Text(const char* name, const std::string& fallback) const
{
    const Taken* a = Attribute(name);
    if (!a) return fallback;
    // A geometry's values are written out: no parameters fill them.
    return a->own ? source.Fill(a->value, node) : std::string(a->value);
}

std::string Element::RequiredText(const char* name) const
{
    if (!Has(name)) Fail("<" + std::string(node.name()) + "> needs the attribute \"" + name + "\"");
    return Text(name);
}

namespace {

// A number of the kind T written in text (digits, a decimal point, an
// exponent), read the same in every locale; nullopt for any other text.
template <typename T> std::optional<T> Parsed(const std::string& text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <typename T> T InRange(const Element& e, const char* name, const std::string& text, const char* kind)
{
    const std::optional<T> value = Parsed<T>(text);
    if (!value) e.Fail("\"" + std::string(name) + "\" must be " + kind + ", not \"" + QuotedValue(text) + "\"");
    // Written so that NaN fails too.
    if (!(*value >= 0 && *value <= LargestNumber))
        e.Fail("\"" + std::string(name) + "\" must lie between 0 and " + std::to_string(int(LargestNumber)) + ", not \""
               + QuotedValue(text) + "\"");
    return *value;
}

} // namespace

double Element::Number(const char* name, double fallback) const
{
    if (!Has(name)) return fallback;
    return InRange<double>(*this, name, Text(name), "a number");
}

double Element::RequiredNumber(const char* name) const
{
    if (!Has(name)) Fail("<" + std::string(node.name()) + "> needs the attribute \"" + name + "\"");
    return Number(name, 0);
}

double Element::NumberWritten(const char* name, const std::string& text) const
{
    return InRange<double>(*this, name, text, "a number");
}

int Element::Integer(const char* name, int fallback) const
{
    if (!Has(name)) return fallback;
    return InRange<int>(*this, name, Text(name), "a whole number");
}

std::vector<double> Element::Numbers(const char* name) const
{
    std::vector<double> numbers;
    for (const std::string& word : Words(name)) numbers.push_back(InRange<double>(*this, name, word, "numbers"));
    return numbers;
}

bool Element::Flag(const char* name, bool fallback) const
{
    if (!Has(name)) return fallback;
    const std::string text = Text(name);
    if (text == "true") return true;
    if (text == "false") return false;
    Fail("\"" + std::string(name) + "\" must be true or false, not \"" + QuotedValue(text) + "\"");
}

std::vector<std::string> Element::Words(const char* name) const
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::string text = Text(name);
    std::vector<std::string> words;
    for (std::size_t at = text.find_first_not_of(Blanks); at != std::string::npos;) {
        const std::size_t end = text.find_first_of(Blanks, at);
        words.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::string Element::Content() const
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) reading::Fail(source, child, Tag(node) + " holds text only");
    return source.Fill(node.text().get(), node);
}

QString FileInFolder(const Element& e, const std::string& name, const std::string& what)
{
    const auto outside = [&] { e.Fail(what + " \"" + QuotedValue(name) + "\" lies outside the layouts folder"); };
    const QString named = QString::fromStdString(name);
    if (QDir::isAbsolutePath(named) || named.split(QLatin1Char('/')).contains(QStringLiteral(".."))) outside();
    const QString path = QDir(e.source.folder).filePath(named);
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) return path;
    const QString folder = QFileInfo(e.source.folder).canonicalFilePath();
    const QString resolved = file.canonicalFilePath();
    if (folder.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/'))) outside();
    return resolved;
}

TextStyle ReadStyle(const Element& e, const TextStyle& inherited)
{
    TextStyle style = inherited;
    if (e.Has("font")) style.family = QString::fromStdString(e.Text("font"));
    style.pixelSize = e.Integer("size", style.pixelSize);
    if (style.pixelSize <= 0) e.Fail("\"size\" must be above 0");
    style.bold = e.Flag("bold", style.bold);
    style.italic = e.Flag("italic", style.italic);
    style.underline = e.Flag("underline", style.underline);
    if (e.Has("color")) {
        const QString name = QString::fromStdString(e.Text("color"));
        const QColor color = QColor::fromString(name);
        if (!color.isValid()) e.Fail("unknown colour \"" + QuotedValue(e.Text("color")) + "\"");
        style.color = color;
    }
    return style;
}

HAlign ReadHAlign(const Element& e, HAlign fallback)
{
    if (!e.Has("align")) return fallback;
    const std::string a = e.Text("align");
    if (a == "left") return HAlign::Left;
    if (a == "center") return HAlign::Center;
    if (a == "right") return HAlign::Right;
    if (a == "justify") return HAlign::Justify;
    e.Fail("\"align\" is left, center, right or justify, not \"" + QuotedValue(a) + "\"");
}

Frame ReadFrame(const Element& e, Frame fallback)
{
    Frame frame = fallback;
    if (e.Has("frame")) {
        frame = Frame{};
        frame.width = fallback.width;
        for (const std::string& side : e.Words("frame")) {
            if (side == "all") frame.left = frame.top = frame.right = frame.bottom = true;
            else if (side == "left") frame.left = true;
            else if (side == "top") frame.top = true;
            else if (side == "right") frame.right = true;
            else if (side == "bottom") frame.bottom = true;
            else if (side != "none")
                e.Fail("\"frame\" names sides: all, none, left, top, right, bottom; not \"" + QuotedValue(side) + "\"");
        }
    }
    frame.width = e.Number("frameWidth", frame.width);
    return frame;
}

FieldRef ReadFieldRef(const Element& e, const char* attribute, const std::string& defaultDataSet)
{
    const std::string text = e.RequiredText(attribute);
    // ds."Field"
    if (const std::size_t dot = text.find(".\""); dot != std::string::npos) {
        if (text.size() < dot + 3 || text.back() != '"')
            e.Fail("\"" + QuotedValue(text) + "\" is not written as ds.\"Field\"");
        return {text.substr(0, dot), text.substr(dot + 2, text.size() - dot - 3)};
    }
    const std::string dataSet = e.Text("dataSet", defaultDataSet);
    if (dataSet.empty())
        e.Fail("the field \"" + QuotedValue(text) + "\" needs a data set: set dataSet here or on its band");
    return {dataSet, text};
}

} // namespace pelmora::engine::reading
