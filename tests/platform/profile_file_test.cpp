#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace ruvo::platform {
namespace {

using Lines = std::vector<std::string>;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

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
    EXPECT_EQ(ReadProfileSectionNames(file_), (Lines{"Setting", "Other"}));
}

TEST_F(ProfileFile, ReadsSettingLinesWithoutCommentsOrBlanks) {
    // Spaces around the line and around the first "=" go; a repeated block adds its lines.
    EXPECT_EQ(ReadProfileSection(file_, "SETTING"),
              (Lines{"Wait=10", "Report0=1", "Name=王国", "orphan", "Late=2"}));
    EXPECT_EQ(ReadProfileSection(file_, "Other"), (Lines{"x=1"}));
    EXPECT_TRUE(ReadProfileSection(file_, "Missing").empty());
}

TEST_F(ProfileFile, AcceptsBareLineFeeds) {
    WriteFileBytes(file_, "[A]\nk=v\n[B]\nm=n");
    EXPECT_EQ(ReadProfileSectionNames(file_), (Lines{"A", "B"}));
    EXPECT_EQ(ReadProfileSection(file_, "B"), (Lines{"m=n"}));
}

TEST_F(ProfileFile, EveryLineEndEndsALineAndIsWrittenBackAsCrLf) {
    // CR-LF, CR-CR-LF (a CR-LF passed through a text-mode write), a lone CR, a lone LF.
    WriteFileBytes(file_, "[A]\r\nk1=1\r\r\nk2=2\rk3=3\nk4=4\r\n\r\r\n[B]\rm=n");
    EXPECT_EQ(ReadProfileSectionNames(file_), (Lines{"A", "B"}));
    EXPECT_EQ(ReadProfileSection(file_, "A"), (Lines{"k1=1", "k2=2", "k3=3", "k4=4"}));
    ASSERT_TRUE(WriteProfileSection(file_, "A", ReadProfileSection(file_, "A")));
    EXPECT_EQ(ReadFileBytes(file_), "[A]\r\nk1=1\r\nk2=2\r\nk3=3\r\nk4=4\r\n\r\n[B]\r\nm=n\r\n");
}

TEST_F(ProfileFile, ASectionWhoseNameCannotBeWrittenBackIsRefusedAndKeptAsItIs) {
    using namespace std::string_literals;
    const std::string refused = "[a]b]\r\nk=v\r\n[c\0d]\r\nm=n\r\n"s;
    WriteFileBytes(file_, "[Setting]\r\nWait=3\r\n" + refused);
    EXPECT_EQ(ReadProfileSectionNames(file_), (Lines{"Setting"}));
    // Their lines belong to no section, not even to the one before them.
    EXPECT_EQ(ReadProfileSection(file_, "Setting"), (Lines{"Wait=3"}));
    EXPECT_TRUE(ReadProfileSection(file_, "a]b").empty());
    ASSERT_TRUE(WriteProfileSection(file_, "Setting", {"Wait=5"}));
    EXPECT_EQ(ReadFileBytes(file_), "[Setting]\r\nWait=5\r\n" + refused);
}

TEST_F(ProfileFile, LinesHoldingANulAreNotReadAndStayInTheFile) {
    using namespace std::string_literals;
    WriteFileBytes(file_, "[S]\r\nk\0=v\r\nWait=1\r\nx=\0\r\n\r\n[T]\r\nt=1\r\n[s]\r\nlate\0=1\r\n"s);
    EXPECT_EQ(ReadProfileSection(file_, "S"), (Lines{"Wait=1"}));
    ASSERT_TRUE(WriteProfileSection(file_, "S", {"Wait=2"}));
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
        const Lines names = ReadProfileSectionNames(file_);
        for (const std::string& name : names) {
            const Lines lines = ReadProfileSection(file_, name);
            ASSERT_TRUE(WriteProfileSection(file_, name, lines)) << name;
            EXPECT_EQ(ReadProfileSection(file_, name), lines) << name;
        }
        EXPECT_EQ(ReadProfileSectionNames(file_), names);
        // A second round changes no byte.
        const std::string once = ReadFileBytes(file_);
        for (const std::string& name : names) ASSERT_TRUE(WriteProfileSection(file_, name, ReadProfileSection(file_, name)));
        EXPECT_EQ(ReadFileBytes(file_), once);
    }
}

TEST_F(ProfileFile, MissingFileHasNoSections) {
    EXPECT_TRUE(ReadProfileSectionNames(folder_ / "none.ini").empty());
    EXPECT_TRUE(ReadProfileSection(folder_ / "none.ini", "Setting").empty());
}

TEST_F(ProfileFile, AFolderInTheFilesPlaceReadsAsNothingAndCannotBeWritten) {
    const auto taken = folder_ / "taken.ini";
    std::filesystem::create_directory(taken);
    EXPECT_TRUE(ReadProfileSectionNames(taken).empty());
    EXPECT_TRUE(ReadProfileSection(taken, "Setting").empty());
    EXPECT_FALSE(WriteProfileSection(taken, "Setting", {"Wait=1"}));
}

TEST_F(ProfileFile, WritingReplacesOneSectionAndKeepsTheRest) {
    ASSERT_TRUE(WriteProfileSection(file_, "setting", {"Wait=5", "Name=王国"}));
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
    ASSERT_TRUE(WriteProfileSection(file_, "Setting", {"Wait=10", "", "AutoSave=1"}));
    EXPECT_EQ(ReadFileBytes(file_), "[Other]\r\nx=1\r\n[Setting]\r\nWait=10\r\nAutoSave=1\r\n");
}

TEST_F(ProfileFile, WritingCreatesAMissingFile) {
    const auto fresh = folder_ / "fresh.ini";
    ASSERT_TRUE(WriteProfileSection(fresh, "Setting", {"Wait=10"}));
    EXPECT_EQ(ReadFileBytes(fresh), "[Setting]\r\nWait=10\r\n");
    ASSERT_TRUE(WriteProfileSection(fresh, "Setting", {}));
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
        EXPECT_FALSE(WriteProfileSection(file_, c.section, c.lines));
        EXPECT_EQ(ReadFileBytes(file_), kSample);
    }
    EXPECT_FALSE(WriteProfileSection(folder_ / "no-such-folder" / "x.ini", "Setting", {"Wait=1"}));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ProfileFile, KeepsThePermissionsOfTheOldFile) {
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WriteProfileSection(file_, "Other", {"x=2"}));
    EXPECT_EQ(std::filesystem::status(file_).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace ruvo::platform
