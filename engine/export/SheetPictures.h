#pragma once

#include "engine/export/ExportFormats.h"
#include "files/AtomicFile.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace pelmora::engine::exports {

// Where the picture of a sheet goes: the chosen name itself for a report of
// one sheet, else the name with the sheet number added ("report-1.jpg",
// "report-2.jpg" ...).
QString SheetPicturePath(const QString& path, std::size_t index, std::size_t count);

// Draws every sheet at the job's resolution and hands the picture to
// encode, which writes it to the file of its sheet; encode throws
// ExportError with the final name when it fails.
using PictureEncoder = std::function<void(const QImage& picture, int dotsPerInch, AtomicFile& file,
                                          const QString& finalName)>;
void WritePicturePerSheet(const ExportJob& job, const PictureEncoder& encode);

// A picture of the report coded as PNG, for the formats that keep pictures
// as files or embed them. Throws ExportError naming path when it cannot be.
QByteArray PngOf(const QImage& picture, const QString& path);

// The distinct pictures of a report (a picture repeated on every sheet is
// kept once), each coded as PNG and named by its number from 1.
class PngPictures {
public:
    PngPictures(std::function<QString(std::size_t number)> name, QString path)
        : name_(std::move(name)), path_(std::move(path))
    {
    }
    // The name of the picture, coding it when it is first met.
    QString NameOf(const QImage& picture);
    // Names and PNG data in the order met.
    const std::vector<std::pair<QString, QByteArray>>& All() const { return pictures_; }

private:
    std::function<QString(std::size_t number)> name_;
    QString path_;
    std::map<qint64, std::size_t> byKey_;
    std::vector<std::pair<QString, QByteArray>> pictures_;
};

} // namespace pelmora::engine::exports
