// The temporary files that a file is written under until it is whole: a
// program ended by SIGTERM takes them with it, however many are pending (the
// pictures of a report of thousands of sheets are all pending until the last
// is written), and one fits wherever its file's name fits.

#include "files/AtomicFile.h"
#include "files/PendingFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

namespace pelmora {
namespace {

TEST(PendingFiles, SigtermRemovesEveryTemporaryFileHoweverMany)
{
    constexpr int Files = 2400;
    test::TempFolder folder;
    EXPECT_EXIT(
        {
            // Each pending file stays open: room for them all.
            rlimit files{};
            ::getrlimit(RLIMIT_NOFILE, &files);
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
            RemoveTemporaryFilesOnTermination();
            std::vector<std::unique_ptr<AtomicFile>> pending;
            for (int i = 0; i < Files; ++i) {
                auto file = std::make_unique<AtomicFile>(folder.WithSeparator() + "sheet-" + std::to_string(i), 0600);
                file->Write("a page");
                // A few take their names; half the others are given up, so
                // that places are freed and taken again, and 1,200 stay
                // pending, as the pictures of a report wait for the last.
                if (i % 100 == 0)
                    file->Commit();
                else if (i % 2 == 1)
                    pending.push_back(std::move(file));
            }
            std::raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    std::size_t named = 0, others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++(entry.path().filename().string().starts_with("sheet-") ? named : others);
    EXPECT_EQ(named, std::size_t(Files / 100)) << "the files that took their names stay";
    EXPECT_EQ(others, 0u) << "no temporary file is left";
}

// A name of 248 to 255 bytes, the most a folder takes, leaves no room for
// the 8 bytes a temporary name adds: the temporary takes less of the name.
TEST(PendingFiles, AFileOfTheLongestNameIsWrittenUnderATemporaryNameThatFits)
{
    test::TempFolder folder;
    for (const std::size_t length : {247, 248, 254, 255}) {
        SCOPED_TRACE(length);
        // Two-byte letters from the middle on, so that a cut falls between
        // the bytes of one.
        std::string name(length / 2, 'n');
        while (name.size() + 2 <= length) name += "\u00e9";
        name.resize(length, 'n');
        ReplaceFile(folder.WithSeparator() + name, "written", 0600);
        EXPECT_EQ(test::ReadText(folder.WithSeparator() + name), "written");
        std::filesystem::remove(folder.Path() / name);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "no temporary file is left";
}

} // namespace
} // namespace pelmora
