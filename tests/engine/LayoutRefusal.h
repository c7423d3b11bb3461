#pragma once

#include "engine/LayoutReader.h"

#include <gtest/gtest.h>

#include <QFileInfo>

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

// The name of a file of the test layouts' folder by way of the folder above,
// which a layout may not name.
inline std::string ThroughTheFolderAbove(const std::string& file)
{
    return "../" + QFileInfo(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).fileName().toStdString() + "/" + file;
}

} // namespace pelmora::test
