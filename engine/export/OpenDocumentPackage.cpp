#include "engine/export/OpenDocumentPackage.h"

#include "engine/FontMap.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Plugin.h"

#include <QDateTime>
#include <QXmlStreamWriter>

namespace pelmora::engine::exports {

OpenDocumentPackage::OpenDocumentPackage(const AtomicFile& file, const QString& finalName, const QString& mediaType)
    // minizip writes the file by its name.
    : zipper_(Plugin<ZipPlugin>("zip")), zip_(zipper_.open(file.TemporaryPath().c_str())), finalName_(finalName),
      mediaType_(mediaType)
{
    if (!zip_) throw ExportError(WriteFailure(finalName, QStringLiteral("the file cannot be opened")));
    Write(QStringLiteral("mimetype"), mediaType.toUtf8(), false);
}

OpenDocumentPackage::~OpenDocumentPackage()
{
    if (zip_) zipper_.close(zip_);
}

void OpenDocumentPackage::Write(const QString& name, const QByteArray& data, bool compress)
{
    if (!zipper_.add(zip_, name.toUtf8(), data, compress, QDateTime::currentDateTime()))
        throw ExportError(
            WriteFailure(finalName_, LibraryWriteReason(QStringLiteral("the part %1 cannot be written").arg(name))));
}

void OpenDocumentPackage::Add(const QString& name, const QByteArray& data, const QString& mediaType)
{
    Write(name, data, true);
    parts_.emplace_back(name, mediaType);
}

void OpenDocumentPackage::Finish()
{
    QByteArray manifest;
    QXmlStreamWriter xml(&manifest);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest:manifest"));
    xml.writeAttribute(QStringLiteral("xmlns:manifest"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"));
    xml.writeAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.2"));
    auto entry = [&](const QString& path, const QString& type) {
        xml.writeEmptyElement(QStringLiteral("manifest:file-entry"));
        xml.writeAttribute(QStringLiteral("manifest:full-path"), path);
        if (path == QLatin1String("/")) xml.writeAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.2"));
        xml.writeAttribute(QStringLiteral("manifest:media-type"), type);
    };
    entry(QStringLiteral("/"), mediaType_);
    for (const auto& [name, type] : parts_) entry(name, type);
    xml.writeEndDocument();
    Write(QStringLiteral("META-INF/manifest.xml"), manifest, true);
    const bool closed = zipper_.close(zip_);
    zip_ = nullptr;
    if (!closed)
        throw ExportError(WriteFailure(finalName_, LibraryWriteReason(QStringLiteral("the file cannot be written"))));
}

void StartOdfRoot(QXmlStreamWriter& xml, const QString& name)
{
    xml.writeStartElement(name);
    for (const OdfNamespace& ns : OdfNamespaces)
        xml.writeAttribute(QStringLiteral("xmlns:") + QLatin1String(ns.prefix), QLatin1String(ns.uri));
    xml.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
}

void WriteOdfTextProperties(QXmlStreamWriter& xml, const OdfTextStyle& style)
{
    xml.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
    xml.writeAttribute(QStringLiteral("fo:text-align"), style.align);
    xml.writeEmptyElement(QStringLiteral("style:text-properties"));
    xml.writeAttribute(QStringLiteral("style:font-name"), style.family);
    xml.writeAttribute(QStringLiteral("fo:font-size"), QString::number(style.points) + QStringLiteral("pt"));
    if (!style.colour.isEmpty()) xml.writeAttribute(QStringLiteral("fo:color"), style.colour);
    if (style.bold) xml.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
    if (style.italic) xml.writeAttribute(QStringLiteral("fo:font-style"), QStringLiteral("italic"));
    if (style.underline) {
        xml.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("solid"));
        xml.writeAttribute(QStringLiteral("style:text-underline-width"), QStringLiteral("auto"));
        xml.writeAttribute(QStringLiteral("style:text-underline-color"), QStringLiteral("font-color"));
    }
}

void WriteOdfText(QXmlStreamWriter& xml, const QString& text)
{
    QString run;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QStringLiteral("text:line-break"));
            ++i;
            continue;
        }
        if (c != QLatin1Char(' ')) {
            run += c;
            ++i;
            continue;
        }
        qsizetype blanks = 0;
        while (i + blanks < text.size() && text[i + blanks] == QLatin1Char(' ')) ++blanks;
        // One blank between words stays a character; any other run is text:s.
        const bool single = blanks == 1 && !run.isEmpty() && i + 1 < text.size();
        if (single) {
            run += c;
        } else {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QStringLiteral("text:s"));
            if (blanks > 1) xml.writeAttribute(QStringLiteral("text:c"), QString::number(blanks));
        }
        i += blanks;
    }
    xml.writeCharacters(run);
}

void WriteOdfFontFaces(QXmlStreamWriter& xml, const std::set<QString>& families)
{
    xml.writeStartElement(QStringLiteral("office:font-face-decls"));
    for (const QString& family : families) {
        const TextStyle style{.family = family};
        // LibreOffice takes the first name only: the face we draw with
        // comes first, the typeface the layout names after it.
        QStringList names;
        for (const QString& face : FontFamilies(style)) names.prepend(QLatin1Char('\'') + face + QLatin1Char('\''));
        xml.writeEmptyElement(QStringLiteral("style:font-face"));
        xml.writeAttribute(QStringLiteral("style:name"), family);
        xml.writeAttribute(QStringLiteral("svg:font-family"), names.join(QStringLiteral(", ")));
        xml.writeAttribute(QStringLiteral("style:font-family-generic"),
                           GenericFamilyOf(style) == GenericFamily::Roman ? QStringLiteral("roman") : QStringLiteral("swiss"));
        xml.writeAttribute(QStringLiteral("style:font-pitch"), QStringLiteral("variable"));
    }
    xml.writeEndElement();
}

const char* OdfTextAlign(HAlign align)
{
    switch (align) {
    case HAlign::Center: return "center";
    case HAlign::Right: return "end";
    case HAlign::Justify: return "justify";
    default: return "start";
    }
}

QString OdfMm(double mm) { return QString::number(mm, 'f', 2) + QStringLiteral("mm"); }

QByteArray OdfPageStyles(const std::vector<OdfPaper>& papers, double marginMm, bool fitToPage)
{
    QByteArray styles;
    QXmlStreamWriter xml(&styles);
    xml.writeStartDocument();
    StartOdfRoot(xml, QStringLiteral("office:document-styles"));
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    for (const OdfPaper& paper : papers) {
        xml.writeStartElement(QStringLiteral("style:page-layout"));
        xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Layout") + paper.name);
        xml.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
        xml.writeAttribute(QStringLiteral("fo:page-width"), OdfMm(paper.width));
        xml.writeAttribute(QStringLiteral("fo:page-height"), OdfMm(paper.height));
        xml.writeAttribute(QStringLiteral("style:print-orientation"),
                           paper.width > paper.height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        for (const char* side : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"})
            xml.writeAttribute(QLatin1String(side), OdfMm(marginMm));
        if (fitToPage) {
            xml.writeAttribute(QStringLiteral("style:scale-to-X"), QStringLiteral("1"));
            xml.writeAttribute(QStringLiteral("style:scale-to-Y"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("office:master-styles"));
    for (const OdfPaper& paper : papers) {
        xml.writeEmptyElement(QStringLiteral("style:master-page"));
        xml.writeAttribute(QStringLiteral("style:name"), paper.name);
        xml.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("Layout") + paper.name);
    }
    xml.writeEndDocument();
    return styles;
}

} // namespace pelmora::engine::exports
