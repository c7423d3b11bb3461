#pragma once

#include "engine/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmora::test {

// Expects read, which reads a layout, to be refused with a layout error whose
// text holds message.
template <class Read>
void ExpectLayoutRefused(const Read& read, const std::string& message)
{
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const engine::LayoutError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

} // namespace pelmora::test
