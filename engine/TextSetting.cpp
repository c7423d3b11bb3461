#include "engine/TextSetting.h"

#include "engine/FontMap.h"
#include "engine/TextBox.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace pelmora::engine {

namespace {

constexpr double Epsilon = 1e-6;
// Sizes are tried in quarters of a pixel.
constexpr double SizeStep = 0.25;

// A text's advances, character by character, at its style's size, with the
// style's vertical metrics at that size.
struct Advances {
    std::vector<double> of;
    bool shaped = false;
    QRawFont measuring;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

bool Paragraphs(const QString& text, qsizetype at) { return text[at] == QLatin1Char('\n'); }

// From the font alone, when it has a glyph for every character; else from
// the platform's shaper, which finds the glyphs a font lacks in others.
Advances AdvancesOf(const QString& text, const TextStyle& style, bool link, TextFonts& fonts)
{
    Advances a;
    a.measuring = fonts.Of(style, style.pixelSize);
    const QList<quint32> glyphs = a.measuring.glyphIndexesForString(text);
    bool complete = !link && glyphs.size() == text.size();
    for (qsizetype i = 0; complete && i < text.size(); ++i)
        complete = glyphs[i] != 0 || Paragraphs(text, i);
    if (complete) {
        const QList<QPointF> advances = a.measuring.advancesForGlyphIndexes(glyphs);
        a.of.resize(std::size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) a.of[std::size_t(i)] = Paragraphs(text, i) ? 0 : advances[i].x();
        a.ascent = a.measuring.ascent();
        a.descent = a.measuring.descent();
        a.leading = a.measuring.leading();
        return a;
    }
    a.shaped = true;
    a.of.assign(std::size_t(text.size()), 0);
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
            a.of[std::size_t(i)] = std::max(0.0, line.cursorToX(int(i - from + 1)) - line.cursorToX(int(i - from)));
        from = to + 1;
    }
    const QFontMetricsF metrics(font);
    a.ascent = metrics.ascent();
    a.descent = metrics.descent();
    a.leading = metrics.leading();
    return a;
}

enum class Breaking { AtLineBreaksOnly, AtSpaces, Anywhere };

struct Broken {
    std::vector<TextLine> lines; // widths at the style's size
    bool fits = true;            // every line within the width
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

// Breaks one paragraph greedily: each line takes as many words as fit.
void BreakParagraph(const QString& text, const std::vector<double>& advances, qsizetype from, qsizetype end,
                    double width, Breaking breaking, Broken& broken)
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
            taken += advances[std::size_t(next)];
            blanks = IsSpace(text, next) ? blanks + advances[std::size_t(next)] : 0;
            const double seen = taken - blanks;
            if (breaking != Breaking::AtLineBreaksOnly && seen > width + Epsilon) break;
            if (!IsSpace(text, next)) charEnd = next + 1, charWidth = seen;
            if (MayBreakAfter(text, next, end)) wordEnd = next + 1, wordWidth = seen;
        }
        qsizetype lineEnd = end;
        double lineWidth = taken - blanks;
        if (next < end) {
            if (wordEnd > at) {
                lineEnd = wordEnd, lineWidth = wordWidth;
            } else if (breaking == Breaking::Anywhere) {
                lineEnd = std::max(charEnd, at + 1);
                lineWidth = charEnd > at ? charWidth : advances[std::size_t(at)];
            } else {
                broken.fits = false; // a word wider than the line
                return;
            }
        }
        qsizetype length = lineEnd - at;
        while (length > 0 && IsSpace(text, at + length - 1)) --length;
        if (lineWidth > width + Epsilon) broken.fits = false;
        broken.lines.push_back({at, length, {}, lineWidth, 0});
        at = lineEnd;
    } while (at < end);
}

Broken Break(const QString& text, const std::vector<double>& advances, double width, Breaking breaking)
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

// The tops of lines set at a scale of the style's size, as the platform
// stacks them: each a leading below the foot of the one above, on a whole
// pixel.
std::vector<double> LineTops(std::size_t count, const Advances& a, double scale)
{
    std::vector<double> tops(count, 0);
    const double height = (a.ascent + a.descent) * scale;
    for (std::size_t i = 1; i < count; ++i) tops[i] = std::ceil(tops[i - 1] + height + a.leading * scale - Epsilon);
    return tops;
}

// From the top of the first line's glyphs to the foot of the last's: the
// glyphs of a line take the style's size, its descent below the baseline.
double GlyphsHeight(std::size_t count, const Advances& a, double scale, double pixelSize)
{
    return count == 0 ? 0 : LineTops(count, a, scale).back() + pixelSize * scale;
}

SetLines Finish(const Broken& broken, const Advances& a, const TextStyle& style, double scale, bool overflows,
                TextFonts& fonts)
{
    SetLines set;
    set.overflows = overflows;
    set.setting.pixelSize = style.pixelSize * scale;
    set.setting.measuring = a.measuring;
    set.setting.drawing = fonts.Of(style, set.setting.pixelSize);
    set.setting.shaped = a.shaped;
    set.ascent = a.ascent * scale;
    set.descent = a.descent * scale;
    set.glyphsAscent = (style.pixelSize - a.descent) * scale;
    set.setting.lines = broken.lines;
    const std::vector<double> tops = LineTops(broken.lines.size(), a, scale);
    for (std::size_t i = 0; i < broken.lines.size(); ++i) {
        TextLine& line = set.setting.lines[i];
        line.width *= scale;
        line.origin = QPointF(0, tops[i] + set.ascent);
    }
    set.height = broken.lines.empty() ? 0 : tops.back() + set.ascent + set.descent;
    return set;
}

} // namespace

const QRawFont& TextFonts::Of(const TextStyle& style, double pixelSize)
{
    const auto key = std::make_tuple(style.family, style.bold, style.italic, int(std::lround(pixelSize / SizeStep)));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    QRawFont font;
    if (pixelSize == style.pixelSize) {
        InstallFontSubstitutions();
        font = QRawFont::fromFont(FontOf(style));
    } else {
        font = Of(style, style.pixelSize);
        font.setPixelSize(pixelSize);
    }
    return fonts_.emplace(key, std::move(font)).first->second;
}

SetLines SetText(const QString& text, const TextStyle& style, QSizeF area, bool wrap, bool grows, bool link,
                 TextFonts& fonts)
{
    const double size = style.pixelSize;
    if (text.trimmed().isEmpty()) {
        SetLines none; // a text without a character to see has no line
        none.setting.pixelSize = size;
        return none;
    }
    const double smallest = std::min(size, SmallestPixelSize);
    const Advances a = AdvancesOf(text, style, link, fonts);
    auto fitsHeight = [&](const Broken& b, double scale) {
        return grows || GlyphsHeight(b.lines.size(), a, scale, size) <= area.height() + Epsilon;
    };
    // The sizes from the style's down to the smallest, largest first.
    auto sizesFrom = [&](double largest, auto fits) -> std::optional<double> {
        for (double s = std::floor(largest / SizeStep) * SizeStep; s >= smallest - Epsilon; s -= SizeStep)
            if (fits(std::max(s, smallest) / size)) return std::max(s, smallest) / size;
        return std::nullopt;
    };

    if (!wrap) {
        const Broken own = Break(text, a.of, 0, Breaking::AtLineBreaksOnly);
        double widest = 0;
        for (const TextLine& line : own.lines) widest = std::max(widest, line.width);
        if (widest <= area.width() + Epsilon && fitsHeight(own, 1)) return Finish(own, a, style, 1, false, fonts);
        const double largest = widest > 0 ? std::min(size, size * area.width() / widest) : size;
        if (const auto scale = sizesFrom(largest, [&](double s) { return widest * s <= area.width() + Epsilon && fitsHeight(own, s); }))
            return Finish(own, a, style, *scale, false, fonts);
    }
    Broken broken;
    if (const auto scale = sizesFrom(size, [&](double s) {
            broken = Break(text, a.of, area.width() / s, Breaking::AtSpaces);
            return broken.fits && fitsHeight(broken, s);
        }))
        return Finish(broken, a, style, *scale, false, fonts);
    const double scale = smallest / size;
    broken = Break(text, a.of, area.width() / scale, Breaking::Anywhere);
    return Finish(broken, a, style, scale, !fitsHeight(broken, scale), fonts);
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
        if (after == text.size() || Paragraphs(text, after)) continue;
        const qsizetype spaces = text.mid(line.from, line.length).count(QLatin1Char(' '));
        if (spaces > 0) line.spaceStretch = std::max(0.0, area.width() - line.width) / double(spaces);
    }
}

QSizeF LinesBox(const PreparedText& text)
{
    const QRectF box = ToPx(text.box);
    return text.rotation == 90 ? box.size().transposed() : box.size();
}

QRectF LinesArea(const PreparedText& text)
{
    return TextArea(QRectF(QPointF(0, 0), LinesBox(text)), text.rotation == 90 ? TurnedUpwards(text.frame) : text.frame);
}

void SetInBox(PreparedText& text, TextFonts& fonts)
{
    const QRectF area = LinesArea(text);
    SetLines set = SetText(text.text, text.style, area.size(), text.wrap, false, !text.href.isEmpty(), fonts);
    PlaceLines(set, text.text, LinesBox(text), area, text.hAlign, text.vAlign);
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
    const TextSetting& setting = text.setting;
    const QString chars = text.text.mid(line.from, line.length);
    const QList<quint32> glyphs = setting.measuring.glyphIndexesForString(chars);
    const QList<QPointF> advances = setting.measuring.advancesForGlyphIndexes(glyphs);
    const double scale = setting.pixelSize / text.style.pixelSize;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions << QPointF(x, 0);
        x += advances[i].x() * scale + (chars[i] == QLatin1Char(' ') ? line.spaceStretch : 0);
    }
    QGlyphRun run;
    run.setRawFont(setting.drawing);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(text.style.underline);
    return run;
}

} // namespace pelmora::engine
