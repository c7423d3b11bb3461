#include "engine/TextSetting.h"

#include "engine/FontMap.h"
#include "engine/TextBox.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace pelmora::engine {

namespace {

constexpr double Epsilon = 1e-6;
// Sizes are tried in quarters of a pixel.
constexpr double SizeStep = 0.25;

// The fonts of the texts, each made once and kept until the application
// ends, with the glyph and advance of each character met at the style's
// size.
class TextFonts {
public:
    struct Glyph {
        quint32 index = 0; // 0: the font has none for the character
        double advance = 0;
        bool known = false;
    };

    struct Face {
        QRawFont font; // at the style's size
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        const Glyph& Of(char16_t character)
        {
            return character < latin_.size() && latin_[character].known ? latin_[character] : Other(character);
        }

    private:
        const Glyph& Other(char16_t character);
        Glyph Measured(char16_t character) const;

        std::array<Glyph, 256> latin_;
        std::unordered_map<char16_t, Glyph> others_;
    };

    static TextFonts& Kept();
    // The style's face at the style's size.
    Face& Of(const TextStyle& style);
    // The style's font set at pixelSize; its fonts are made only when asked
    // for (a text without a character to see needs its size alone).
    const SetFont* SetAt(const TextStyle& style, double pixelSize, bool withFonts);

private:
    // The typeface, weight, slant and size (in steps) of a font.
    quint64 KeyOf(const TextStyle& style, double pixelSize);

    std::vector<QString> families_;
    std::unordered_map<quint64, Face> faces_;
    std::unordered_map<quint64, QRawFont> sized_;
    std::unordered_map<quint64, SetFont> set_;
    // The face asked for last: texts come in runs of one style, whose
    // styles share their family's characters (which the copy kept here
    // keeps where they are).
    struct {
        QString family;
        int pixelSize = 0;
        bool bold = false, italic = false;
        Face* face = nullptr;
    } last_;
};

// A text's advances, character by character, at its style's size, with the
// style's vertical metrics at that size: from the font alone, when it has a
// glyph for every character; else from the platform's shaper, which finds
// the glyphs a font lacks in others.
class Advances {
public:
    Advances(const QString& text, const TextStyle& style) : text_(text.constData())
    {
        TextFonts::Face& face = TextFonts::Kept().Of(style);
        measuring = &face.font;
        ascent = face.ascent, descent = face.descent, leading = face.leading;
        face_ = &face;
        double width = 0;
        for (qsizetype i = 0; i < text.size() && face_; ++i) {
            const QChar c = text_[i];
            if (c == QLatin1Char('\n')) {
                oneParagraph_ = false;
                continue;
            }
            const TextFonts::Glyph& glyph = face.Of(c.unicode());
            if (glyph.index == 0) face_ = nullptr;
            width += glyph.advance;
            if (c != QLatin1Char(' ')) whole_ = {0, int(i + 1), {}, width, 0};
        }
        if (!face_) Shape(text, style);
    }

    double operator[](qsizetype at) const
    {
        return face_ ? face_->Of(text_[at].unicode()).advance : shaped_[std::size_t(at)];
    }
    bool Shaped() const { return !face_; }
    // The text on one line, when it has no line break and its glyphs come
    // from the font alone.
    std::optional<TextLine> Whole() const
    {
        return face_ && oneParagraph_ ? std::optional<TextLine>(whole_) : std::nullopt;
    }

    const QRawFont* measuring = nullptr;
    double ascent = 0;
    double descent = 0;
    double leading = 0;

private:
    void Shape(const QString& text, const TextStyle& style)
    {
        shaped_.assign(std::size_t(text.size()), 0);
        const QFont font = FontOf(style);
        for (qsizetype from = 0; from <= text.size();) {
            qsizetype to = text.indexOf(QLatin1Char('\n'), from);
            if (to < 0) to = text.size();
            QTextLayout layout(text.mid(from, to - from), font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid()) line.setLineWidth(1e6);
            layout.endLayout();
            for (qsizetype i = from; line.isValid() && i < to; ++i)
                shaped_[std::size_t(i)] = std::max(0.0, line.cursorToX(int(i - from + 1)) - line.cursorToX(int(i - from)));
            from = to + 1;
        }
        const QFontMetricsF metrics(font);
        ascent = metrics.ascent();
        descent = metrics.descent();
        leading = metrics.leading();
    }

    const QChar* text_;
    TextFonts::Face* face_ = nullptr; // none: shaped
    std::vector<double> shaped_;
    bool oneParagraph_ = true;
    TextLine whole_;
};

bool EndsParagraph(const QString& text, qsizetype at) { return text[at] == QLatin1Char('\n'); }

enum class Breaking { AtLineBreaksOnly, AtSpaces, Anywhere };

struct Broken {
    std::vector<TextLine> lines; // widths at the style's size
    bool fits = true;      // no word wider than the line
};

bool IsSpace(const QString& text, qsizetype at) { return text[at] == QLatin1Char(' '); }

// A line may end after a run of spaces, and after a hyphen or a slash that
// joins two words ("Ward-2/ITO").
bool MayBreakAfter(const QString& text, qsizetype at, qsizetype end)
{
    if (IsSpace(text, at)) return at + 1 == end || !IsSpace(text, at + 1);
    const QChar c = text[at];
    return (c == QLatin1Char('-') || c == QLatin1Char('/')) && at > 0 && text[at - 1].isLetterOrNumber()
           && at + 1 < end && !IsSpace(text, at + 1);
}

// The width of the word, between spaces, that holds text[at].
double WordWidth(const QString& text, const Advances& advances, qsizetype at, qsizetype from, qsizetype end)
{
    qsizetype first = at, last = at + 1;
    while (first > from && !IsSpace(text, first - 1)) --first;
    while (last < end && !IsSpace(text, last)) ++last;
    double width = 0;
    for (qsizetype i = first; i < last; ++i) width += advances[i];
    return width;
}

// A hyphen breaks only a word that the line cannot hold: "F-934" stays whole.
bool BreaksAtHyphen(const QString& text, const Advances& advances, qsizetype at, qsizetype from, qsizetype end,
                    double width)
{
    return text[at] != QLatin1Char('-') || WordWidth(text, advances, at, from, end) > width + Epsilon;
}

// Breaks one paragraph greedily: each line takes as many words as fit.
void BreakParagraph(const QString& text, const Advances& advances, qsizetype from, qsizetype end, double width,
                    Breaking breaking, Broken& broken)
{
    qsizetype at = from;
    do {
        if (at > from)
            while (at < end && IsSpace(text, at)) ++at;
        double taken = 0;   // the width of text[at, next)
        double blanks = 0;  // of the spaces that end it
        qsizetype next = at;
        qsizetype wordEnd = -1, charEnd = -1;
        double wordWidth = 0, charWidth = 0;
        for (; next < end; ++next) {
            const bool space = IsSpace(text, next);
            taken += advances[next];
            blanks = space ? blanks + advances[next] : 0;
            if (breaking == Breaking::AtLineBreaksOnly) continue;
            const double seen = taken - blanks;
            if (seen > width + Epsilon) break;
            if (!space) charEnd = next + 1, charWidth = seen;
            if (MayBreakAfter(text, next, end) && BreaksAtHyphen(text, advances, next, from, end, width))
                wordEnd = next + 1, wordWidth = seen;
        }
        qsizetype lineEnd = end;
        double lineWidth = taken - blanks;
        if (next < end) {
            if (wordEnd > at) {
                lineEnd = wordEnd, lineWidth = wordWidth;
            } else if (breaking == Breaking::Anywhere) {
                lineEnd = std::max(charEnd, at + 1);
                lineWidth = charEnd > at ? charWidth : advances[at];
            } else {
                broken.fits = false; // a word wider than the line
                return;
            }
        }
        qsizetype length = lineEnd - at;
        while (length > 0 && IsSpace(text, at + length - 1)) --length;
        broken.lines.push_back({int(at), int(length), {}, lineWidth, 0});
        at = lineEnd;
    } while (at < end);
}

Broken Break(const QString& text, const Advances& advances, double width, Breaking breaking)
{
    Broken broken;
    for (qsizetype from = 0; from <= text.size() && broken.fits;) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0) end = text.size();
        BreakParagraph(text, advances, from, end, width, breaking, broken);
        from = end + 1;
    }
    return broken;
}

// Where the next line's top stands below a line's top, at a scale of the
// style's size, as the platform stacks lines: a leading below the line's
// foot, on a whole pixel.
double NextLineTop(double top, const Advances& a, double scale)
{
    return std::ceil(top + (a.ascent + a.descent + a.leading) * scale - Epsilon);
}

// From the top of the first line's glyphs to the foot of the last's: the
// glyphs of a line take the style's size, its descent below the baseline.
double GlyphsHeight(std::size_t count, const Advances& a, double scale, double pixelSize)
{
    if (count == 0) return 0;
    double top = 0;
    for (std::size_t i = 1; i < count; ++i) top = NextLineTop(top, a, scale);
    return top + pixelSize * scale;
}

SetLines Finish(Broken&& broken, const Advances& a, const TextStyle& style, double scale, bool overflows)
{
    SetLines set;
    set.overflows = overflows;
    set.setting.font = TextFonts::Kept().SetAt(style, style.pixelSize * scale, true);
    set.setting.shaped = a.Shaped();
    set.ascent = a.ascent * scale;
    set.descent = a.descent * scale;
    set.glyphsAscent = (style.pixelSize - a.descent) * scale;
    set.setting.lines = std::move(broken.lines);
    double top = 0;
    for (std::size_t i = 0; i < set.setting.lines.size(); ++i) {
        TextLine& line = set.setting.lines[i];
        if (i > 0) top = NextLineTop(top, a, scale);
        line.width *= scale;
        line.origin = QPointF(0, top + set.ascent);
    }
    set.height = set.setting.lines.empty() ? 0 : top + set.ascent + set.descent;
    return set;
}

TextFonts* kept = nullptr;

void ReleaseKeptFonts()
{
    delete kept;
    kept = nullptr;
}

TextFonts& TextFonts::Kept()
{
    if (!kept) {
        kept = new TextFonts;
        // Fonts must go before the application that made them.
        qAddPostRoutine(ReleaseKeptFonts);
    }
    return *kept;
}

TextFonts::Glyph TextFonts::Face::Measured(char16_t character) const
{
    const QList<quint32> index = font.glyphIndexesForString(QString(QChar(character)));
    if (index.size() != 1 || index[0] == 0) return {0, 0, true};
    return {index[0], font.advancesForGlyphIndexes(index)[0].x(), true};
}

const TextFonts::Glyph& TextFonts::Face::Other(char16_t character)
{
    if (character < latin_.size()) return latin_[character] = Measured(character);
    const auto known = others_.find(character);
    return known != others_.end() ? known->second : others_.emplace(character, Measured(character)).first->second;
}

quint64 TextFonts::KeyOf(const TextStyle& style, double pixelSize)
{
    auto family = std::find(families_.begin(), families_.end(), style.family);
    if (family == families_.end()) family = families_.insert(families_.end(), style.family);
    return quint64(family - families_.begin()) << 32 | quint64(std::lround(pixelSize / SizeStep)) << 2
           | quint64(style.bold) << 1 | quint64(style.italic);
}

TextFonts::Face& TextFonts::Of(const TextStyle& style)
{
    if (last_.face && last_.family.constData() == style.family.constData() && last_.pixelSize == style.pixelSize
        && last_.bold == style.bold && last_.italic == style.italic)
        return *last_.face;
    const quint64 key = KeyOf(style, style.pixelSize);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        InstallFontSubstitutions();
        Face face;
        face.font = QRawFont::fromFont(FaceOf(style));
        face.ascent = face.font.ascent();
        face.descent = face.font.descent();
        face.leading = face.font.leading();
        it = faces_.emplace(key, std::move(face)).first;
    }
    last_ = {style.family, style.pixelSize, style.bold, style.italic, &it->second};
    return it->second;
}

const SetFont* TextFonts::SetAt(const TextStyle& style, double pixelSize, bool withFonts)
{
    const quint64 sized = KeyOf(style, pixelSize);
    // The style's own size too: it chooses the font that measures.
    const quint64 key = sized | quint64(style.pixelSize) << 16;
    auto it = set_.find(key);
    if (it == set_.end()) it = set_.emplace(key, SetFont{pixelSize, nullptr, nullptr}).first;
    SetFont& set = it->second;
    if (!withFonts || set.measuring) return &set;
    set.measuring = set.drawing = &Of(style).font;
    if (pixelSize != style.pixelSize) {
        auto font = sized_.find(sized);
        if (font == sized_.end()) {
            QRawFont scaled = *set.measuring;
            scaled.setPixelSize(pixelSize);
            font = sized_.emplace(sized, std::move(scaled)).first;
        }
        set.drawing = &font->second;
    }
    return &set;
}

} // namespace

SetLines SetText(const QString& text, const TextStyle& style, QSizeF area, bool wrap, bool grows)
{
    const double size = style.pixelSize;
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) {
        SetLines none; // a text without a character to see has no line
        none.setting.font = TextFonts::Kept().SetAt(style, size, false);
        return none;
    }
    const double smallest = std::min(size, SmallestPixelSize);
    const Advances a(text, style);
    auto fitsHeight = [&](const Broken& b, double scale) {
        return grows || GlyphsHeight(std::size_t(b.lines.size()), a, scale, size) <= area.height() + Epsilon;
    };
    // The sizes from the style's down to the smallest, largest first.
    auto sizesFrom = [&](double largest, auto fits) -> std::optional<double> {
        for (double s = std::floor(largest / SizeStep) * SizeStep; s >= smallest - Epsilon; s -= SizeStep)
            if (fits(std::max(s, smallest) / size)) return std::max(s, smallest) / size;
        return std::nullopt;
    };

    if (!wrap) {
        const std::optional<TextLine> whole = a.Whole();
        Broken own = whole ? Broken{{*whole}, true} : Break(text, a, 0, Breaking::AtLineBreaksOnly);
        double widest = 0;
        for (const TextLine& line : own.lines) widest = std::max(widest, line.width);
        auto fits = [&](double s) { return widest * s <= area.width() + Epsilon && fitsHeight(own, s); };
        if (fits(1)) return Finish(std::move(own), a, style, 1, false);
        const double largest = widest > 0 ? std::min(size, size * area.width() / widest) : size;
        if (const auto scale = sizesFrom(largest, fits)) return Finish(std::move(own), a, style, *scale, false);
    }
    Broken broken;
    if (const auto scale = sizesFrom(size, [&](double s) {
            broken = Break(text, a, area.width() / s, Breaking::AtSpaces);
            return broken.fits && fitsHeight(broken, s);
        }))
        return Finish(std::move(broken), a, style, *scale, false);
    const double scale = smallest / size;
    broken = Break(text, a, area.width() / scale, Breaking::Anywhere);
    const bool overflows = !fitsHeight(broken, scale);
    return Finish(std::move(broken), a, style, scale, overflows);
}

void PlaceLines(SetLines& set, const QString& text, QSizeF box, const QRectF& area, HAlign hAlign, VAlign vAlign)
{
    std::vector<TextLine>& lines = set.setting.lines;
    if (lines.empty()) return;
    double top = area.top();
    if (vAlign == VAlign::Center) top = area.center().y() - set.height / 2;
    else if (vAlign == VAlign::Bottom) top = area.bottom() - set.height;
    // No glyph beyond the box: its foot first, then its top.
    const double glyphsFoot = top + lines.back().origin.y() + set.descent;
    if (glyphsFoot > box.height()) top -= glyphsFoot - box.height();
    const double glyphsTop = top + lines.front().origin.y() - set.glyphsAscent;
    if (glyphsTop < 0) top -= glyphsTop;

    for (TextLine& line : lines) {
        double x = area.left();
        if (hAlign == HAlign::Right) x = area.right() - line.width;
        else if (hAlign == HAlign::Center) x = area.center().x() - line.width / 2;
        line.origin = QPointF(std::max(x, area.left()), top + line.origin.y());
        if (hAlign != HAlign::Justify) continue;
        // Every line of a paragraph but its last fills the area's width.
        qsizetype after = line.from + line.length;
        while (after < text.size() && IsSpace(text, after)) ++after;
        if (after == text.size() || EndsParagraph(text, after)) continue;
        const qsizetype spaces = text.mid(line.from, line.length).count(QLatin1Char(' '));
        if (spaces > 0) line.spaceStretch = std::max(0.0, area.width() - line.width) / double(spaces);
    }
}

QSizeF LinesBox(const QRectF& box, int rotation)
{
    const QSizeF size = ToPx(box).size();
    return rotation == 90 ? size.transposed() : size;
}

QRectF LinesArea(const QRectF& box, const Frame& frame, int rotation)
{
    return TextArea(QRectF(QPointF(0, 0), LinesBox(box, rotation)), rotation == 90 ? TurnedUpwards(frame) : frame);
}

void SetInBox(PreparedText& text)
{
    const TextLook& look = *text.look;
    const QRectF area = LinesArea(text);
    SetLines set = SetText(text.text, look.style, area.size(), look.wrap, false);
    PlaceLines(set, text.text, LinesBox(text), area, look.hAlign, look.vAlign);
    text.setting = std::move(set.setting);
}

QStringList LineTexts(const PreparedText& text)
{
    QStringList lines;
    for (const TextLine& line : text.setting.lines) lines << text.text.mid(line.from, line.length);
    return lines;
}

QGlyphRun GlyphsOf(const PreparedText& text, const TextLine& line)
{
    // The glyphs and advances the text was set with, kept with the face
    // that measures it.
    const SetFont& font = *text.setting.font;
    TextFonts::Face& face = TextFonts::Kept().Of(text.look->style);
    const double scale = font.pixelSize / text.look->style.pixelSize;
    QList<quint32> glyphs(line.length);
    QList<QPointF> positions(line.length);
    quint32* glyph = glyphs.data();
    QPointF* position = positions.data();
    const QChar* chars = text.text.constData() + line.from;
    double x = 0;
    for (qsizetype i = 0; i < line.length; ++i) {
        const TextFonts::Glyph& measured = face.Of(chars[i].unicode());
        glyph[i] = measured.index;
        position[i] = QPointF(x, 0);
        x += measured.advance * scale + (chars[i] == QLatin1Char(' ') ? line.spaceStretch : 0);
    }
    QGlyphRun run;
    run.setRawFont(*font.drawing);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(text.look->style.underline);
    return run;
}

} // namespace pelmora::engine
