#pragma once

#include <QString>

#include <stdexcept>

namespace pelmora::engine::exports {

// An export that could not be finished; what() is the reason as the user
// reads it in the error box.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace pelmora::engine::exports
