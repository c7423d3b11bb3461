#include "engine/PackedSheet.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace pelmora::engine {

static_assert(std::variant_size_v<PreparedItem> == 5, "a new kind of item is packed and unpacked too");

namespace {

// Values written as their bytes: they are read back in the same run.
class Writer {
public:
    template <class T>
    void Put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Put(const QRectF& box) { Put(box.x()), Put(box.y()), Put(box.width()), Put(box.height()); }
    void Put(const QPointF& point) { Put(point.x()), Put(point.y()); }
    void Put(const QString& text)
    {
        Put(static_cast<std::int64_t>(text.size()));
        bytes_.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }

    QByteArray& Bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : at_(bytes.constData()), end_(at_ + bytes.size()) {}

    template <class T>
    T Take()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, Advance(sizeof value), sizeof value);
        return value;
    }
    QRectF TakeBox()
    {
        const double x = Take<double>(), y = Take<double>(), w = Take<double>(), h = Take<double>();
        return {x, y, w, h};
    }
    QPointF TakePoint()
    {
        const double x = Take<double>(), y = Take<double>();
        return {x, y};
    }
    QString TakeText()
    {
        const auto size = Take<std::int64_t>();
        const char* chars = Advance(std::size_t(size) * sizeof(char16_t));
        QString text(qsizetype(size), Qt::Uninitialized);
        std::memcpy(text.data(), chars, std::size_t(size) * sizeof(char16_t));
        return text;
    }
    bool AtEnd() const { return at_ == end_; }

private:
    const char* Advance(std::size_t size)
    {
        if (std::size_t(end_ - at_) < size) throw std::logic_error("a packed sheet ends early");
        const char* from = at_;
        at_ += size;
        return from;
    }

    const char* at_;
    const char* end_;
};

// Quick compression: a sheet waits a short while, and packing must cost
// little beside preparing it.
constexpr int Compression = 1;

} // namespace

PackedSheet::PackedSheet(const Sheet& sheet) : paper_(sheet.paper)
{
    Writer out;
    for (const PreparedItem& item : sheet.items) {
        out.Put(static_cast<std::uint8_t>(item.index()));
        if (const auto* text = std::get_if<PreparedText>(&item)) {
            out.Put(text->box);
            out.Put(text->text);
            out.Put(text->look);
            out.Put(text->setting.font);
            out.Put(static_cast<std::uint64_t>(text->setting.lines.size()));
            for (const TextLine& line : text->setting.lines) {
                out.Put(line.from), out.Put(line.length), out.Put(line.origin);
                out.Put(line.width), out.Put(line.spaceStretch);
            }
            out.Put(text->setting.shaped);
            const Sides& sides = text->ruledElsewhere;
            out.Put(sides.left), out.Put(sides.top), out.Put(sides.right), out.Put(sides.bottom);
        } else if (const auto* line = std::get_if<PreparedLine>(&item)) {
            out.Put(line->from), out.Put(line->to), out.Put(line->width);
        } else if (const auto* rect = std::get_if<PreparedRect>(&item)) {
            out.Put(rect->box), out.Put(rect->width);
        } else if (const auto* check = std::get_if<PreparedCheck>(&item)) {
            out.Put(check->box), out.Put(check->checked), out.Put(check->width);
        } else if (const auto* picture = std::get_if<PreparedPicture>(&item)) {
            out.Put(picture->box);
            pictures_.push_back(picture->image);
        }
    }
    bytes_ = qCompress(out.Bytes(), Compression);
    bytes_.squeeze(); // the compressor leaves room for the bytes as they came
}

Sheet PackedSheet::Unpack() const
{
    Sheet sheet{paper_, {}};
    const QByteArray bytes = qUncompress(bytes_);
    Reader in(bytes);
    std::size_t nextPicture = 0;
    while (!in.AtEnd()) {
        switch (in.Take<std::uint8_t>()) {
        case 0: {
            PreparedText text;
            text.box = in.TakeBox();
            text.text = in.TakeText();
            text.look = in.Take<const TextLook*>();
            text.setting.font = in.Take<const SetFont*>();
            text.setting.lines.resize(in.Take<std::uint64_t>());
            for (TextLine& line : text.setting.lines) {
                line.from = in.Take<int>();
                line.length = in.Take<int>();
                line.origin = in.TakePoint();
                line.width = in.Take<double>();
                line.spaceStretch = in.Take<double>();
            }
            text.setting.shaped = in.Take<bool>();
            Sides& sides = text.ruledElsewhere;
            sides.left = in.Take<bool>(), sides.top = in.Take<bool>();
            sides.right = in.Take<bool>(), sides.bottom = in.Take<bool>();
            sheet.items.emplace_back(std::move(text));
            break;
        }
        case 1: {
            PreparedLine line;
            line.from = in.TakePoint();
            line.to = in.TakePoint();
            line.width = in.Take<double>();
            sheet.items.emplace_back(line);
            break;
        }
        case 2: {
            PreparedRect rect;
            rect.box = in.TakeBox();
            rect.width = in.Take<double>();
            sheet.items.emplace_back(rect);
            break;
        }
        case 3: {
            PreparedCheck check;
            check.box = in.TakeBox();
            check.checked = in.Take<bool>();
            check.width = in.Take<double>();
            sheet.items.emplace_back(check);
            break;
        }
        default: {
            PreparedPicture picture;
            picture.box = in.TakeBox();
            picture.image = pictures_.at(nextPicture++);
            sheet.items.emplace_back(std::move(picture));
            break;
        }
        }
    }
    return sheet;
}

} // namespace pelmora::engine
