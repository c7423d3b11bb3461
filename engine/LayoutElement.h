#pragma once

// An element of a layout file as the reader's files see it: the text it was
// read from, checked access to its attributes, failures that name the file
// and the line, the readers of the attributes that several elements share,
// and what enclosing elements hand down to the elements inside them.

#include "engine/LayoutModel.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::engine::reading {

struct IncludedFiles;

// The text an element was read from: the layout file, or a fragment file
// with the parameters its <include> gave.
struct Source {
    std::string fileName;
    std::string_view text;
    QString folder;
    // The fragment files read so far, shared by every source of one layout.
    // The reader of the layout owns them until the layout has been read; the
    // sources kept among them refer back, so they must not own them too.
    IncludedFiles* included;
    // Of a fragment: its parameters, which replace {name} in the fragment's
    // attribute values and texts (and {name+N}, {name-N} by the whole number
    // the parameter holds plus or minus N), the fragment itself
    // ("file#fragment"; the fragments being included around it are those of
    // the includers) and the source and offset of the <include> that read it
    // (its line is counted only for a message).
    std::map<std::string, std::string> params;
    std::string fragment;
    const Source* includer = nullptr;
    std::ptrdiff_t includeOffset = -1;

    // A text of node's with the parameters filled in (LayoutIncludes.cpp); a
    // parameter that {name+N} or {name-N} reckons with must hold a whole
    // number, and the result must not fall below 0. It counts toward the
    // texts of the layout, which fails when they grow too long.
    std::string Fill(const std::string& text, pugi::xml_node node) const;
};

using Names = std::vector<std::string_view>;

// No number of a layout goes beyond this: a length of a metre, a font 1000
// pixels high, 1000 rows. Sums of them stay far inside what a page is drawn
// with, and a band never prints so often that its report does not end.
inline constexpr double LargestNumber = 1000;

Names operator+(Names a, const Names& b);

// The attributes every element that sets a text style may carry.
const Names& StyleAttributes();

// An element whose attributes are all among the names it may carry; the
// getters convert and report a wrong value with the file and line. An
// element that may carry "geometry" takes every attribute of the named
// <geometry> that it does not set itself (LayoutIncludes.cpp finds it).
class Element {
public:
    Element(const Source& source, pugi::xml_node node, const Names& allowed);

    bool Has(const char* name) const;
    std::string Text(const char* name, const std::string& fallback = {}) const;
    std::string RequiredText(const char* name) const;
    // Numbers are written with a decimal point whatever the locale, and lie
    // between 0 and LargestNumber.
    double Number(const char* name, double fallback) const;
    double RequiredNumber(const char* name) const;
    // A number written in part of an attribute's text, checked as Number.
    double NumberWritten(const char* name, const std::string& text) const;
    int Integer(const char* name, int fallback) const;
    // The numbers of an attribute that holds several, separated by blanks.
    std::vector<double> Numbers(const char* name) const;
    bool Flag(const char* name, bool fallback) const;
    std::vector<std::string> Words(const char* name) const;
    // The element's own text; an element inside it is an error.
    std::string Content() const;

    [[noreturn]] void Fail(const std::string& message) const;

    const Source& source;
    pugi::xml_node node;

private:
    // An attribute that the element takes: its own, or its geometry's.
    struct Taken {
        std::string_view name;
        const char* value;
        bool own;
    };
    // The attribute of the element, or else of its geometry; nullptr for
    // neither.
    const Taken* Attribute(const char* name) const;

    std::vector<Taken> taken_; // its own attributes first, found as they are read once
};

[[noreturn]] void Fail(const Source& source, pugi::xml_node node, const std::string& message);

// The <geometry> that an element's "geometry" names: NAME, of the fragment
// file the element stands in, or FILE#NAME, of a fragment file of the
// layouts folder (LayoutIncludes.cpp). A missing one fails.
pugi::xml_node FindGeometry(const Element& e, const std::string& reference);

// How far down an object reaches in its band (a subreport: its top).
double BottomOf(const LayoutObject& object);

// The line of a text at an offset, counted from 1; 0 for no offset.
int LineOf(std::string_view text, std::ptrdiff_t offset);

// Where the <include> that read a fragment's source stands ("file, line n",
// and where that file was included in turn); empty for a layout's own source.
std::string IncludedFrom(const Source& source);

// The path of a file that an element names (a picture, a fragment file),
// what being how a message names it ("the picture"). A layout names a file
// of its folder, or of a folder inside it, by its place there: a name
// without "..", not an absolute path; and a link must lead to a file of the
// folder too (the folder itself may be a link). A name that leaves the
// folder fails; for a file that exists, the path is the file's own, links
// resolved, and for one that does not, the path it would have.
QString FileInFolder(const Element& e, const std::string& name, const std::string& what);

// What an enclosing element hands down.
struct Context {
    TextStyle style;
    std::string dataSet; // the data set of the enclosing data band, if any
    double width = 190;  // the printable width below the enclosing page
    std::string totalsDataSet; // of a table that names none: the reader's default
    const std::map<std::string, std::string>* values = nullptr; // that the program supplies by name
};

TextStyle ReadStyle(const Element& e, const TextStyle& inherited);
HAlign ReadHAlign(const Element& e, HAlign fallback);
Frame ReadFrame(const Element& e, Frame fallback);

// A field reference written as a plain field name (of the enclosing data
// band's data set) or as ds."Field".
FieldRef ReadFieldRef(const Element& e, const char* attribute, const std::string& defaultDataSet);

} // namespace pelmora::engine::reading
