#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pelmora::engine::exports {

// The files of one export. Each is written under a temporary name in its own
// folder and takes its name only when the whole export has been written, so
// a failed export never leaves a half-written file under a chosen name; an
// older file of that name is replaced without asking.
class OutputFiles {
public:
    OutputFiles() = default;
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    // Removes every temporary file that was not renamed.
    ~OutputFiles();

    // Reserves path and returns the temporary file that takes its content.
    // Throws ExportError when the folder cannot take a file.
    QString Add(const QString& path);

    // Gives each temporary file its name, in the order they were added, and
    // returns the names. Throws ExportError when one cannot be renamed.
    QStringList Commit();

private:
    std::vector<std::pair<QString, QString>> files_; // temporary, final
};

// Writes content as the file path of the export.
void WriteWholeFile(OutputFiles& files, const QString& path, const QByteArray& content);

// "Unable to write to PATH: REASON", the text of every failed export.
QString WriteFailure(const QString& path, const QString& reason);

} // namespace pelmora::engine::exports
