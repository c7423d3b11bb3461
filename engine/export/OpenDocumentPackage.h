#pragma once

#include "engine/LayoutModel.h"
#include "engine/export/plugins/ZipPlugin.h"
#include "files/AtomicFile.h"

#include <set>

#include <QByteArray>
#include <QString>

#include <vector>

class QXmlStreamWriter;

namespace pelmora::engine::exports {

// An OpenDocument package: a zip (minizip, through its plugin) whose first
// entry is the stored, uncompressed "mimetype", then the deflated parts and
// the manifest that lists them.
class OpenDocumentPackage {
public:
    // Opens file (which will be renamed to finalName) for a package of that
    // media type; throws ExportError naming finalName when it cannot.
    OpenDocumentPackage(const AtomicFile& file, const QString& finalName, const QString& mediaType);
    OpenDocumentPackage(const OpenDocumentPackage&) = delete;
    OpenDocumentPackage& operator=(const OpenDocumentPackage&) = delete;
    ~OpenDocumentPackage();

    // Adds a part ("content.xml", "Pictures/1.png") and its media type.
    void Add(const QString& name, const QByteArray& data, const QString& mediaType);
    // Writes the manifest and closes the zip.
    void Finish();

private:
    void Write(const QString& name, const QByteArray& data, bool compress);

    const ZipPlugin& zipper_;
    void* zip_ = nullptr;
    QString finalName_;
    QString mediaType_;
    std::vector<std::pair<QString, QString>> parts_; // name, media type
};

// The namespaces of an OpenDocument part's root element.
struct OdfNamespace {
    const char* prefix;
    const char* uri;
};
inline constexpr OdfNamespace OdfNamespaces[] = {
    {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xlink", "http://www.w3.org/1999/xlink"},
    {"number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
};

// Starts the root element of a part with every namespace above.
void StartOdfRoot(QXmlStreamWriter& xml, const QString& name);

// How a style sets its text: alignment ("start", "center" ...), font,
// size in points, an optional colour ("#rrggbb", empty for none) and the
// bold, italic and underline switches.
struct OdfTextStyle {
    QString align;
    QString family;
    double points = 10;
    QString colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Writes a style's paragraph and text properties.
void WriteOdfTextProperties(QXmlStreamWriter& xml, const OdfTextStyle& style);

// Writes the font-face declarations of the families a document uses: each
// with its generic family (roman or swiss), naming the face that draws it
// here before the typeface itself, so that the document looks like the
// PDF where our faces are installed.
void WriteOdfFontFaces(QXmlStreamWriter& xml, const std::set<QString>& families);

// A text's alignment as OpenDocument names it: "start", "center", "end",
// "justify".
const char* OdfTextAlign(HAlign align);

// A length as OpenDocument writes it: "12.50mm".
QString OdfMm(double mm);

// A paper of a document: the name of its master page and its size in
// millimetres.
struct OdfPaper {
    QString name;
    double width;
    double height;
};

// The styles.xml of a document: for each paper a page layout ("Layout" and
// the paper's name) and a master page of the paper's name, with the margins
// given; fitToPage shrinks what a sheet prints to one page (spreadsheets).
QByteArray OdfPageStyles(const std::vector<OdfPaper>& papers, double marginMm, bool fitToPage);

// Writes the text of a text:p as OpenDocument keeps it: runs of blanks as
// text:s, line breaks as text:line-break.
void WriteOdfText(QXmlStreamWriter& xml, const QString& text);

} // namespace pelmora::engine::exports
