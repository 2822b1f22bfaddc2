/*
 * Exercises clsFile inside a temporary folder. The tests cover chunked binary reads and writes,
 * writes that replace a file and keep the old one when creating or writing fails, CR LF text and
 * append writes, file facts, wildcard search, the debug log and file times. The fixture hooks
 * StartProcess and IOProcess in its constructor, so each call's progress events land in starts and
 * chunks in order. Each failure is checked through a recording message box, which shows the same
 * caption and error text every time.
 */
#include "foundation/file_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/temp_folder.h"

namespace ruvo {
namespace {

using Bytes = std::vector<uint8_t>;
using Events = std::vector<std::pair<int32_t, int32_t>>;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
using ::testing::ContainsRegex;
using ::testing::MatchesRegex;
using ::testing::Not;

// The date and time a written line is stamped with: "2026/12/13 01:02:03".
constexpr const char* kStamp = "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";

// Byte i is i * 7 cut to 8 bits; since 7 is odd, the pattern repeats only every 256 bytes, and it
// differs from a plain count.
Bytes Counting(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    return bytes;
}

// The bytes as a std::string, char by char, for the helpers that write and compare file contents.
std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

class FileServiceTest : public ::testing::Test {
protected:
    // Set before any test body calls file: StartProcess logs its one argument into starts, and
    // IOProcess logs (now, last) pairs into chunks.
    FileServiceTest() {
        file.StartProcess = [this](int16_t last) { starts.push_back(last); };
        file.IOProcess = [this](int32_t now, int32_t last) { chunks.emplace_back(now, last); };
    }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // Each failure checked here yields exactly `times` messages, every one with the same caption
    // and text.
    void ExpectCannotCreateShown(size_t times) const {
        ASSERT_EQ(messages.messages.size(), times);
        for (const auto& message : messages.messages) {
            EXPECT_EQ(message.caption, "ルヴォ　体験版");
            EXPECT_EQ(message.text, "Error:ファイルを作れません");
        }
    }

    testing::TempFolder folder;
    platform::RecordingMessageBox messages;
    // Declared after folder and messages, so both are built before file takes the folder path and
    // the message box.
    clsFile file{folder.path().string(), messages};
    std::vector<int16_t> starts;
    Events chunks;
};

TEST_F(FileServiceTest, ReadsInChunksWithProgress) {
    struct Case {
        size_t size;
        int32_t start_byte;
        int16_t last;
        Events chunks;
    };
    // last is the index of the final 1000-byte chunk of what is read: 2000 bytes give chunks 0 and
    // 1, so last is 1; 2001 give 0 to 2; 2001 from byte 1 is again 2000 bytes; 999 fit in chunk 0.
    const Case cases[] = {
        {2000, 0, 1, {{0, 1}, {1, 1}}},
        {2001, 0, 2, {{0, 2}, {1, 2}, {2, 2}}},  // the last chunk holds one byte
        {2001, 1, 1, {{0, 1}, {1, 1}}},
        {999, 0, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        starts.clear();
        chunks.clear();
        const Bytes content = Counting(c.size);
        WriteFileBytes(folder / "data.bin", AsText(content));
        // Reads from start_byte to the end in 1000-byte chunks; the result leaves out the first
        // start_byte bytes.
        const Bytes read = file.APIReadFileBinary(PathOf("data.bin"), 1000, c.start_byte, true);
        EXPECT_EQ(read, Bytes(content.begin() + c.start_byte, content.end())) << c.size << " from " << c.start_byte;
        EXPECT_EQ(starts, std::vector<int16_t>{c.last});
        EXPECT_EQ(chunks, c.chunks);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FileServiceTest, ReadsWithoutEventsWhenAskedTo) {
    WriteFileBytes(folder / "data.bin", AsText(Counting(2500)));
    EXPECT_EQ(file.APIReadFileBinary(PathOf("data.bin"), 1000, 0, false), Counting(2500));
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(chunks.empty());
}

TEST_F(FileServiceTest, AFileNoLongerThanTheStartByteGivesNoBytes) {
    WriteFileBytes(folder / "header.bin", AsText(Counting(150)));
    // A start at or past the end gives no bytes, no StartProcess and no message: 150 bytes read
    // from byte 150 is empty, not an error.
    EXPECT_TRUE(file.APIReadFileBinary(PathOf("header.bin"), 1000, 150, true).empty());
    EXPECT_TRUE(file.APIReadFileBinary(PathOf("header.bin"), 1000, 400, true).empty());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FileServiceTest, AFileThatDoesNotOpenGivesNoBytesAndTellsThePlayer) {
    EXPECT_TRUE(file.APIReadFileBinary(PathOf("missing.bin"), 1000, 0, true).empty());
    EXPECT_TRUE(file.APIReadFileBinaryASSize(PathOf("missing.bin"), 10).empty());
    EXPECT_EQ(file.APIReadFileBinaryASLast(PathOf("missing.bin")), 0);
    // A folder fails to open like a missing file.
    EXPECT_TRUE(file.APIReadFileBinary(folder.path().string(), 1000, 0, true).empty()) << "a folder";
    EXPECT_TRUE(starts.empty());
    // Four failed opens show four messages, and the missing file's last byte reads as 0.
    ExpectCannotCreateShown(4);
}

TEST_F(FileServiceTest, SizedReadFillsPastTheEndWithZeros) {
    WriteFileBytes(folder / "short.bin", "abc");
    // Sized reads return exactly the asked count: bytes past the end are zeros and extra bytes are
    // cut off; ASLast gives the final byte.
    EXPECT_EQ(file.APIReadFileBinaryASSize(PathOf("short.bin"), 5), (Bytes{'a', 'b', 'c', 0, 0}));
    EXPECT_EQ(file.APIReadFileBinaryASSize(PathOf("short.bin"), 2), (Bytes{'a', 'b'}));
    EXPECT_EQ(file.APIReadFileBinaryASLast(PathOf("short.bin")), 'c');
}

TEST_F(FileServiceTest, WritingRaisesStartProcessEvenWithoutEvents) {
    // StartProcess gets the last chunk index (2001 bytes → 2) even with events off; only IOProcess
    // follows the flag.
    file.APIWriteFileBinary(PathOf("slot.sav"), Counting(2001), 1000, false);
    EXPECT_EQ(starts, std::vector<int16_t>{2});
    EXPECT_TRUE(chunks.empty());
    EXPECT_EQ(ReadFileBytes(folder / "slot.sav"), AsText(Counting(2001)));

    starts.clear();
    file.APIWriteFileBinary(PathOf("slot.sav"), Counting(2000), 1000, true);
    EXPECT_EQ(starts, std::vector<int16_t>{1});
    EXPECT_EQ(chunks, (Events{{0, 1}, {1, 1}}));
}

TEST_F(FileServiceTest, AShorterWriteLeavesNoTailOfTheOldFile) {
    // Each write replaces the whole file: 3000 bytes then 10 leaves 10, and FileWrite adds CR LF
    // after its text. One folder entry at the end shows no extra file is left behind.
    file.APIWriteFileBinary(PathOf("slot.sav"), Counting(3000), 1000, false);
    file.APIWriteFileBinary(PathOf("slot.sav"), Counting(10), 1000, false);
    EXPECT_EQ(ReadFileBytes(folder / "slot.sav"), AsText(Counting(10)));
    file.FileWriteBinary(PathOf("slot.sav"), Counting(4));
    EXPECT_EQ(ReadFileBytes(folder / "slot.sav"), AsText(Counting(4)));
    file.FileWrite(PathOf("slot.sav"), "x");
    EXPECT_EQ(ReadFileBytes(folder / "slot.sav"), "x\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

TEST_F(FileServiceTest, AWriteIntoAMissingFolderWritesNothingAndTellsThePlayer) {
    // The Save folder is never created, and no chunk event is raised because nothing gets written.
    file.APIWriteFileBinary(PathOf("Save/ruvo1.sav"), Counting(100), 1000, true);
    EXPECT_FALSE(std::filesystem::exists(folder / "Save"));
    EXPECT_TRUE(chunks.empty());
    ExpectCannotCreateShown(1);
}

TEST_F(FileServiceTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    WriteFileBytes(folder / "ruvo1.sav", "the old save");
    // The system refuses files over 1500 bytes, so the write fails after its first chunk.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    // Only the soft limit is lowered, and both the limit and the signal handler are put back right
    // after the two writes so later tests write freely.
    limit.rlim_cur = 1500;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Both write paths fail here, which gives the two messages checked below.
    file.APIWriteFileBinary(PathOf("ruvo1.sav"), Counting(5000), 1000, true);
    file.FileWriteBinary(PathOf("ruvo1.sav"), Counting(5000));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(ReadFileBytes(folder / "ruvo1.sav"), "the old save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
    ExpectCannotCreateShown(2);
}

TEST_F(FileServiceTest, AWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    // The superuser passes folder permission checks, so the refusal this test needs cannot happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    WriteFileBytes(folder / "ruvo1.sav", "the old save");
    // Without owner write on the folder no file can be created in it; write permission is given
    // back right after the write.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    file.APIWriteFileBinary(PathOf("ruvo1.sav"), Counting(10), 1000, false);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadFileBytes(folder / "ruvo1.sav"), "the old save");
    ExpectCannotCreateShown(1);
}

TEST_F(FileServiceTest, FileFacts) {
    WriteFileBytes(folder / "a.txt", "12345");
    WriteFileBytes(folder / ".hidden", "1");
    std::filesystem::create_directory(folder / "sub");
    // A missing path has size -1.
    EXPECT_EQ(file.FileSize(PathOf("a.txt")), 5);
    EXPECT_EQ(file.FileSize(PathOf("missing")), -1);
    EXPECT_TRUE(file.IsFile(PathOf("a.txt")));
    EXPECT_FALSE(file.IsFile(PathOf("missing")));
    EXPECT_FALSE(file.IsFile(PathOf("sub")));
    // IsFile is false for a missing path, a folder and a name starting with a dot.
    EXPECT_FALSE(file.IsFile(PathOf(".hidden")));

    file.FileDelete(PathOf("a.txt"));
    // FileDelete on a folder leaves it in place.
    file.FileDelete(PathOf("sub"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "sub")) << "only files are deleted";
}

TEST_F(FileServiceTest, FindsTheFirstFileMatchingAWildcard) {
    WriteFileBytes(folder / "b.sav", "");
    WriteFileBytes(folder / "a.sav", "");
    WriteFileBytes(folder / "c.ini", "");
    std::string found;
    // b.sav is written first, yet a.sav is expected; found holds the bare name without the folder.
    EXPECT_TRUE(file.FindFile4FirstExtension(PathOf("*.sav"), found));
    EXPECT_EQ(found, "a.sav");
    EXPECT_FALSE(file.FindFile4FirstExtension(PathOf("*.txt"), found));
}

TEST_F(FileServiceTest, TextWritesEndEveryLineWithCrLfAndReadsBackItemByItem) {
    // FileRead splits on commas and line ends, trims spaces around items, drops quotes while
    // keeping the commas inside them, and ends each item with CR LF; a missing file reads as
    // empty.
    file.FileWrite(PathOf("list.txt"), "1, two ,\"three, four\"\r\nfive");
    EXPECT_EQ(ReadFileBytes(folder / "list.txt"), "1, two ,\"three, four\"\r\nfive\r\n");
    EXPECT_EQ(file.FileRead(PathOf("list.txt")), "1\r\ntwo\r\nthree, four\r\nfive\r\n");
    EXPECT_EQ(file.FileRead(PathOf("missing.txt")), "");
}

TEST_F(FileServiceTest, AppendsLinesWithDateAndSeparator) {
    // The first call, with both flags false, writes only the text line; the second, with both
    // true, appends a stamp line before its text and 39 hyphens after it.
    file.FileWriteAppend(PathOf("notes.txt"), "first", false, false);
    file.FileWriteAppend(PathOf("notes.txt"), "second", true, true);
    EXPECT_THAT(ReadFileBytes(folder / "notes.txt"),
                MatchesRegex(std::string("first\r\n") + kStamp + "\r\nsecond\r\n-{39}\r\n"));
}

TEST_F(FileServiceTest, TheDebugLogIsWrittenOnlyInDebugMode) {
    // Outside debug mode LOGGING writes nothing, not even LOG.txt.
    file.LOGGING("not written", "Main");
    EXPECT_FALSE(std::filesystem::exists(folder / "LOG.txt"));
    EXPECT_FALSE(file.DebugMode());

    // The first log after switching on writes a header of stamp, LOGGING START and 39 hyphens; a
    // non-empty name adds a 関数名= line with it before the message.
    file.DebugMode(true);
    file.LOGGING("message only", "");
    file.LOGGING("with a name", "LoadImage");
    EXPECT_THAT(ReadFileBytes(folder / "LOG.txt"),
                MatchesRegex(std::string(kStamp) + "\r\nLOGGING START\r\n-{39}\r\n"
                                                   "message only\r\n関数名=LoadImage\r\nwith a name\r\n"));
}

TEST_F(FileServiceTest, FileTimesReadWithoutLeadingZeros) {
    WriteFileBytes(folder / "a.txt", "x");
    // Kinds 1 to 3 each give a date and time with no leading zeros.
    for (int32_t kind : {1, 2, 3}) {
        std::string time;
        ASSERT_TRUE(file.GetTime(PathOf("a.txt"), kind, time));
        EXPECT_THAT(time, MatchesRegex("[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}"));
        EXPECT_THAT(time, Not(ContainsRegex("[/ :]0[0-9]")));
    }
    std::string time;
    // Kind 7 still returns true, with the fixed text below.
    ASSERT_TRUE(file.GetTime(PathOf("a.txt"), 7, time));
    EXPECT_EQ(time, "1601/1/1 0:0:0");
    // A missing file gives false.
    EXPECT_FALSE(file.GetTime(PathOf("missing"), 3, time));
}

}  // namespace
}  // namespace ruvo
