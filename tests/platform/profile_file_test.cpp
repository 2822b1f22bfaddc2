#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/temp_folder.h"

namespace ruvo::platform {
namespace {

using Lines = std::vector<std::string>;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// One look at the file, each through a document of its own, read from the file just then.
Lines ReadSectionNames(const std::filesystem::path& file) {
    const auto document = ProfileDocument::Read(file);
    return document ? document->SectionNames() : Lines{};
}
Lines ReadSection(const std::filesystem::path& file, std::string_view section) {
    const auto document = ProfileDocument::Read(file);
    return document ? document->Section(section) : Lines{};
}
// One section replaced in the file: read, replaced and written.
bool WriteSection(const std::filesystem::path& file, std::string_view section, const Lines& lines) {
    auto document = ProfileDocument::Read(file);
    return document && document->ReplaceSection(section, lines) && document->Write(file);
}

// CP932 text with CR-LF lines, as the game writes it. "\x89\xA4\x8D\x91" is 王国.
const std::string kSample =
    "; written by hand\r\n"
    "[Setting]\r\n"
    "Wait = 10\r\n"
    "; pause after a report line\r\n"
    "\r\n"
    "  Report0=1  \r\n"
    "Name=\x89\xA4\x8D\x91\r\n"
    "orphan\r\n"
    "\r\n"
    "[Other]\r\n"
    "x=1\r\n"
    "[setting]\r\n"
    "Late=2\r\n";

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override { WriteFileBytes(file_, kSample); }

    testing::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "ruvotrial.ini";
};

TEST_F(ProfileFile, ListsEachSectionOnceInFileOrder) {
    EXPECT_EQ(ReadSectionNames(file_), (Lines{"Setting", "Other"}));
}

TEST_F(ProfileFile, ReadsSettingLinesWithoutCommentsOrBlanks) {
    // Spaces around the line and around the first "=" go; a repeated block adds its lines.
    EXPECT_EQ(ReadSection(file_, "SETTING"),
              (Lines{"Wait=10", "Report0=1", "Name=王国", "orphan", "Late=2"}));
    EXPECT_EQ(ReadSection(file_, "Other"), (Lines{"x=1"}));
    EXPECT_TRUE(ReadSection(file_, "Missing").empty());
}

TEST_F(ProfileFile, AcceptsBareLineFeeds) {
    WriteFileBytes(file_, "[A]\nk=v\n[B]\nm=n");
    EXPECT_EQ(ReadSectionNames(file_), (Lines{"A", "B"}));
    EXPECT_EQ(ReadSection(file_, "B"), (Lines{"m=n"}));
}

TEST_F(ProfileFile, EveryLineEndEndsALineAndIsWrittenBackAsCrLf) {
    // CR-LF, CR-CR-LF (a CR-LF passed through a text-mode write), a lone CR, a lone LF.
    WriteFileBytes(file_, "[A]\r\nk1=1\r\r\nk2=2\rk3=3\nk4=4\r\n\r\r\n[B]\rm=n");
    EXPECT_EQ(ReadSectionNames(file_), (Lines{"A", "B"}));
    EXPECT_EQ(ReadSection(file_, "A"), (Lines{"k1=1", "k2=2", "k3=3", "k4=4"}));
    ASSERT_TRUE(WriteSection(file_, "A", ReadSection(file_, "A")));
    EXPECT_EQ(ReadFileBytes(file_), "[A]\r\nk1=1\r\nk2=2\r\nk3=3\r\nk4=4\r\n\r\n[B]\r\nm=n\r\n");
}

TEST_F(ProfileFile, ASectionWhoseNameCannotBeWrittenBackIsRefusedAndKeptAsItIs) {
    using namespace std::string_literals;
    const std::string refused = "[a]b]\r\nk=v\r\n[c\0d]\r\nm=n\r\n"s;
    WriteFileBytes(file_, "[Setting]\r\nWait=3\r\n" + refused);
    EXPECT_EQ(ReadSectionNames(file_), (Lines{"Setting"}));
    // Their lines belong to no section, not even to the one before them.
    EXPECT_EQ(ReadSection(file_, "Setting"), (Lines{"Wait=3"}));
    EXPECT_TRUE(ReadSection(file_, "a]b").empty());
    ASSERT_TRUE(WriteSection(file_, "Setting", {"Wait=5"}));
    EXPECT_EQ(ReadFileBytes(file_), "[Setting]\r\nWait=5\r\n" + refused);
}

TEST_F(ProfileFile, LinesHoldingANulAreNotReadAndStayInTheFile) {
    using namespace std::string_literals;
    WriteFileBytes(file_, "[S]\r\nk\0=v\r\nWait=1\r\nx=\0\r\n\r\n[T]\r\nt=1\r\n[s]\r\nlate\0=1\r\n"s);
    EXPECT_EQ(ReadSection(file_, "S"), (Lines{"Wait=1"}));
    ASSERT_TRUE(WriteSection(file_, "S", {"Wait=2"}));
    // The first block keeps them after its new lines; the dropped later block leaves its own where
    // it stood.
    EXPECT_EQ(ReadFileBytes(file_), "[S]\r\nWait=2\r\nk\0=v\r\nx=\0\r\n\r\n[T]\r\nt=1\r\nlate\0=1\r\n"s);
}

TEST_F(ProfileFile, WhateverIsReadIsWrittenBackAndReadsTheSame) {
    using namespace std::string_literals;
    const std::string files[] = {
        kSample,
        "[Setting]\r\nWait=3\r\r\n"s,
        "[a]b]\r\nk=v\r\n[Setting]\r\nWait=3\r\n"s,
        "[S]\r\nk\0=v\r\n"s,
        "\r\r\n[ A ]\r k = = v \r\n[]\r\nx=1\n[[b]\r\n=v\r\n\t;c\r\n"s,
        "[\xB1\xB2]\r\n\xB3=\x81\x40\xA1\xDF\r\n[x]\r\n\x82\r\n"s,  // half-width kana, a full-width space, a cut character
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        WriteFileBytes(file_, bytes);
        const Lines names = ReadSectionNames(file_);
        for (const std::string& name : names) {
            const Lines lines = ReadSection(file_, name);
            ASSERT_TRUE(WriteSection(file_, name, lines)) << name;
            EXPECT_EQ(ReadSection(file_, name), lines) << name;
        }
        EXPECT_EQ(ReadSectionNames(file_), names);
        // A second round changes no byte.
        const std::string once = ReadFileBytes(file_);
        for (const std::string& name : names) ASSERT_TRUE(WriteSection(file_, name, ReadSection(file_, name)));
        EXPECT_EQ(ReadFileBytes(file_), once);
    }
}

TEST_F(ProfileFile, MissingFileHasNoSections) {
    EXPECT_TRUE(ReadSectionNames(folder_ / "none.ini").empty());
    EXPECT_TRUE(ReadSection(folder_ / "none.ini", "Setting").empty());
}

// What stands in the file's place but is no regular file reads as nothing, at once (a named pipe
// would otherwise wait for a writer for good), so the settings service never writes over it.
TEST_F(ProfileFile, WhatIsNoRegularFileReadsAsNothingAndIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        fs::file_type type;
    } cases[] = {
        {"folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory},
        {"named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }, fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto taken = folder_ / (std::string(c.name) + ".ini");
        c.make(taken);
        EXPECT_FALSE(ProfileDocument::Read(taken).has_value());
        EXPECT_FALSE(WriteSection(taken, "Setting", {"Wait=1"}));
        EXPECT_EQ(fs::symlink_status(taken).type(), c.type);
    }
}

// A write killed between its flush and its rename leaves its temporary file beside the settings
// file. The next write of the file removes such leftovers of its own, and nothing else.
TEST_F(ProfileFile, AWriteRemovesTheTemporaryFilesOfWritesCutOffBeforeIt) {
    namespace fs = std::filesystem;
    const std::vector<std::string> leftovers{"ruvotrial.ini.Ab3xYz", "ruvotrial.ini.000000"};
    const std::vector<std::string> kept{"ruvotrial.ini.bak", "ruvotrial.ini.Ab3xY", "other.ini.Ab3xYz"};
    for (const auto& name : leftovers) WriteFileBytes(folder_ / name, kSample);
    for (const auto& name : kept) WriteFileBytes(folder_ / name, kSample);
    fs::create_directory(folder_ / "ruvotrial.ini.FOLDER");

    ASSERT_TRUE(WriteSection(file_, "Setting", {"Wait=1"}));
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadFileBytes(folder_ / name), kSample) << name;
    EXPECT_TRUE(fs::is_directory(folder_ / "ruvotrial.ini.FOLDER"));
}

TEST_F(ProfileFile, WritingReplacesOneSectionAndKeepsTheRest) {
    ASSERT_TRUE(WriteSection(file_, "setting", {"Wait=5", "Name=王国"}));
    // The first block gets the new lines and keeps its closing blank line; the later block of the
    // same section goes; everything else stays byte for byte, all lines end in CR-LF.
    EXPECT_EQ(ReadFileBytes(file_),
              "; written by hand\r\n"
              "[Setting]\r\n"
              "Wait=5\r\n"
              "Name=\x89\xA4\x8D\x91\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n");
}

TEST_F(ProfileFile, WritingAMissingSectionAppendsIt) {
    WriteFileBytes(file_, "[Other]\r\nx=1");
    ASSERT_TRUE(WriteSection(file_, "Setting", {"Wait=10", "", "AutoSave=1"}));
    EXPECT_EQ(ReadFileBytes(file_), "[Other]\r\nx=1\r\n[Setting]\r\nWait=10\r\nAutoSave=1\r\n");
}

TEST_F(ProfileFile, WritingCreatesAMissingFile) {
    const auto fresh = folder_ / "fresh.ini";
    ASSERT_TRUE(WriteSection(fresh, "Setting", {"Wait=10"}));
    EXPECT_EQ(ReadFileBytes(fresh), "[Setting]\r\nWait=10\r\n");
    ASSERT_TRUE(WriteSection(fresh, "Setting", {}));
    EXPECT_EQ(ReadFileBytes(fresh), "[Setting]\r\n");
}

TEST_F(ProfileFile, FailedWritesLeaveTheOldFile) {
    const struct {
        const char* what;
        std::string section;
        Lines lines;
    } cases[] = {
        {"a character without a CP932 code", "Setting", {"Name=€"}},
        {"a line break inside a value", "Setting", {"Name=a\r\nWait=0"}},
        {"a line break inside a name", "Set\nting", {"Wait=0"}},
        {"a bracket inside a name", "Set]ting", {"Wait=0"}},
        {"a NUL inside a line", "Setting", {std::string("Wa\0it=0", 8)}},
        {"a NUL inside a name", std::string("Set\0ting", 8), {"Wait=0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(WriteSection(file_, c.section, c.lines));
        EXPECT_EQ(ReadFileBytes(file_), kSample);
    }
    EXPECT_FALSE(WriteSection(folder_ / "no-such-folder" / "x.ini", "Setting", {"Wait=1"}));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ProfileFile, KeepsThePermissionsOfTheOldFile) {
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WriteSection(file_, "Other", {"x=2"}));
    EXPECT_EQ(std::filesystem::status(file_).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A test file of the profile folder. odd_sections.ini holds every odd line at once, in sixty
// sections and more: comments, blank lines with and without spaces, repeated blocks of one name in
// other letter cases, refused names, lines that are not CP932 or hold a NUL (before the first
// section, in first blocks and in later ones), every kind of line end, no line end at the end.
std::filesystem::path ProfileFixture(const std::string& name) {
    return std::filesystem::path(RUVO_TEST_DATA_DIR) / "profile" / name;
}

TEST_F(ProfileFile, ADocumentWritesEverySectionOnceAsWritingThemOneByOneDid) {
    WriteFileBytes(file_, ReadFileBytes(ProfileFixture("odd_sections.ini")));
    auto document = ProfileDocument::Read(file_);
    ASSERT_TRUE(document);
    const Lines names = document->SectionNames();
    ASSERT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        ASSERT_TRUE(document->ReplaceSection(name, document->Section(name))) << name;
    }
    ASSERT_TRUE(document->Write(file_));
    // The file each section written on its own made, one after the other, from the same file.
    const std::string rewritten = ReadFileBytes(ProfileFixture("odd_sections_rewritten.ini"));
    EXPECT_EQ(ReadFileBytes(file_), rewritten);

    // The document in memory reads as the written file does, and a second round changes no byte.
    const auto again = ProfileDocument::Read(file_);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SectionNames(), names);
    for (const std::string& name : names) EXPECT_EQ(again->Section(name), document->Section(name)) << name;
    for (const std::string& name : names) ASSERT_TRUE(document->ReplaceSection(name, document->Section(name)));
    ASSERT_TRUE(document->Write(file_));
    EXPECT_EQ(ReadFileBytes(file_), rewritten);
}

TEST_F(ProfileFile, ReplacementsInMemoryLeaveWhatWritingAndReadingAfterEachWouldLeave) {
    const struct {
        const char* what;
        std::string section;
        Lines lines;
    } steps[] = {
        {"the first block of a repeated section", "setting", {"Wait=5", "Name=王国"}},
        {"a section after a replaced one's removed block", "Other", {"x=2"}},
        {"a missing section", "New", {"a=1"}},
        {"a name with spaces, read back as a section already there", " Sec3 ", {"b=2"}},
        {"the section now with two blocks", "sec3", {"c=3"}},
        {"lines read back as a comment and a blank line", "Sec4", {"; said", "  ", "d=4"}},
        {"the section holding them", "Sec4", {"d=5"}},
        {"a line read back as a header of a section already there", "Sec5", {"e=5", "[sec6]", "f=6"}},
        {"the section that header joined", "Sec6", {"g=7"}},
        {"a line read back as a header of a new section", "Sec7", {"[Fresh]", "h=8"}},
        {"that new section", "fresh", {"i=9"}},
        {"a line read back as a refused header", "Sec8", {"[a]b]", "j=10"}},
        {"the section before it", "Sec8", {"k=11"}},
    };
    const auto one_by_one = folder_ / "one_by_one.ini";
    WriteFileBytes(one_by_one, ReadFileBytes(ProfileFixture("odd_sections.ini")));
    auto document = ProfileDocument::Read(ProfileFixture("odd_sections.ini"));
    ASSERT_TRUE(document);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(WriteSection(one_by_one, step.section, step.lines));
        ASSERT_TRUE(document->ReplaceSection(step.section, step.lines));
        const auto read_again = ProfileDocument::Read(one_by_one);
        ASSERT_TRUE(read_again);
        EXPECT_EQ(document->SectionNames(), read_again->SectionNames());
        for (const std::string& name : read_again->SectionNames()) {
            EXPECT_EQ(document->Section(name), read_again->Section(name)) << name;
        }
    }
    ASSERT_TRUE(document->Write(file_));
    EXPECT_EQ(ReadFileBytes(file_), ReadFileBytes(one_by_one));
}

TEST_F(ProfileFile, AFileOfCp932ThroughoutReadsAsOneDecodedLineByLine) {
    // Decoded in one piece, and, once a line that is not CP932 follows, line by line.
    const std::string valid =
        "[\x90\xDD\x92\xE8]\r\n\x96\xBC\x91\x4F = \x89\xA4\x8D\x91\r\r\n; \x83\x81\x83\x82\n"
        "\t\xB1\xB2=\x81\x40\xB3 \r[\xB1]\r\nk=v\r\n\r\n[\x90\xDD\x92\xE8]\r\n\x8C\xE3=1";
    const auto whole = folder_ / "whole.ini";
    WriteFileBytes(whole, valid);
    WriteFileBytes(file_, valid + "\r\n\x82");
    const auto in_one_piece = ProfileDocument::Read(whole);
    const auto line_by_line = ProfileDocument::Read(file_);
    ASSERT_TRUE(in_one_piece && line_by_line);
    EXPECT_EQ(in_one_piece->SectionNames(), (Lines{"設定", "ｱ"}));
    EXPECT_EQ(in_one_piece->Section("設定"), (Lines{"名前=王国", "ｱｲ=　ｳ", "後=1"}));
    EXPECT_EQ(line_by_line->SectionNames(), in_one_piece->SectionNames());
    for (const std::string& name : in_one_piece->SectionNames()) {
        EXPECT_EQ(line_by_line->Section(name), in_one_piece->Section(name)) << name;
    }
}

TEST_F(ProfileFile, AFailedReplacementLeavesTheDocumentAsItWas) {
    auto document = ProfileDocument::Read(file_);
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->ReplaceSection("Setting", {"Wait=5", "Name=€"}));
    EXPECT_FALSE(document->ReplaceSection("New]", {"Wait=5"}));
    EXPECT_EQ(document->SectionNames(), (Lines{"Setting", "Other"}));
    ASSERT_TRUE(document->Write(file_));
    // Written unchanged, the file keeps every byte.
    EXPECT_EQ(ReadFileBytes(file_), kSample);
}

}  // namespace
}  // namespace ruvo::platform
