#include "engine/FontMap.h"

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

} // namespace

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const Typeface& face : Typefaces)
            QFont::insertSubstitution(QLatin1String(face.named), QLatin1String(face.drawn));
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

QFont FontOf(const TextStyle& style)
{
    QFont font(style.family);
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

} // namespace pelmora::engine
