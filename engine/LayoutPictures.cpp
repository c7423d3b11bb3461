/*
 * Reads a layout's picture file and decodes it with Qt. It returns a null image and a reason in
 * fault when the file cannot be read or decoded. A file that opens with the PNG signature is first
 * walked chunk by chunk, checking each length and checksum. It is then decoded with the format
 * fixed to png. Any other file is left to Qt's format detection.
 */
#include "engine/LayoutPictures.h"

#include "engine/LayoutReader.h"
#include "files/RegularFile.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>

namespace pelmora::engine {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr qsizetype SignatureSize = sizeof PngSignature - 1;

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The CRC-32 of ISO 3309 that closes every chunk, over its type and data.
std::uint32_t ChunkChecksum(const QByteArray& bytes, qsizetype from, qsizetype size)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (qsizetype i = from; i < from + size; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// The first fault of the chunks of a PNG file, from its header chunk to its
// end chunk; empty when every chunk is whole and matches its checksum.
std::string PngChunkFault(const QByteArray& bytes)
{
    for (qsizetype at = SignatureSize;;) {
        // Each chunk takes 12 bytes besides its data: length, type and checksum. Fewer left means
        // no end chunk came before the bytes ran out.
        if (bytes.size() - at < 12) return "the file ends before its last chunk";
        const std::uint32_t length = BigEndian(bytes, at);
        const std::string type = bytes.mid(at + 4, 4).toStdString();
        // Compared in 64 bits, so a declared length near 2^32 cannot wrap. For example, 20 bytes
        // left from a chunk's start leave room for at most 8 bytes of data.
        if (length > static_cast<std::uint64_t>(bytes.size() - at - 12)) return "the chunk " + type + " is cut short";
        if (ChunkChecksum(bytes, at + 4, 4 + qsizetype(length)) != BigEndian(bytes, at + 8 + qsizetype(length)))
            return "the chunk " + type + " is damaged";
        // Checked after the checksum, so a damaged first chunk is reported as damaged rather than
        // as the wrong type.
        if (at == SignatureSize && type != "IHDR") return "the file does not begin with its header chunk";
        if (type == "IEND") return {};
        at += 12 + qsizetype(length);
    }
}

QImage ReadPicture(QByteArray bytes, QString& why)
{
    // The buffer reads this function's own copy of the bytes, which outlives the reader.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (bytes.startsWith(QByteArray(PngSignature, SignatureSize))) {
        reader.setFormat(QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
    }
    QImage picture = reader.read();
    if (picture.isNull()) why = reader.errorString();
    return picture;
}

} // namespace

QImage ReadLayoutPicture(const QString& path, std::string& fault)
{
    QByteArray bytes;
    try {
        bytes = QByteArray::fromStdString(ReadLayoutFile(path));
    } catch (const ReadError& error) {
        fault = error.what();
        return {};
    }
    if (bytes.startsWith(QByteArray(PngSignature, SignatureSize)))
        if (fault = PngChunkFault(bytes); !fault.empty()) return {};
    QString why;
    QImage picture = ReadPicture(bytes, why);
    // This is empty when the picture decoded, since the reason is only set for a null image.
    fault = why.toStdString();
    return picture;
}

} // namespace pelmora::engine
