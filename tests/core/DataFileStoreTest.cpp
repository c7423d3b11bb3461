#include "base/PelmoraError.h"
#include "store/DataFileStore.h"
#include "store/IniFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace pelmora {
namespace {

using test::ReadText;
using test::TempFolder;

TEST(IniFile, NamesMatchWithoutCaseAndRewritesKeepTheirPlace)
{
    IniFile ini;
    ini.Write("SCHEDULE-IT-1", "SrNo", "1");
    ini.Write("SCHEDULE-IT-1", "BsrCode", "0510032");
    ini.Write("PART-B", "ti_1", "100");
    ini.Write("schedule-it-1", "SRNO", "2");
    ini.Write("PART-B", "empty", "");

    EXPECT_EQ(ini.Read("SCHEDULE-IT-1", "BSRCODE"), "0510032");
    EXPECT_EQ(ini.Read("Schedule-It-1", "srno"), "2");
    EXPECT_EQ(ini.Text(), "[SCHEDULE-IT-1]\r\nSrNo=2\r\nBsrCode=0510032\r\n[PART-B]\r\nti_1=100\r\nempty=\r\n");
}

// A key written again takes the new value in its first place whether the
// value grows, shrinks or keeps its length, and a copy of the file goes its
// own way. Enough values to fill many blocks of kept text, among them one
// longer than a block, so that rewrites reach back into earlier blocks.
TEST(IniFile, RewritesKeepEveryValueWhole)
{
    const std::string longValue(70000, 'L');
    const struct {
        const char* first;
        std::string second; // written over the first
        const char* expected;
    } rewrites[] = {
        {"1000", "2", "2"},
        {"2", "20000", "20000"},
        {"same", "SAME", "SAME"},
        {"short", longValue, nullptr},
        {"x", "", ""},
        {"", "filled", "filled"},
        {"a", "line\r\nbreak", "line  break"},
    };
    IniFile ini;
    const auto section = [](int row) { return "SCHEDULE-TDS2-" + std::to_string(row); };
    constexpr int Rows = 1200;
    for (int row = 1; row <= Rows; ++row)
        for (std::size_t k = 0; k < std::size(rewrites); ++k)
            ini.Write(section(row), "Key" + std::to_string(k), rewrites[k].first);
    const IniFile before = ini;
    for (int row = 1; row <= Rows; row += 50)
        for (std::size_t k = 0; k < std::size(rewrites); ++k)
            ini.Write(section(row), "KEY" + std::to_string(k), rewrites[k].second);

    const IniFile reread = IniFile::Parse(ini.Text());
    for (int row = 1; row <= Rows; ++row)
        for (std::size_t k = 0; k < std::size(rewrites); ++k) {
            const std::string key = "Key" + std::to_string(k);
            const bool rewritten = (row - 1) % 50 == 0;
            const std::string expected = !rewritten                ? rewrites[k].first
                                         : rewrites[k].expected ? rewrites[k].expected
                                                                : rewrites[k].second;
            ASSERT_EQ(reread.Find(section(row), key), expected) << row << " " << key;
            ASSERT_EQ(before.Find(section(row), key), rewrites[k].first) << row << " " << key;
        }
    // Every section keeps its keys in the order they were first written.
    const std::string text = ini.Text();
    const std::string first = "[SCHEDULE-TDS2-1]\r\nKey0=2\r\nKey1=20000\r\nKey2=SAME\r\nKey3=" + longValue +
                              "\r\nKey4=\r\nKey5=filled\r\nKey6=line  break\r\n[SCHEDULE-TDS2-2]\r\nKey0=1000\r\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_EQ(IniFile::Parse(before.Text()).Text(), before.Text());
}

TEST(IniFile, ReaderContract)
{
    IniFile ini;
    const std::string long3000(3000, 'x');
    std::string accents; // 1,500 characters in 3,000 bytes
    for (int i = 0; i < 1500; ++i) accents += "\u00e9";
    const struct {
        const char* key;
        std::string written;
        std::string read;
    } cases[] = {
        {"plain", "Nil", "Nil"},
        {"blanks", "  MUMBAI \t", "MUMBAI"},
        {"double", "\"quoted\"", "quoted"},
        {"single", " 'quoted' ", "quoted"},
        {"mismatched", "\"half'", "\"half'"},
        {"inner", "a \"b\" c", "a \"b\" c"},
        {"one-quote", "\"", "\""},
        {"long", long3000, std::string(2047, 'x')},
        {"accents", accents, accents},
        {"empty", "", ""},
    };
    for (const auto& c : cases) ini.Write("S", c.key, c.written);
    const IniFile reread = IniFile::Parse(ini.Text());
    for (const auto& c : cases) EXPECT_EQ(reread.Read("S", c.key), c.read) << c.key;
    EXPECT_EQ(reread.Read("S", "missing"), "");
    EXPECT_EQ(reread.Read("missing", "plain"), "");
}

TEST(IniFile, LineBreaksInsideAValueCannotStartANewKeyOrSection)
{
    IniFile ini;
    ini.Write("PART-A-GEN", "pi_Address1", "Flat 1\r\n[PART-B]\nti_1=999");
    const IniFile reread = IniFile::Parse(ini.Text());
    EXPECT_EQ(reread.Read("PART-A-GEN", "pi_Address1"), "Flat 1  [PART-B] ti_1=999");
    EXPECT_FALSE(reread.Find("PART-B", "ti_1"));
}

// A file written by hand: a section named twice gathers its keys in its
// first place, the first of two equal keys wins, a heading without keys and
// lines outside any section add nothing.
TEST(IniFile, ParseGathersRepeatedNamesInTheirFirstPlace)
{
    const IniFile ini = IniFile::Parse("stray=1\r\n[A]\r\nk=1\r\n[Empty]\r\n[b]\r\nx=2\r\n"
                                       "[a]\r\nK=3\r\nm=4\r\n; note\r\n[B]\r\ny=5\n");
    EXPECT_EQ(ini.Text(), "[A]\r\nk=1\r\nm=4\r\n[b]\r\nx=2\r\ny=5\r\n");
}

TEST(IniFile, CutCountsCharactersNotBytes)
{
    IniFile ini;
    const std::string kept = std::string(2040, 'x') + "\u00e9\u20ac\U0001F600" + "xxxx"; // 2,047 characters
    ini.Write("S", "k", kept + "\u20b9");
    EXPECT_EQ(ini.Read("S", "k"), kept);
}

TEST(DataFileName, ByFormNameAndYear)
{
    const struct {
        const char* form;
        int year;
        const char* file;
    } cases[] = {
        {"ITR1", 2010, "sITR1.WIN"}, {"ITR1", 2009, "ITR1.WIN"}, {"ITR1", 2008, "ITR1.WIN"},
        {"ITR1", 0, "ITR1.WIN"},     {"ITR2", 2010, "ITR2.WIN"}, {"ITR6", 2009, "ITR6.WIN"},
        {"ITR8", 2010, "ITR8.WIN"},  {"ACK", 2009, "ACK.WIN"},   {"ACK2010", 2010, "ACK.WIN"},
        {"itr1", 2009, ""},          {"ITR7", 2009, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFileName(c.form, c.year), c.file) << c.form << " " << c.year;
}

TEST(DataFileStore, ANewRequestDeletesTheOlderFileAndHandsBackTheClosedFile)
{
    TempFolder folder;
    folder.Write("ITR1.WIN", "[OLD]\r\nkey=left over\r\n");
    DataFileStore store("ITR1", 2009, folder.WithSeparator());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ITR1.WIN"));
    store.WriteValue("PART-B", "ti_1", "100");
    store.WriteValue("PART-B", "TI_1", "200");
    const ReportChoice closed = store.Close().Choice();
    EXPECT_EQ(closed.entry, FindReport("ITR1", 2009));
    EXPECT_EQ(closed.dataFile, folder.WithSeparator() + "ITR1.WIN");
    EXPECT_EQ(ReadText(closed.dataFile), "[PART-B]\r\nti_1=200\r\n");
}

TEST(DataFileStore, ARequestEndedByAnErrorLeavesWhatWasWritten)
{
    TempFolder folder;
    {
        DataFileStore store("ITR2", 2009, folder.WithSeparator());
        store.WriteValue("PART-B", "tti_1", "Nil");
        // the store goes away without Close, as when a request fails
    }
    EXPECT_EQ(ReadText((folder.Path() / "ITR2.WIN").string()), "[PART-B]\r\ntti_1=Nil\r\n");
}

TEST(DataFileStore, AnUnwritableFolderEndsTheRequestAtTheFirstWrite)
{
    TempFolder folder;
    const std::string missing = folder.WithSeparator() + "no-such-folder/";
    DataFileStore store("ITR1", 2009, missing);
    try {
        store.WriteValue("PART-B", "ti_1", "1");
        FAIL() << "the write succeeded";
    } catch (const PelmoraError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing + "ITR1.WIN: No such folder");
    }
}

TEST(DataFileStore, AFolderOfTheDataFileNameIsNotDeleted)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "ACK.WIN");
    DataFileStore store("ACK", 2009, folder.WithSeparator());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "ACK.WIN"));
    EXPECT_THROW(store.WriteValue("Personal", "FileNo", ""), PelmoraError);
}

// Something other than a file in the lock file's place keeps every request
// from its data file; the message says so, and nothing is written.
TEST(DataFileStore, ALockFileThatIsALinkOrAFolderEndsTheRequestWithTheReason)
{
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& lock);
        const char* reason;
    } cases[] = {
        {"a link to a file", [](const std::filesystem::path& lock) {
             std::ofstream(lock.parent_path() / "elsewhere") << "kept";
             std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
         }, " is a symbolic link"},
        {"a dangling link", [](const std::filesystem::path& lock) {
             std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
         }, " is a symbolic link"},
        {"a folder", [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); }, " is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::filesystem::path lock = folder.Path() / "Pelmora.lock";
        c.make(lock);
        folder.Write("ITR1.WIN", "[OLDER]\r\n");
        DataFileStore store("ITR1", 2009, folder.WithSeparator());
        try {
            store.WriteValue("PART-B", "ti_1", "1");
            FAIL() << "the write succeeded";
        } catch (const PelmoraError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to write to " + folder.WithSeparator() + "ITR1.WIN: " + lock.string() + c.reason);
        }
        EXPECT_EQ(ReadText((folder.Path() / "ITR1.WIN").string()), "[OLDER]\r\n") << "it may be another request's";
        EXPECT_TRUE(std::filesystem::is_symlink(lock) || std::filesystem::is_directory(lock));
        if (std::filesystem::exists(folder.Path() / "elsewhere")) {
            EXPECT_EQ(ReadText((folder.Path() / "elsewhere").string()), "kept");
        }
    }
}

// Lets this process write no file beyond a few kilobytes, as a full disk
// would, while it lives; a write past the limit fails instead of raising
// SIGXFSZ.
class SmallFileSizeLimit {
public:
    SmallFileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~SmallFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(DataFileStore, AFullDiskLeavesNoDataFileAndNamesIt)
{
    TempFolder folder;
    const std::string path = folder.WithSeparator() + "ITR4.WIN";
    try {
        SmallFileSizeLimit limit;
        DataFileStore store("ITR4", 2009, folder.WithSeparator());
        for (int row = 1; row <= 200; ++row)
            store.WriteValue("SCHEDULE-TDS2-" + std::to_string(row), "Name", "Deductor of row " + std::to_string(row));
        store.Close();
        FAIL() << "the data file was written in full";
    } catch (const PelmoraError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + ": File too large");
    }
    // Neither the data file nor a part of it under another name is left.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A symbolic link of the data file's name is replaced by the data file; what
// it points to is never written.
TEST(DataFileStore, ALinkOfTheDataFileNameIsReplacedNotFollowed)
{
    struct Case {
        const char* name;
        bool targetExists;
    };
    for (const Case& c : {Case{"dangling link", false}, Case{"link to a file", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path target = folder.Path() / "elsewhere.txt";
        if (c.targetExists) folder.Write("elsewhere.txt", "kept");
        std::filesystem::create_symlink(target, folder.Path() / "ITR1.WIN");

        DataFileStore store("ITR1", 2009, folder.WithSeparator());
        store.WriteValue("PART-B", "ti_1", "100");
        store.Close();

        const std::filesystem::path dataFile = folder.Path() / "ITR1.WIN";
        EXPECT_FALSE(std::filesystem::is_symlink(dataFile));
        EXPECT_EQ(ReadText(dataFile.string()), "[PART-B]\r\nti_1=100\r\n");
        EXPECT_EQ(std::filesystem::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(ReadText(target.string()), "kept");
        }
    }
}

// The data file holds the assessee's PAN, address and income: only its owner
// may read it, whatever the umask and whatever the older file allowed.
TEST(DataFileStore, TheDataFileIsReadableByItsOwnerOnly)
{
    const struct {
        mode_t umask;
        bool olderFile;
    } cases[] = {{0, false}, {0, true}, {022, false}, {022, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("umask " + std::to_string(c.umask) + (c.olderFile ? ", an older file of 0644" : ""));
        TempFolder folder;
        const std::filesystem::path dataFile = folder.Path() / "ITR2.WIN";
        if (c.olderFile) {
            folder.Write("ITR2.WIN", "[OLD]\r\n");
            std::filesystem::permissions(dataFile, std::filesystem::perms(0644));
        }
        const mode_t saved = ::umask(c.umask);
        {
            DataFileStore store("ITR2", 2009, folder.WithSeparator());
            store.WriteValue("PART-B", "tti_1", "Nil");
            struct stat first{};
            ASSERT_EQ(::stat(dataFile.c_str(), &first), 0);
            EXPECT_EQ(first.st_mode & 07777, 0600u) << "after the first value";
            store.Close();
        }
        ::umask(saved);
        struct stat closed{};
        ASSERT_EQ(::stat(dataFile.c_str(), &closed), 0);
        EXPECT_EQ(closed.st_mode & 07777, 0600u) << "once closed";
    }
}

// A second request from the same folder waits from its store's creation
// until the first request's report has read the closed data file, and no
// longer: the first one's preview may stay open.
TEST(DataFileStore, ASecondStoreInTheFolderWaitsUntilTheReportHasReadTheClosedFile)
{
    TempFolder folder;
    std::mutex mutex;
    std::vector<std::string> events;
    auto note = [&](const std::string& event) {
        const std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    };
    auto request = [&](const std::string& name, const std::function<void(DataFileStore&)>& created) {
        DataFileStore store("ITR1", 2009, folder.WithSeparator());
        created(store);
        store.WriteValue("PART-B", "name", name);
        ClosedDataFile closed = store.Close();
        // The report.
        const ReportChoice choice = closed.Choice();
        note(name + " read " + ReadText(choice.dataFile));
        choice.dataFileRead();
        // the preview, open for a while
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        note(name + " closed its preview");
        closed.Release();
    };
    std::thread second;
    request("first", [&](DataFileStore&) {
        second = std::thread([&] { request("second", [&](DataFileStore&) { note("second created its store"); }); });
        // Time for the second request to reach its store before this one
        // writes; it must not get past it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    second.join();
    EXPECT_EQ(events, (std::vector<std::string>{"first read [PART-B]\r\nname=first\r\n", "second created its store",
                                                "second read [PART-B]\r\nname=second\r\n",
                                                "first closed its preview", "second closed its preview"}));
    // The lock file goes with the last request.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Pelmora.lock"));
}

} // namespace
} // namespace pelmora
