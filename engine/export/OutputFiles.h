#pragma once

#include "engine/export/ExportError.h"
#include "files/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFile;

namespace pelmora::engine::exports {

// The files of one export. Each is written under a temporary name in its own
// folder and takes its name only when the whole export has been written and
// flushed to the disk, so a failed export never leaves a half-written file
// under a chosen name; an older file or link of that name is replaced
// without asking. Temporary files that were not renamed are removed.
class OutputFiles {
public:
    OutputFiles() = default;
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Starts the file path; its content goes to the AtomicFile returned.
    // Throws ExportError when the folder cannot take a file.
    AtomicFile& Add(const QString& path);

    // Flushes and closes every file, then gives each its name, in the order
    // they were added, and returns the names. Throws ExportError when one
    // cannot be written or renamed.
    QStringList Commit();

private:
    std::vector<std::pair<std::unique_ptr<AtomicFile>, QString>> files_; // file, final name
};

// Writes content as the file path of the export.
void WriteWholeFile(OutputFiles& files, const QString& path, const QByteArray& content);

// Opens device on the temporary file of file, for a writer that writes to a
// QIODevice; after writing, CheckWritten tells whether every write reached
// the file. Throws ExportError naming path when the device cannot be opened.
void OpenDevice(QFile& device, const AtomicFile& file, const QString& path);
// Throws ExportError naming path with the device's reason when a write to
// it failed or its buffer cannot be flushed.
void CheckWritten(QFile& device, const QString& path);

// Runs one step of writing the file path; a FileError it throws becomes the
// export's ExportError naming path.
void WriteStep(const QString& path, const std::function<void()>& step);

} // namespace pelmora::engine::exports
