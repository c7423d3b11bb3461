#pragma once

#include <stdexcept>
#include <string>

namespace pelmora {

// An error that ends the current request and is shown to the user with its
// message: a sum over a text that is not a whole number, an element read for
// its text that holds other elements, a data file that cannot be written, a
// return file that cannot be parsed.
class PelmoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pelmora
