// The save slots: the header the slot list reads, the encoded body, a game saved and loaded back
// through the real managers, the slot list's rows, and the refusals that keep a running game
// whole: a damaged body, a write that fails.

#include "screens/save_slots.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <span>

#include "foundation/split_text.h"
#include "platform/encoding.h"
#include "platform/temp_folder.h"
#include "game/game_session_headless.h"
#include "screens/fixed_local_time.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Reads two hex digits per byte with std::stoi in base 16; a trailing odd digit is dropped by the
// i + 1 bound.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// A header as a hand-edited or damaged file may hold it: the UTF-16 text, zero bytes to 150.
Bytes HeaderOf(std::u16string_view text) {
    // Each UTF-16 unit is written low byte first, then the bytes are padded with zeros, or cut, to
    // kSaveHeaderBytes.
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    bytes.resize(kSaveHeaderBytes, 0);
    return bytes;
}

std::vector<std::string> Cells(const clsGetGridData& row) {
    std::vector<std::string> cells;
    // Cell indices run from 0 through Cols() inclusive, so a slot row of eight cells reports
    // Cols() as 7.
    for (int16_t cell = 0; cell <= row.Cols(); ++cell) cells.push_back(row.Data(cell));
    return cells;
}

Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Fields in the order the header text holds them, each ended by a backslash: turn, name, the 騎士
// field, rank, play time as h:m:s, save time and version.
const SaveHeader kExampleHeader{47, "アレン", "騎士", "見習い冒険者", "12:5:30", "2026/12/12 18:30:05", "0.01"};

TEST(SaveHeaderBytes, TheExampleHeaderByteForByte) {
    const Bytes text = FromHex(
        "340037005c00a230ec30f3305c000e9aeb585c008b89d27f443092517a960580"
        "5c00310032003a0035003a00330030005c0032003000320036002f0031003200"
        "2f00310032002000310038003a00330030003a00300035005c0030002e003000"
        "31005c00");
    ASSERT_EQ(text.size(), 100u);  // 50 characters
    // The expected header is the encoded text followed by zero bytes up to 150.
    Bytes expected = text;
    expected.resize(150, 0);
    EXPECT_EQ(SaveHeaderBytes(kExampleHeader), expected);
}

TEST(SaveHeaderBytes, ALongerHeaderIsCutAt150Bytes) {
    SaveHeader header = kExampleHeader;
    header.rank = std::string(60, 'x');
    // 75 characters fit: the play time is cut after "12:5".
    EXPECT_EQ(SaveHeaderBytes(header), HeaderOf(u"47\\アレン\\騎士\\" + std::u16string(60, u'x') + u"\\12:5"));
}

TEST(SaveHeaderTexts, VersionAndSaveTime) {
    // The minor part is printed with two digits, so (0, 1) gives 0.01.
    EXPECT_EQ(SaveVersionText(0, 1), "0.01");
    EXPECT_EQ(SaveVersionText(1, 10), "1.10");
    // FixedLocalTime supplies the year; the other fields are set small to show each is padded to
    // two digits.
    std::tm early = FixedLocalTime();
    early.tm_mon = 0;
    early.tm_mday = 2;
    early.tm_hour = 3;
    early.tm_min = 4;
    early.tm_sec = 0;
    EXPECT_EQ(SaveTimeText(early), "2026/01/02 03:04:00");
}

TEST(SaveSlotRow, ListsEveryKindOfSlot) {
    struct Case {
        const char* what;
        std::optional<Bytes> header;
        std::vector<std::string> cells;  // cells 2 to 7
    };
    // Turns count 48 weeks a year and 4 a month: turn 47 is year 1, month 12, week 4, and turn 48
    // starts year 2. Play time keeps hours and two-digit minutes and drops seconds. A well-formed
    // header has seven backslashes; any other count gives File Failed with the count in the next
    // cell, and a version of -1.00 shows as Version=-100.
    const Case cases[] = {
        {"no file", std::nullopt, {"No DATA", "", "", "", "", ""}},
        {"turn 0",
         HeaderOf(u"0\\アレン\\騎士\\\\12:5:30\\2026/12/12 18:30:05\\0.01\\"),
         {"1年1月第1週", "アレン", "騎士", "", "12時間05分", "2026/12/12 18:30:05"}},
        {"turn 47",
         HeaderOf(u"47\\アレン\\騎士\\見習い冒険者\\0:0:7\\2026/12/12 18:30:05\\0.01\\"),
         {"1年12月第4週", "アレン", "騎士", "見習い冒険者", "0時間00分", "2026/12/12 18:30:05"}},
        {"turn 48", HeaderOf(u"48\\a\\b\\c\\9999:59:59\\t\\0.01\\"), {"2年1月第1週", "a", "b", "c", "9999時間59分", "t"}},
        {"eight separators", HeaderOf(u"0\\a\\b\\c\\1:2:3\\t\\0.01\\\\"), {"No DATA", "File Failed", "8", "", "", ""}},
        {"six separators", HeaderOf(u"0\\a\\b\\c\\1:2:3\\0.01\\"), {"No DATA", "File Failed", "6", "", "", ""}},
        {"all zero bytes", HeaderOf(u""), {"No DATA", "File Failed", "0", "", "", ""}},
        {"unreadable file", Bytes{}, {"No DATA", "File Failed", "0", "", "", ""}},
        {"negative version",
         HeaderOf(u"0\\a\\b\\c\\1:2:3\\t\\-1.00\\"),
         {"No DATA", "Save Data Error", "Version=-100", "", "", ""}},
        {"turn not a number", HeaderOf(u"1x\\a\\b\\c\\1:2:3\\t\\0.01\\"), {"No DATA", "Save Data Error", "", "", "", ""}},
        {"empty turn", HeaderOf(u"\\a\\b\\c\\1:2:3\\t\\0.01\\"), {"No DATA", "Save Data Error", "", "", "", ""}},
        {"negative turn", HeaderOf(u"-4\\a\\b\\c\\1:2:3\\t\\0.01\\"), {"No DATA", "Save Data Error", "", "", "", ""}},
        {"version not a number", HeaderOf(u"0\\a\\b\\c\\1:2:3\\t\\v0.01\\"), {"No DATA", "Save Data Error", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // nullopt stands for a slot with no file, while an empty span is a file that was read but
        // holds no bytes.
        const auto header = c.header ? std::optional<std::span<const uint8_t>>(*c.header) : std::nullopt;
        // Every row begins with 0 and the slot number, here 7.
        std::vector<std::string> expected = {"0", "7"};
        expected.insert(expected.end(), c.cells.begin(), c.cells.end());
        EXPECT_EQ(Cells(SaveSlotRow(7, header)), expected) << c.what;
    }
}

TEST(SaveBodyEncoding, FourBytesACharacterAndAFreshSaltEveryTime) {
    SeededRandom salts(5);
    const std::string body = "0:1/2;3,騎士,Ending";
    const Bytes first = EncodeSaveBody(body, salts);
    const Bytes second = EncodeSaveBody(body, salts);
    // The body has 17 characters: 0:1/2;3, is 8, 騎士 two more, the comma one and Ending six.
    EXPECT_EQ(first.size(), 4 * 17u);
    // Each call draws a new salt from salts, so the same text encodes differently yet decodes
    // alike.
    EXPECT_NE(first, second);
    EXPECT_EQ(DecodeSaveBody(first), body);
    EXPECT_EQ(DecodeSaveBody(second), body);

    // "a" (61 00) turned into a lone surrogate (00 D8): the encoder adds each plain byte, so the
    // two encoded bytes move by the plain bytes' differences. No save writes half a character.
    Bytes lone_surrogate = EncodeSaveBody("a", salts);
    lone_surrogate[1] = static_cast<uint8_t>(lone_surrogate[1] - 0x61);
    lone_surrogate[3] = static_cast<uint8_t>(lone_surrogate[3] + 0xD8);
    EXPECT_EQ(DecodeSaveBody(lone_surrogate), std::nullopt);
    // An empty body, and one missing half of its last four-byte group, are refused like the
    // surrogate.
    EXPECT_EQ(DecodeSaveBody(Bytes{}), std::nullopt);
    EXPECT_EQ(DecodeSaveBody(Bytes(first.begin(), first.end() - 2)), std::nullopt);
}

// A new game on the game's own data, with its slots in a folder of its own.
class SaveSlotsTest : public ::testing::Test {
protected:
    SaveSlotsTest() {
        // Game data comes from the game's own folder, while file is rooted in the temporary folder
        // that holds the slots; a throw here fails the test.
        if (!game.Session().LoadGameData(RUVO_GAME_DIR, file)) throw std::runtime_error("game data");
        game.NewGame("騎士", "アレン");
    }

    // The session's save text, compared before saving and after loading to tell whether a load
    // restored the game.
    std::string Body() const { return game.Session().GetSaveBody(); }
    Bytes SlotBytes(int16_t slot) const {
        const std::string text = ReadFileBytes(slots.SlotFile(slot));
        return {text.begin(), text.end()};
    }
    void WriteSlot(int16_t slot, const Bytes& bytes) const {
        // The Save folder is made first because only a save creates it, as a later test shows.
        fs::create_directories(folder / "Save");
        WriteFileBytes(slots.SlotFile(slot), std::string(bytes.begin(), bytes.end()));
    }
    Bytes GoodHeader() const { return SaveHeaderBytes(kExampleHeader); }

    testing::TempFolder folder;
    platform::RecordingMessageBox messages;
    clsFile file{folder.path(), messages};
    HeadlessGame game{21};
    SeededRandom salts{8};
    // FixedLocalTime as the clock keeps every save time equal, so two saves' headers can be
    // compared byte for byte.
    SaveSlots slots{file, platform::ProgramPaths(folder.path()), game.Session(), salts, FixedLocalTime};
};

TEST_F(SaveSlotsTest, SlotFilesLieInTheSaveFolderBesideTheProgram) {
    EXPECT_EQ(slots.SlotFile(1), folder / "Save" / "ruvo1.sav");
    EXPECT_EQ(slots.SlotFile(20), folder / "Save" / "ruvo20.sav");
    // Slots run from 1 to 20; numbers outside throw rather than name a file.
    EXPECT_THROW(slots.SlotFile(0), std::out_of_range);
    EXPECT_THROW(slots.SlotFile(21), std::out_of_range);
}

TEST_F(SaveSlotsTest, AGameSavedAndLoadedBackAfterAWeekIsTheSavedGame) {
    const std::string saved = Body();
    // The weekly random value is part of what a load must restore alongside the body.
    const int32_t weekly = game.Session().WeeklyRandom().GetData();
    ASSERT_TRUE(slots.GameSave(3));
    EXPECT_TRUE(messages.messages.empty());

    const Bytes bytes = SlotBytes(3);
    // 150 header bytes plus four per UTF-16 unit of the body.
    EXPECT_EQ(bytes.size(), 150 + 4 * platform::Utf16Length(saved));
    const std::string rank = game.Session().People().DataGet("rank");
    // A new game is at turn 0 with no play time, so the row shows the first week and 0時間00分.
    EXPECT_EQ(Cells(slots.SlotRow(3)), (std::vector<std::string>{"0", "3", "1年1月第1週", "アレン", "騎士", rank,
                                                                 "0時間00分", "2026/12/12 18:30:05"}));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 150,
                           SaveHeaderBytes({0, "アレン", "騎士", rank, "0:0:0", "2026/12/12 18:30:05",
                                            ProgramSaveVersion()})
                               .begin()));

    // Running a week changes the body, so the load has something to undo.
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    ASSERT_NE(Body(), saved);
    const LoadResult result = slots.LoadGame(3);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.notice, "");
    EXPECT_EQ(Body(), saved);
    EXPECT_EQ(game.Session().WeeklyRandom().GetData(), weekly);
    EXPECT_EQ(Cells(slots.SlotRow(3))[2], "1年1月第1週");
}

TEST_F(SaveSlotsTest, TwoSavesOfOneGameDifferInEveryBodyAndLoadAlike) {
    const std::string saved = Body();
    ASSERT_TRUE(slots.GameSave(1));
    ASSERT_TRUE(slots.GameSave(2));
    const Bytes first = SlotBytes(1);
    const Bytes second = SlotBytes(2);
    ASSERT_EQ(first.size(), second.size());
    // Same turn and same clock give equal headers, but each body carries its own salt.
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 150, second.begin()));
    EXPECT_FALSE(std::equal(first.begin() + 150, first.end(), second.begin() + 150));
    for (int16_t slot : {1, 2}) {
        // A week is run before each load so the load has to restore the body itself.
        game.RunWeek();
        ASSERT_TRUE(slots.LoadGame(slot).loaded);
        EXPECT_EQ(Body(), saved);
    }
}

TEST_F(SaveSlotsTest, SavingOverASlotReplacesItsWholeFileWithoutProgressEvents) {
    // A 200000-byte old file: after the save the slot's size is exactly the new header and body,
    // so the old file was replaced whole.
    WriteSlot(20, Bytes(200000, 7));
    int32_t progress = 0;
    // Both listeners count calls; a slot save must call neither.
    file.StartProcess = [&](int16_t) { ++progress; };
    file.IOProcess = [&](int32_t, int32_t) { ++progress; };
    ASSERT_TRUE(slots.GameSave(kAutoSaveSlot));
    EXPECT_EQ(progress, 0);
    // The start-up's listeners are back in place after the save.
    file.StartProcess(0);
    file.IOProcess(0, 0);
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(SlotBytes(20).size(), 150 + 4 * platform::Utf16Length(Body()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Save"), {}), 1) << "no temporary file left";
}

// A save killed between its write and its rename leaves its whole temporary file beside the slot.
// Saving the slot again removes its own such leftovers and nothing else.
TEST_F(SaveSlotsTest, SavingASlotRemovesTheTemporaryFilesItsCutOffSavesLeft) {
    // Only regular files in Save named ruvoN.sav, a dot and exactly six ASCII letters or digits,
    // with N the saved slot written without leading zeros, are removed; folders, links, other
    // slots' leftovers and near-miss names stay.
    enum class Kind { kFile, kFolder, kLink };
    const struct {
        const char* path;  // in the program's folder
        Kind kind;
        bool removed;      // by saving slots 1 and 20
    } cases[] = {
        {"Save/ruvo1.sav.Ab3xYz", Kind::kFile, true},
        {"Save/ruvo1.sav.000000", Kind::kFile, true},
        {"Save/ruvo1.sav.ABCDEF", Kind::kFile, true},
        {"Save/ruvo20.sav.q9Z0aB", Kind::kFile, true},
        {"Save/ruvo1.sav", Kind::kFile, false},  // the slot itself, saved over
        {"Save/ruvo1.sav.bak", Kind::kFile, false},
        {"Save/ruvo1.sav.ABCDE", Kind::kFile, false},
        {"Save/ruvo1.sav.ABCDEFG", Kind::kFile, false},
        {"Save/ruvo1.sav.AB-DEF", Kind::kFile, false},
        {"Save/ruvo1.sav.ABCDé", Kind::kFile, false},  // six bytes, the last two no letters
        {"Save/ruvo1.sav_ABCDEF", Kind::kFile, false},
        {"Save/ruvo1.savABCDEF", Kind::kFile, false},
        {"Save/Ruvo1.sav.ABCDEF", Kind::kFile, false},
        {"Save/ruvo01.sav.ABCDEF", Kind::kFile, false},
        {"Save/ruvo2.sav.ABCDEF", Kind::kFile, false},   // another slot's, left for its next save
        {"Save/ruvo11.sav.ABCDEF", Kind::kFile, false},  // begins like slot 1's
        {"Save/ruvo21.sav.ABCDEF", Kind::kFile, false},  // no slot
        {"Save/notes.txt", Kind::kFile, false},
        {"Save/ruvo1.sav.FOLDER", Kind::kFolder, false},
        {"Save/ruvo1.sav.LINK00", Kind::kLink, false},
        {"ruvo1.sav.ABCDEF", Kind::kFile, false},  // beside the program, not in Save/
    };
    fs::create_directories(folder / "Save");
    for (const auto& c : cases) {
        const fs::path path = folder / c.path;
        switch (c.kind) {
        case Kind::kFile: WriteFileBytes(path, std::string(50000, 'x')); break;
        case Kind::kFolder: fs::create_directory(path); break;
        // The link points at notes.txt relative to its own folder, so removing entries must not
        // touch that file through it.
        case Kind::kLink: fs::create_symlink("notes.txt", path); break;
        }
    }

    ASSERT_TRUE(slots.GameSave(1));
    // kAutoSaveSlot is slot 20, so this save clears ruvo20.sav's leftovers.
    ASSERT_TRUE(slots.GameSave(kAutoSaveSlot));
    for (const auto& c : cases) {
        // symlink_status looks at the entry itself, so a link counts as present whatever its
        // target.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.path)), !c.removed) << c.path;
    }
    // The link's target keeps its content, so removal never followed the link.
    EXPECT_EQ(ReadFileBytes(folder / "Save" / "notes.txt"), std::string(50000, 'x'));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SaveSlotsTest, AMissingSaveFolderListsEmptySlotsAndIsMadeByTheFirstSave) {
    // The Save folder does not exist yet, and every one of the 20 rows reads as an empty slot.
    const std::vector<clsGetGridData> rows = slots.BuildSlotList();
    ASSERT_EQ(rows.size(), 20u);
    for (int16_t slot = 1; slot <= 20; ++slot) {
        EXPECT_EQ(Cells(rows[static_cast<std::size_t>(slot - 1)]),
                  (std::vector<std::string>{"0", std::to_string(slot), "No DATA", "", "", "", "", ""}));
    }
    ASSERT_TRUE(slots.GameSave(20));
    EXPECT_EQ(Cells(slots.BuildSlotList()[19])[2], "1年1月第1週");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SaveSlotsTest, ADamagedBodyIsRefusedAndTheRunningGameStaysAsItWas) {
    const std::string good = Body();
    // A good body has six comma-separated sections; with() below rebuilds it with one section
    // replaced.
    const std::vector<std::string_view> sections = SplitText(good, ',');
    ASSERT_EQ(sections.size(), 6u);
    auto with = [&](std::size_t index, std::string_view text) {
        std::string body;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (i > 0) body += ',';
            body += i == index ? text : sections[i];
        }
        return body;
    };
    auto encoded = [&](std::string_view body) { return Concat(GoodHeader(), EncodeSaveBody(body, salts)); };
    const Bytes whole = encoded(good);
    // The player's name with its "レ" (EC 30) turned into a lone surrogate (00 D8), as above.
    Bytes lone_surrogate = whole;
    // If n units come before アレン, ア is unit n and レ unit n + 1; at four bytes a unit after 150
    // header bytes, レ begins at 150 + 4(n + 1), which this expression computes.
    const std::size_t re = 150 + 2 * (2 * platform::Utf16Length(good.substr(0, good.find("アレン"))) + 2);
    // Each carried byte moves by the new plain byte minus the old: EC to 00, then 30 to D8.
    lone_surrogate[re + 1] = static_cast<uint8_t>(lone_surrogate[re + 1] + 0x00 - 0xEC);
    lone_surrogate[re + 3] = static_cast<uint8_t>(lone_surrogate[re + 3] + 0xD8 - 0x30);

    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"header only", GoodHeader()},
        {"one body byte", Concat(GoodHeader(), Bytes{1})},
        {"half a salted character", Bytes(whole.begin(), whole.end() - 2)},
        {"an odd length", Bytes(whole.begin(), whole.end() - 1)},
        {"a lone surrogate in the name", lone_surrogate},
        {"five sections", encoded(good.substr(0, good.rfind(',')))},
        {"seven sections", encoded(good + ",Ending")},
        {"no Ending", encoded(with(5, "Endinh"))},
        {"weekly value 0", encoded(with(4, "0"))},
        {"weekly value 26", encoded(with(4, "26"))},
        {"weekly value not a number", encoded(with(4, "7x"))},
        {"people section cut", encoded(with(2, sections[2].substr(0, sections[2].size() / 2)))},
        {"kingdom section empty", encoded(with(3, ""))},
        {"bytes that were never encoded", Concat(GoodHeader(), Bytes(4000, 0x41))},
    };

    // The running game is moved a week past the good body, so a refused load that still changed
    // anything would show.
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    const std::string running = Body();
    const int32_t weekly = game.Session().WeeklyRandom().GetData();
    // One slot file is rewritten for each case; every refusal must give the same notice and leave
    // body and weekly value untouched.
    for (const Case& c : cases) {
        WriteSlot(5, c.file);
        const LoadResult result = slots.LoadGame(5);
        EXPECT_FALSE(result.loaded) << c.what;
        EXPECT_EQ(result.notice, "セーブデータが壊れているため、ロードできません") << c.what;
        EXPECT_EQ(Body(), running) << c.what;
        EXPECT_EQ(game.Session().WeeklyRandom().GetData(), weekly) << c.what;
    }
    fs::remove(slots.SlotFile(5));
    // A missing file is refused too, and raises no message box.
    EXPECT_FALSE(slots.LoadGame(5).loaded) << "no file";
    EXPECT_EQ(Body(), running);
    EXPECT_TRUE(messages.messages.empty());

    // The same body undamaged loads.
    WriteSlot(5, whole);
    // The same slot with the whole file loads, so the refusals above came from the damage alone.
    EXPECT_TRUE(slots.LoadGame(5).loaded);
    EXPECT_EQ(Body(), good);
}

TEST_F(SaveSlotsTest, AFailedWriteKeepsTheOldSlotFileAndTellsThePlayer) {
    ASSERT_TRUE(slots.GameSave(6));
    const Bytes old_file = SlotBytes(6);
    const std::string saved = Body();
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);

    // The system refuses files over 1500 bytes, so the write fails after its first block.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    // A 1500-byte limit lets the first block through and fails the write partway.
    limit.rlim_cur = 1500;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = slots.GameSave(6);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(SlotBytes(6), old_file);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Save"), {}), 1) << "no temporary file left";
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Error:ファイルを作れません");
    // Loading the slot gives the game of the first save, not the week run after it.
    ASSERT_TRUE(slots.LoadGame(6).loaded);
    EXPECT_EQ(Body(), saved);
}

}  // namespace
}  // namespace ruvo
