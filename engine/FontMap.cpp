#include "engine/FontMap.h"

#include <mutex>

namespace pelmora::engine {

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QStringLiteral("P052"));
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans"));
    });
}

QStringList FontFamilies(const TextStyle& style)
{
    InstallFontSubstitutions();
    return QStringList{style.family} + QFont::substitutes(style.family);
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
