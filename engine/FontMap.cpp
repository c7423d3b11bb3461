#include "engine/FontMap.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <mutex>

namespace pelmora::engine {

namespace {

struct Typeface {
    const char* named;  // by the window and the layouts
    const char* drawn;  // with this face here
    GenericFamily generic;
};

constexpr Typeface Typefaces[] = {
    {"Book Antiqua", "P052", GenericFamily::Roman},
    {"Verdana", "DejaVu Sans", GenericFamily::Swiss},
    {"Lucida Sans Unicode", "DejaVu Sans", GenericFamily::Swiss},
};

// The faces of the Indian scripts (Debian's fonts-noto-core), in the kind of
// the text's own typeface; Oriya has a sans-serif face only.
struct ScriptFaces {
    const char* serif;
    const char* sans;
};

constexpr ScriptFaces IndianScripts[] = {
    {"Noto Serif Devanagari", "Noto Sans Devanagari"},
    {"Noto Serif Bengali", "Noto Sans Bengali"},
    {"Noto Serif Gujarati", "Noto Sans Gujarati"},
    {"Noto Serif Gurmukhi", "Noto Sans Gurmukhi"},
    {"Noto Serif Kannada", "Noto Sans Kannada"},
    {"Noto Serif Malayalam", "Noto Sans Malayalam"},
    {"Noto Sans Oriya", "Noto Sans Oriya"},
    {"Noto Serif Tamil", "Noto Sans Tamil"},
    {"Noto Serif Telugu", "Noto Sans Telugu"},
};

// The faces of the Indian scripts in one kind, listed once.
const QStringList& ScriptFacesOf(GenericFamily generic)
{
    static const auto listed = [](bool serif) {
        QStringList faces;
        for (const ScriptFaces& script : IndianScripts) faces << QLatin1String(serif ? script.serif : script.sans);
        return faces;
    };
    static const QStringList serif = listed(true), sans = listed(false);
    return generic == GenericFamily::Roman ? serif : sans;
}

// The face to ask for a typeface: the one that draws it here. Asked for a
// typeface it lacks, Qt would search every font for one like it.
QString DrawingFace(const QString& family)
{
    for (const Typeface& face : Typefaces)
        if (family == QLatin1String(face.named)) return QLatin1String(face.drawn);
    return family;
}

QtMessageHandler earlierHandler = nullptr;

// Qt warns once for every face it tries on a complex script and finds
// without OpenType tables, before it falls back to one that draws it: noise
// that would hide the program's own messages.
void WithoutOpenTypeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("OpenType support missing"))) return;
    earlierHandler(type, context, message);
}

} // namespace

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const Typeface& face : Typefaces)
            QFont::insertSubstitution(QLatin1String(face.named), QLatin1String(face.drawn));
        earlierHandler = qInstallMessageHandler(WithoutOpenTypeWarnings);
    });
}

QStringList FontFamilies(const TextStyle& style)
{
    for (const Typeface& face : Typefaces)
        if (style.family == QLatin1String(face.named)) return {style.family, QLatin1String(face.drawn)};
    return {style.family};
}


GenericFamily GenericFamilyOf(const TextStyle& style)
{
    for (const Typeface& face : Typefaces)
        if (style.family == QLatin1String(face.named) || style.family == QLatin1String(face.drawn)) return face.generic;
    return GenericFamily::Swiss;
}

QFont FaceOf(const TextStyle& style)
{
    QFont font(DrawingFace(style.family));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // The same glyph widths on screen, paper and PDF, so that a text that
    // fits its box in the preview fits it everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A hair of letter spacing turns the ligatures off, so that "fi" in a
    // PDF stays two letters that copy, search and extract as written.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

QFont FontOf(const TextStyle& style)
{
    // The face that draws the typeface leads the list, and the faces of the
    // Indian scripts follow: an Indian script's face holds the digits and
    // punctuation too.
    QFont font = FaceOf(style);
    font.setFamilies(QStringList{DrawingFace(style.family)} << ScriptFacesOf(GenericFamilyOf(style)));
    return font;
}

QString WithDrawingFaces(const QString& styleSheet)
{
    static const QRegularExpression family(QStringLiteral("font-family:\\s*\"([^\"]*)\""));
    QString result;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : family.globalMatch(styleSheet)) {
        result += styleSheet.mid(at, m.capturedStart() - at)
                  + QStringLiteral("font-family: \"%1\"").arg(DrawingFace(m.captured(1)));
        at = m.capturedEnd();
    }
    return result + styleSheet.mid(at);
}

} // namespace pelmora::engine
