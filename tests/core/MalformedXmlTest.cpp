/*
 * Feeds ReturnSession::Browse files written into a temporary folder and checks the warning it
 * returns: empty when the file is taken, otherwise a reason, "Line: n" and the start of that line.
 * After each refusal the return loaded before must still be the session's, which ReadName checks
 * through the Name element. The cases cover bytes and characters refused in text, rules of
 * well-formed XML and of namespaces, what a conforming parser accepts, other declared encodings,
 * and text made only of white space.
 */
#include "session/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

// The opening tags of a small return, the root declaring the prefix of its elements.
constexpr const char* Opening = "<R xmlns:ITRForm=\"urn:itr\"><F><G>";

// A return of ITR-1 whose third line holds the given text as the deductor's
// name: "<?xml ...?>\n<R ...><F><G>\n<ITRForm:Name>...".
std::string ReturnWithName(const std::string& name)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(Opening) + "\n<ITRForm:Name>" + name +
           "</ITRForm:Name><ITRForm:FormName>ITR-1</ITRForm:FormName>"
           "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></G></F></R>";
}

// The members are declared in this order because the session's initializer reads folder and
// reports, and members are built in declaration order.
class MalformedXml : public ::testing::Test {
protected:
    TempFolder folder;
    test::ShownReports reports;
    // The session gets the folder path with its trailing separator and a shower that records every
    // report it is asked to show.
    ReturnSession session{{folder.WithSeparator(), reports.Shower()}};

    // Each call writes a file with a new name (return0.xml, return1.xml, ...), so no browse reuses
    // or overwrites an earlier file; the result is Browse's warning.
    std::string Browse(const std::string& content)
    {
        return session.Browse(folder.Write("return" + std::to_string(files_++) + ".xml", content));
    }

    // Reads the loaded return's own text, which tells whether a refused file replaced the return
    // held before.
    std::string ReadName() const
    {
        return ReadNodeText(FindChildNode(session.Return().FormNode(), "G"), "ITRForm:Name");
    }

private:
    // Counter for the file names used by Browse.
    int files_ = 0;
};

TEST_F(MalformedXml, IsRefusedWithReasonLineAndSourceLikeAnyFileThatDoesNotParse)
{
    const struct {
        const char* what;
        std::string name;
        const char* reason;
    } cases[] = {
        {"a lone continuation byte", "A\x80", "Invalid UTF-8 byte sequence"},
        {"a lead byte without its continuation", "A\xC3(", "Invalid UTF-8 byte sequence"},
        {"a sequence cut by the end of the text", "A\xE2\x82", "Invalid UTF-8 byte sequence"},
        {"an overlong slash", "A\xC0\xAF", "Invalid UTF-8 byte sequence"},
        {"an overlong three-byte form", "A\xE0\x80\xAF", "Invalid UTF-8 byte sequence"},
        {"a surrogate", "A\xED\xA0\x80", "Invalid UTF-8 byte sequence"},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80", "Invalid UTF-8 byte sequence"},
        {"a control character", "A\x01", "Character XML does not allow"},
        {"U+FFFE", "A\xEF\xBF\xBE", "Character XML does not allow"},
        {"a reference to NUL", "A&#0;B", "Character reference to a character XML does not allow"},
        {"a reference to a control character", "A&#x1B;", "Character reference to a character XML does not allow"},
        {"a reference to a surrogate", "A&#xD800;", "Character reference to a character XML does not allow"},
        {"a reference beyond U+10FFFF", "A&#1114112;", "Character reference to a character XML does not allow"},
        {"a reference without digits", "A&#;", "Invalid character reference"},
        {"a decimal reference with a letter", "A&#1a;", "Invalid character reference"},
        {"an undefined entity", "A&nbsp;B", "Undefined entity '&nbsp;'"},
        {"a bare ampersand", "A & B", "Unescaped '&' that starts no reference"},
        {"an ampersand at the end", "A&", "Unescaped '&' that starts no reference"},
        // The parser stops reading at a NUL byte, as at the end of the text.
        {"a NUL byte", std::string("A\0B", 3), "NUL byte"},
        {"a NUL byte in a tag", std::string("A</ITRForm:Na\0me>", 18), "NUL byte"},
    };
    // A good return is loaded first so every refusal can be checked against it.
    ASSERT_EQ(Browse(ReturnWithName("Kept")), "");
    for (const auto& c : cases) {
        // Only the prefix is compared, since the rest of the line text after "A" depends on each
        // case.
        const std::string message = std::string(c.reason) + "\nLine: 3\n<ITRForm:Name>A";
        EXPECT_EQ(Browse(ReturnWithName(c.name)).substr(0, message.size()), message) << c.what;
        EXPECT_EQ(ReadName(), "Kept") << c.what << ": the earlier return stays";
    }
    EXPECT_EQ(Browse(ReturnWithName("Other") + std::string("\0<more/>", 8)).substr(0, 16), "NUL byte\nLine: 3")
        << "data after a NUL byte";
    EXPECT_EQ(ReadName(), "Kept");
}

// One element of that many attributes, a0 to a(count-1), and then the
// given ones.
std::string ManyAttributes(int count, const std::string& more)
{
    // Every attribute has the value "1" and a distinct name, so only the text in more can add a
    // duplicate.
    std::string source = "<R";
    // With 200000 attributes, a check that compares each attribute with every other would be very
    // slow; this size exercises how duplicates are found.
    for (int i = 0; i < count; ++i) source += " a" + std::to_string(i) + "=\"1\"";
    return source + more + "/>";
}

// One element that declares that many prefixes, p0 to p(count-1), each of a
// namespace of its own, and an attribute "x" of each, then the given
// attributes.
std::string ManyPrefixes(int count, const std::string& more)
{
    // Each prefix pN is bound to urn:N, so two prefixes share a namespace only if more binds
    // another one to a used urn.
    std::string source = "<R";
    for (int i = 0; i < count; ++i) source += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    // The attribute names differ only in their prefix; they count as duplicates only when two
    // prefixes name one namespace.
    for (int i = 0; i < count; ++i) source += " p" + std::to_string(i) + ":x=\"1\"";
    return source + more + "/>";
}

// What the parser lets through and a conforming parser refuses: the fault's
// reason, its line and the first 40 characters of that line. A value the
// reason quotes is cut to 200 characters.
TEST_F(MalformedXml, AFileThatIsNotWellFormedIsRefusedAtItsFault)
{
    const std::string two = ReturnWithName("First");
    // A quoted name of 5000 characters is cut to 200 followed by "... (5000 characters)". The line
    // text keeps 40 characters: "<R " plus 37 of the name, or "<R>&" plus 36.
    const std::string longName(5000, 'n');
    const struct {
        std::string source;
        std::string message;
    } cases[] = {
        {two + "\n" + two.substr(two.find('\n') + 1),
         "More than one root element\nLine: 4\n<R xmlns:ITRForm=\"urn:itr\"><F><G>"},
        {"<R/>\n<R/>", "More than one root element\nLine: 2\n<R/>"},
        {"Return:\n<R/>", "Text outside the root element\nLine: 1\nReturn:"},
        {"<R/>\n  end", "Text outside the root element\nLine: 2\n  end"},
        {"<R/>&#65;", "Text outside the root element\nLine: 1\n<R/>&#65;"},
        {"<R/><![CDATA[x]]>", "Text outside the root element\nLine: 1\n<R/><![CDATA[x]]>"},
        {"<R a=\"1\" b=\"2\" a=\"3\"/>", "Duplicate attribute 'a'\nLine: 1\n<R a=\"1\" b=\"2\" a=\"3\"/>"},
        {"<R>\n<F a='x<y'/></R>", "Unescaped '<' in an attribute value\nLine: 2\n<F a='x<y'/></R>"},
        {"<R>a]]>b</R>", "Unescaped ']]>' in text\nLine: 1\n<R>a]]>b</R>"},
        {"<R><!-- a -- b --></R>", "'--' inside a comment\nLine: 1\n<R><!-- a -- b --></R>"},
        {"<R><!-- a ---></R>", "'--' inside a comment\nLine: 1\n<R><!-- a ---></R>"},
        {"<!-- made by hand -->\n<?xml version=\"1.0\"?>\n<R/>",
         "XML declaration after the start of the file\nLine: 2\n<?xml version=\"1.0\"?>"},
        {" <?xml version=\"1.0\"?><R/>", "XML declaration after the start of the file\nLine: 1\n <?xml version=\"1.0\"?><R/>"},
        {"<R><ITRForm:F/></R>", "Undeclared namespace prefix 'ITRForm'\nLine: 1\n<R><ITRForm:F/></R>"},
        {"<R ITRForm:a=\"1\"/>", "Undeclared namespace prefix 'ITRForm'\nLine: 1\n<R ITRForm:a=\"1\"/>"},
        {"<R><A xmlns:p=\"urn:p\"/><p:B/></R>", "Undeclared namespace prefix 'p'\nLine: 1\n<R><A xmlns:p=\"urn:p\"/><p:B/></R>"},
        {"<R/>\n<!DOCTYPE R>", "Document type declaration after the root element\nLine: 2\n<!DOCTYPE R>"},
        {"<!DOCTYPE R>\n<!DOCTYPE R>\n<R/>", "More than one document type declaration\nLine: 2\n<!DOCTYPE R>"},
        {"<a xmlns:p=\"u\" xmlns:q=\"u\" p:x=\"1\" q:x=\"2\"/>",
         "Duplicate attribute 'q:x', whose prefix names the namespace of 'p:x'\nLine: 1\n<a xmlns:p=\"u\" xmlns:q=\"u\" p:x=\"1\" q:x=\""},
        {"<a xmlns:p=\"u&amp;v\">\n<b xmlns:q=\"&#117;&#x26;v\" q:x=\"2\" p:x=\"1\"/></a>",
         "Duplicate attribute 'p:x', whose prefix names the namespace of 'q:x'\nLine: 2\n<b xmlns:q=\"&#117;&#x26;v\" q:x=\"2\" p:x=\""},
        // However many attributes or prefixes one element has.
        {ManyAttributes(200000, " a2=\"2\" a199999=\"2\""),
         "Duplicate attribute 'a2'\nLine: 1\n<R a0=\"1\" a1=\"1\" a2=\"1\" a3=\"1\" a4=\"1\" a5"},
        {ManyPrefixes(4000, " xmlns:q=\"urn:3999\" q:x=\"2\""),
         "Duplicate attribute 'q:x', whose prefix names the namespace of 'p3999:x'\nLine: 1\n<R xmlns:p0=\"urn:0\" xmlns:p1=\"urn:1\" xml"},
        {"<R " + longName + "=\"1\" " + longName + "=\"2\"/>",
         "Duplicate attribute '" + longName.substr(0, 200) + "... (5000 characters)'\nLine: 1\n<R " + longName.substr(0, 37)},
        {"<R>&" + longName + ";</R>", "Undefined entity '&" + longName.substr(0, 200) + "... (5000 characters);'\nLine: 1\n<R>&" +
                                          longName.substr(0, 36)},
        // Names and declarations of namespaces.
        {"<R><a:b:c/></R>", "Invalid qualified name 'a:b:c'\nLine: 1\n<R><a:b:c/></R>"},
        {"<R\n:a=\"1\"/>", "Invalid qualified name ':a'\nLine: 2\n:a=\"1\"/>"},
        {"<R xmlns:=\"urn:p\"/>", "Invalid qualified name 'xmlns:'\nLine: 1\n<R xmlns:=\"urn:p\"/>"},
        {"<R xmlns:xml=\"urn:bad\"/>", "Prefix 'xml' bound to a namespace other than its own\nLine: 1\n<R xmlns:xml=\"urn:bad\"/>"},
        {"<R>\n<F xmlns:p=\"\"/></R>", "Empty namespace name for the prefix 'p'\nLine: 2\n<F xmlns:p=\"\"/></R>"},
        {"<R xmlns:xmlns=\"urn:x\"/>", "Reserved prefix 'xmlns' declared\nLine: 1\n<R xmlns:xmlns=\"urn:x\"/>"},
        {"<R xmlns:p=\"http://www.w3.org/XML/1998/namespace\"/>",
         "Namespace of the prefix 'xml' bound to the prefix 'p'\nLine: 1\n<R xmlns:p=\"http://www.w3.org/XML/1998/n"},
        {"<R xmlns=\"http://www.w3.org/2000/xmlns/\"/>",
         "Namespace of the prefix 'xmlns' declared as the default namespace\nLine: 1\n<R xmlns=\"http://www.w3.org/2000/xmlns/\""},
        {"<xmlns:R/>", "Element of the reserved prefix 'xmlns'\nLine: 1\n<xmlns:R/>"},
    };
    // Unlike the byte cases, each message here is compared whole, line text included.
    ASSERT_EQ(Browse(ReturnWithName("Kept")), "");
    for (const auto& c : cases) {
        // Each case is compared whole, so reason, line number and the 40 characters of line text
        // must all match.
        EXPECT_EQ(Browse(c.source), c.message) << c.source;
        EXPECT_EQ(ReadName(), "Kept") << c.source << ": the earlier return stays";
    }
}

// What a conforming parser accepts still reads.
TEST_F(MalformedXml, AWellFormedFileStillReads)
{
    // The name holds "]]" without ">", an escaped ">" and single dashes, none of which may be
    // refused; it reads as "a]]b > c - d".
    const std::string body = "<F><G><ITRForm:FormName>ITR-1</ITRForm:FormName><ITRForm:AssessmentYear>2009"
                             "</ITRForm:AssessmentYear><ITRForm:Name>a]]b &gt; c - d</ITRForm:Name></G></F>";
    // Sources that declare ITRForm on the root use this attribute text.
    const std::string declared = "xmlns:ITRForm=\"urn:itr\"";
    // An empty root element that declares ITRForm, holding the body.
    const auto WithBody = [&](std::string root) { return root.substr(0, root.size() - 2) + ">" + body + "</R>"; };
    // WithBody drops the closing "/>" of an empty root, then adds ">", the body and "</R>".
    // body.substr(3) drops "<F>" where the source writes its own F start tag. The cases cover a
    // byte order mark, instructions and comments outside the root, ">" and quotes in attribute
    // values, the prefix declared below the root, one local name under prefixes of different
    // namespaces, a prefix bound again on a child, the xml prefix bound to its own namespace, a
    // default namespace undone with xmlns="", and the many-attribute and many-prefix elements with
    // no duplicate.
    for (const std::string& source : {
             "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<R " + declared + ">" + body + "</R>\n\n",
             "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.xsl\"?><!-- a - b --><R " + declared + ">" + body +
                 "</R><!-- after --><?after?>",
             "<R " + declared + " xml:lang=\"en\" a=\"x > y\" b='\"'>" + body + "</R>",
             "<R><F xmlns:ITRForm=\"urn:itr\">" + body.substr(3) + "</R>",
             "<ITRForm:R " + declared + ">" + body + "</ITRForm:R>",
             "<R " + declared + " xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" p:a=\"1\" q:a=\"2\" a=\"3\">" + body + "</R>",
             "<R " + declared + " xmlns:p=\"urn:p\" p:a=\"1\"><F xmlns:p=\"urn:other\" xmlns:q=\"urn:p\" p:a=\"1\" q:a=\"2\">" +
                 body.substr(3) + "</R>",
             "<R " + declared + " xmlns:xml=\"http://www.w3.org/XML/1998/namespace\" xmlns=\"urn:r\"><F xmlns=\"\">" +
                 body.substr(3) + "</R>",
             WithBody(ManyAttributes(200000, " " + declared)),
             WithBody(ManyPrefixes(4000, " " + declared)),
         }) {
        // Every source must be accepted and must replace the earlier return with this body's name.
        EXPECT_EQ(Browse(source), "") << source;
        EXPECT_EQ(ReadName(), "a]]b > c - d") << source;
    }
}

TEST_F(MalformedXml, ConformingTextStillReadsAsWritten)
{
    const struct {
        std::string name;
        // Comment on read: the case is only checked for being accepted.
        const char* read; // nullptr: text beside a comment, which is not read
    } cases[] = {
        {"A&amp;B&lt;&gt;&quot;&apos;", "A&B<>\"'"},
        {"&#x20AC;&#8364;\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80&#x1F600;", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"tab&#9;line&#10;", "tab\tline\n"},
        {"<![CDATA[A & B &#0;]]>", "A & B &#0;"},
        {"A<!-- & &nbsp; -->", nullptr},
    };
    // ASSERT stops at the first refused case, so a later case does not run against a stale return.
    for (const auto& c : cases) {
        ASSERT_EQ(Browse(ReturnWithName(c.name)), "") << c.name;
        if (c.read) {
            EXPECT_EQ(ReadName(), c.read) << c.name;
        }
    }
    // The system literal of a document type is not scanned for references, unlike text.
    EXPECT_EQ(Browse("<?xml version=\"1.0\"?><!DOCTYPE R SYSTEM \"forms&more.dtd\">\n"
                     "<R xmlns:ITRForm=\"urn:itr\" a=\"x &amp; y\"><F><G><ITRForm:FormName>ITR-1</ITRForm:FormName>"
                     "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></G></F></R>"),
              "")
        << "an \"&\" in the document type's system literal starts no reference";
    EXPECT_EQ(Browse("<R a=\"x & y\"><F/></R>"), "Unescaped '&' that starts no reference\nLine: 1\n<R a=\"x & y\"><F/></R>")
        << "attribute values are checked as text is";
}

// A return as ReturnWithName writes it, in another encoding: "UTF-16LE",
// "UTF-16BE", "UTF-32LE" (each with a byte order mark when asked) or
// "ISO-8859-1". Code points are written as they are, so a lone surrogate
// stays lone.
std::string Encoded(std::u32string_view name, std::string_view encoding, bool byteOrderMark)
{
    // The UTF-16 and UTF-32 forms are declared without their byte order: "UTF-16LE".substr(0, 6)
    // is "UTF-16". ISO-8859-1 keeps its full name.
    const std::string declared = encoding == "ISO-8859-1" ? "ISO-8859-1" : std::string(encoding.substr(0, 6));
    // U+FEFF at the start becomes the byte order mark once encoded.
    std::u32string text = byteOrderMark ? U"\uFEFF" : U"";
    // The fixed markup is ASCII, so widening each char gives the same code point.
    for (char c : "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\n" + Opening + "\n<ITRForm:Name>") text += c;
    text += name;
    for (char c : std::string("</ITRForm:Name><ITRForm:FormName>ITR-1</ITRForm:FormName><ITRForm:AssessmentYear>2009"
                              "</ITRForm:AssessmentYear></G></F></R>"))
        text += c;
    std::string bytes;
    // Writes the low size bytes of unit, lowest byte first unless bigEndian. For 0x20AC as two
    // big-endian bytes, k = 0 shifts by 8 to give 0x20 and k = 1 shifts by 0 to give 0xAC.
    const auto put = [&](std::uint32_t unit, int size, bool bigEndian) {
        for (int k = 0; k < size; ++k) bytes += static_cast<char>(unit >> (8 * (bigEndian ? size - 1 - k : k)));
    };
    for (char32_t c : text) {
        if (encoding == "ISO-8859-1") {
            // One byte per code point; the cast keeps only the low byte.
            put(c, 1, false);
        } else if (encoding == "UTF-32LE") {
            put(c, 4, false);
        } else {
            const bool bigEndian = encoding == "UTF-16BE";
            // Code points above U+FFFF become a surrogate pair. For U+1F600, 0xF600 >> 10 is 0x3D,
            // giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving 0xDE00.
            if (c >= 0x10000) {
                put(0xD800 + ((c - 0x10000) >> 10), 2, bigEndian);
                put(0xDC00 + ((c - 0x10000) & 0x3FF), 2, bigEndian);
            } else {
                // Units below U+10000 are written as they are, including a lone surrogate.
                put(c, 2, bigEndian);
            }
        }
    }
    return bytes;
}

TEST_F(MalformedXml, OtherEncodingsAreReadAndCheckedAsUtf8)
{
    const struct {
        std::u32string name;
        const char* encoding;
        bool byteOrderMark;
        const char* read; // nullptr: refused
        const char* reason;
    } cases[] = {
        {U"Caf\u00e9 \u20ac", "UTF-16LE", true, "Caf\u00e9 \u20ac", nullptr},
        {U"Caf\u00e9 \U0001F600", "UTF-16BE", false, "Caf\u00e9 \U0001F600", nullptr},
        {U"\U0001F600 &amp;", "UTF-32LE", true, "\U0001F600 &", nullptr},
        {U"Caf\u00e9", "ISO-8859-1", false, "Caf\u00e9", nullptr},
        {U"A&#0;B", "UTF-16LE", true, nullptr, "Character reference to a character XML does not allow"},
        {U"A\x01", "UTF-16BE", false, nullptr, "Character XML does not allow"},
        {U"A\x01", "ISO-8859-1", false, nullptr, "Character XML does not allow"},
        {U"A&nbsp;", "UTF-32LE", true, nullptr, "Undefined entity '&nbsp;'"},
        {std::u32string(U"A") + char32_t(0xD800) + U"B", "UTF-16LE", true, nullptr, "Invalid UTF-16 byte sequence"},
        {std::u32string(U"A") + char32_t(0xDC00), "UTF-16BE", false, nullptr, "Invalid UTF-16 byte sequence"},
        {std::u32string(U"A") + char32_t(0x110000), "UTF-32LE", true, nullptr, "Invalid UTF-32 byte sequence"},
    };
    // Every file starts a new browse; refused cases are checked only by their warning.
    for (const auto& c : cases) {
        const std::string warning = Browse(Encoded(c.name, c.encoding, c.byteOrderMark));
        if (c.read) {
            EXPECT_EQ(warning, "") << c.encoding << " " << c.read;
            EXPECT_EQ(ReadName(), c.read) << c.encoding;
        } else {
            // Line numbers and the quoted line text are those of the decoded text, shown as UTF-8,
            // so the same "Line: 3" prefix applies as in the UTF-8 cases.
            const std::string message = std::string(c.reason) + "\nLine: 3\n<ITRForm:Name>A";
            EXPECT_EQ(warning.substr(0, message.size()), message) << c.encoding << " " << c.reason;
        }
    }
}

TEST_F(MalformedXml, AReturnDeclaredInASingleByteEncodingIsReadAsItsLetters)
{
    // é, the euro sign, curly quotes, S and Y with their marks; 0x81 is unassigned.
    const std::string windows = "Caf\xE9 \x80 \x93Q\x94 \x8A\x9F\x81";
    // Expected text as the session holds it, in UTF-8.
    const std::string windowsRead = "Caf\u00e9 \u20ac \u201cQ\u201d \u0160\u0178\u0081";
    // é, the euro sign, S, Z and Y with their marks, the ligature oe.
    const std::string latin9 = "Caf\xE9 \xA4 \xA6\xB4\xBE\xBD";
    const std::string latin9Read = "Caf\u00e9 \u20ac \u0160\u017d\u0178\u0153";
    const std::string latin1 = "Caf\xE9 \xA4";
    const std::string latin1Read = "Caf\u00e9 \u00a4";
    // A character reference in ASCII text still resolves.
    const std::string ascii = "Cafe &amp; Co";
    const std::string asciiRead = "Cafe & Co";
    const struct {
        std::string declaration;
        // References to the strings above, which outlive cases.
        const std::string& name;
        // Points into the strings above, so the pointers stay valid for the whole loop.
        const char* read; // nullptr: refused
        std::string refusal; // how the warning begins
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", windows, windowsRead.c_str(), ""},
        {"<?xml version='1.0' encoding = 'WINDOWS-1252' standalone='yes'?>", windows, windowsRead.c_str(), ""},
        {"<?xml\nversion=\"1.0\"\nencoding=\"cp1252\"?>", windows, windowsRead.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", latin9, latin9Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"iso_8859-15\"?>", latin9, latin9Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"Latin-9\"?>", latin9, latin9Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"Latin9\"?>", latin9, latin9Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"l9\"?>", latin9, latin9Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"latin1\"?>", latin1, latin1Read.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", ascii, asciiRead.c_str(), ""},
        {"<?xml version=\"1.0\" encoding=\"utf8\"?>", windowsRead, windowsRead.c_str(), ""},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?>", windows, nullptr,
         "Invalid UTF-8 byte sequence\nLine: 3"},
        {"<!-- encoding=\"windows-1252\" -->", windows, nullptr, "Invalid UTF-8 byte sequence\nLine: 3"},
        {"<?xml version=\"1.0\" encoding=\"us-ascii\"?>", latin1, nullptr, "Invalid US-ASCII byte\nLine: 3"},
        // An encoding the program does not read is refused by its name.
        {"<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?>", ascii, nullptr,
         "Unsupported encoding 'EBCDIC-US'\nLine: 1\n<?xml version=\"1.0\" encoding=\"EBCDIC-US\""},
        {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>", windows, nullptr, "Unsupported encoding 'windows-1250'"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", ascii, nullptr,
         "Unsupported encoding 'ISO-8859-2'"},
        {"<?xml version=\"1.0\" encoding=\"" + std::string(1000, 'E') + "\"?>", ascii, nullptr,
         "Unsupported encoding '" + std::string(200, 'E') + "... (1000 characters)'\nLine: 1"},
    };
    for (const auto& c : cases) {
        const std::string source = c.declaration + "\n" + Opening + "\n<ITRForm:Name>" + c.name + "</ITRForm:Name><ITRForm:FormName>"
                                   "ITR-1</ITRForm:FormName><ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></G></F></R>";
        const std::string warning = Browse(source);
        if (c.read) {
            EXPECT_EQ(warning, "") << c.declaration;
            EXPECT_EQ(ReadName(), c.read) << c.declaration;
        } else {
            // Only the start is compared, since the rest of the warning differs between cases.
            EXPECT_TRUE(warning.starts_with(c.refusal)) << c.declaration << ": " << warning;
        }
    }
    // A control character in single-byte text is refused after conversion, on the line where it
    // appears.
    EXPECT_TRUE(Browse("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R>\x01</R>").starts_with(
        "Character XML does not allow\nLine: 2"))
        << "the converted text is checked as any other";
}

TEST_F(MalformedXml, WhiteSpaceTextIsDroppedHoweverItIsWritten)
{
    // Blanks written directly and through character references of white space are treated alike.
    for (const char* blank : {"", " \n\t ", "&#10;", "&#32;&#x9;&#13;", " &#10; "}) {
        ASSERT_EQ(Browse(ReturnWithName(blank)), "") << blank;
        // The element itself stays; only its text is dropped.
        const XmlNode name = FindChildNode(FindChildNode(session.Return().FormNode(), "G"), "ITRForm:Name");
        // No text node is left, not even an empty one, whichever way the blank was written.
        EXPECT_FALSE(name.first_child()) << "'" << blank << "' leaves no text node";
        EXPECT_EQ(ReadName(), "") << blank;
    }
}

TEST_F(MalformedXml, AWhiteSpaceFormNameDoesNotHideTheRealOne)
{
    // The blank FormName under A comes first in the file; the real one under B must still decide
    // the form.
    const std::string source = "<R xmlns:ITRForm=\"urn:itr\"><F><A><ITRForm:FormName>&#32;</ITRForm:FormName></A><B><ITRForm:FormName>ITR-4"
                               "</ITRForm:FormName><ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></B></F></R>";
    EXPECT_EQ(Browse(source), "");
    // Form number 4 comes from the "ITR-4" under B.
    EXPECT_EQ(session.Return().formNo, 4);
}

TEST_F(MalformedXml, AnAmountWrittenAsAWhiteSpaceReferenceIsBlankNotAConversionError)
{
    // A real ITR-1 sample, so every other amount is as the form expects.
    std::string source = test::ReadText(SamplePath("ITR1-2009.xml"));
    const std::string amount = "<ITRForm:IncChrgSal>";
    const std::size_t at = source.find(amount);
    ASSERT_NE(at, std::string::npos);
    // The amount ends at the next "<", its closing tag.
    const std::size_t end = source.find('<', at + amount.size());
    // Only the amount's text is replaced, by a reference to a newline, leaving its tags in place.
    source.replace(at + amount.size(), end - at - amount.size(), "&#10;");
    ASSERT_EQ(Browse(source), "");
    // Printing with that blank amount must give no warning and show exactly one report.
    EXPECT_EQ(session.PrintForm(), "");
    EXPECT_EQ(reports.shown.size(), 1u);
}

} // namespace
} // namespace pelmora
