#include "return/ReturnFile.h"

#include "base/PelmoraError.h"
#include "files/RegularFile.h"

namespace pelmora {

std::string ReadReturnFile(const std::string& path)
{
    try {
        return ReadRegularFile(path, MaxReturnFileBytes);
    } catch (const ReadError& error) {
        throw PelmoraError("Cannot open file \"" + path + "\": " + error.what() + ".");
    }
}

} // namespace pelmora
