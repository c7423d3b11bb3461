// The JPEG coding, by libjpeg.

#include "engine/export/plugins/JpegPlugin.h"

#include "engine/export/ExportError.h"
#include "engine/export/Plugin.h"

#include <unistd.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace pelmora::engine::exports {

namespace {

constexpr int Quality = 90;

// libjpeg reports an error by calling error_exit, which must not return:
// it jumps back to the coder with the library's message.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JumpOut(j_common_ptr info)
{
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Codes the picture into an open file; returns an empty text or libjpeg's
// reason for failing.
QString Encode(const QImage& rgb, int dotsPerInch, std::FILE* out)
{
    jpeg_compress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return QString::fromLocal8Bit(error.message);
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    info.density_unit = 1; // dots per inch
    info.X_density = UINT16(dotsPerInch);
    info.Y_density = UINT16(dotsPerInch);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return {};
}

void Write(const QImage& picture, int dotsPerInch, int descriptor, const QString& finalName)
{
    // fclose closes the descriptor it is given: it gets a copy.
    const int fd = ::dup(descriptor);
    std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!out) {
        if (fd >= 0) ::close(fd);
        throw ExportError(WriteFailure(finalName, QStringLiteral("the file cannot be opened")));
    }
    const QString failure = Encode(picture.convertToFormat(QImage::Format_RGB888), dotsPerInch, out);
    const bool written = failure.isEmpty() && std::fflush(out) == 0 && !std::ferror(out);
    const QString reason =
        LibraryWriteReason(failure.isEmpty() ? QStringLiteral("the file cannot be written") : failure);
    if (std::fclose(out) != 0 || !written) throw ExportError(WriteFailure(finalName, reason));
}

constexpr JpegPlugin Table{Write};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)
