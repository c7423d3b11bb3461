// The GIF coding: the colours reduced to the 256 a GIF holds by giflib's
// median cut. The cut works on five bits per colour, which would turn the
// white paper a light grey; each palette colour is therefore set to the mean
// of the pixels it stands for.

#include "engine/export/plugins/GifPlugin.h"

#include "engine/export/ExportError.h"
#include "engine/export/Plugin.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace pelmora::engine::exports {

namespace {

QString GifFailure(int code)
{
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("the picture cannot be written");
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

void RefitPalette(const std::vector<GifByteType>& red, const std::vector<GifByteType>& green,
                  const std::vector<GifByteType>& blue, const std::vector<GifByteType>& indices,
                  std::vector<GifColorType>& palette)
{
    std::vector<std::array<std::uint64_t, 4>> sums(palette.size()); // red, green, blue, pixels
    for (std::size_t i = 0; i < indices.size(); ++i) {
        auto& sum = sums[indices[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    for (std::size_t c = 0; c < palette.size(); ++c)
        if (const std::uint64_t n = sums[c][3]) {
            palette[c].Red = GifByteType((sums[c][0] + n / 2) / n);
            palette[c].Green = GifByteType((sums[c][1] + n / 2) / n);
            palette[c].Blue = GifByteType((sums[c][2] + n / 2) / n);
        }
}

void Encode(const QImage& picture, int descriptor, const QString& finalName)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const auto width = unsigned(rgb.width());
    const auto height = unsigned(rgb.height());
    std::vector<GifByteType> red(width * height), green(width * height), blue(width * height), indices(width * height);
    for (unsigned y = 0; y < height; ++y) {
        const uchar* line = rgb.constScanLine(int(y));
        for (unsigned x = 0; x < width; ++x) {
            red[y * width + x] = line[3 * x];
            green[y * width + x] = line[3 * x + 1];
            blue[y * width + x] = line[3 * x + 2];
        }
    }
    int colours = 256;
    std::vector<GifColorType> palette(256);
    if (GifQuantizeBuffer(width, height, &colours, red.data(), green.data(), blue.data(), indices.data(),
                          palette.data()) == GIF_ERROR)
        throw ExportError(WriteFailure(finalName, QStringLiteral("the colours cannot be reduced")));
    RefitPalette(red, green, blue, indices, palette);
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(256, palette.data()),
                                                                        GifFreeMapObject);
    int error = 0;
    // giflib closes the descriptor it is given: it gets a copy.
    const int fd = ::dup(descriptor);
    std::unique_ptr<GifFileType, GifCloser> gif(fd < 0 ? nullptr : EGifOpenFileHandle(fd, &error));
    if (!gif) {
        if (fd >= 0) ::close(fd);
        throw ExportError(WriteFailure(finalName, GifFailure(error)));
    }
    auto check = [&](int result) {
        if (result == GIF_ERROR) throw ExportError(WriteFailure(finalName, LibraryWriteReason(GifFailure(gif->Error))));
    };
    check(EGifPutScreenDesc(gif.get(), int(width), int(height), 8, 0, map.get()));
    check(EGifPutImageDesc(gif.get(), 0, 0, int(width), int(height), false, nullptr));
    for (unsigned y = 0; y < height; ++y) check(EGifPutLine(gif.get(), &indices[y * width], int(width)));
    GifFileType* open = gif.release();
    if (EGifCloseFile(open, &error) == GIF_ERROR)
        throw ExportError(WriteFailure(finalName, LibraryWriteReason(GifFailure(error))));
}

constexpr GifPlugin Table{Encode};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)
