/*
 * Tests clsLoadData, which reads the picture and sound archives through clsFile, restores each
 * entry's shifted bytes and fills clsMngImage and clsMngSound. Hand-made archives built from the
 * entry tables check counts, progress hooks, stretching and masks. The built game archives are
 * checked picture by picture against a reference decoder, and sound by sound through the recording
 * back end. Pictures decoded ahead of time are accepted only for exactly matching bytes and only
 * once. A missing archive returns false with no events, while a short or damaged one throws
 * GameError and stores nothing.
 */
#include "foundation/load_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/bmp_bytes.h"
#include "foundation/dc_drawing.h"
#include "foundation/picture_bytes.h"
#include "foundation/recording_sound_backend.h"
#include "platform/reference_picture_decoder.h"
#include "platform/temp_folder.h"

namespace ruvo {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::WriteFileBytes;

constexpr platform::Pixel kWhite = 0xFFFFFF;

// A picture archive laid out by the entry table, each entry a small BMP followed by zeros:
// entry n is (n + 2) x 3 pixels of one colour with a white top-left pixel.
Bytes HandMadeImageArchive() {
    // The archive is zero-filled to the full size the loader expects, so gaps between entries stay
    // zero.
    Bytes archive(kImageArchiveSize, 0);
    int n = 0;
    for (const ImageEntry& entry : kImageEntries) {
        ++n;
        // Widths grow with n so each entry has its own size, e.g. entry 1 is 3x3 and entry 2 is
        // 4x3; the colour is 0x010203*n, so entry 2 is 0x020406.
        const Bytes bmp = testing::BmpBytes(n + 2, 3, [n](int x, int y) {
            return x == 0 && y == 0 ? kWhite : platform::Pixel(0x010203 * n);
        });
        // The BMP goes at the entry's first byte; the rest of the entry stays zero.
        std::copy(bmp.begin(), bmp.end(), archive.begin() + entry.first_byte);
        // The entry is shifted as the archive stores it, so only the loader's restore step brings
        // the BMP back.
        ShiftEntry(archive, static_cast<size_t>(entry.first_byte));
    }
    return archive;
}

// A sound archive whose every byte tells its entry: entry n holds bytes n, n+1, n+2, ...
Bytes HandMadeSoundArchive() {
    Bytes archive(kSoundArchiveSize, 0);
    int n = 0;
    for (const SoundEntry& entry : kSoundEntries) {
        ++n;
        for (int32_t i = entry.first_byte; i <= entry.last_byte; ++i) {
            // Byte i of entry n becomes n plus its offset within the entry, e.g. byte 4 of entry 1
            // is 5 before shifting; the cast wraps values past 255.
            archive[static_cast<size_t>(i)] = static_cast<uint8_t>(n + i - entry.first_byte);
        }
        // Bytes four to seven are shifted here, which is why a later check expects byte 4 of the
        // music to come back as 5.
        ShiftEntry(archive, static_cast<size_t>(entry.first_byte));
    }
    return archive;
}

class LoadDataTest : public ::testing::Test {
protected:
    LoadDataTest() {
        std::filesystem::create_directories(folder / "Data");
        // StartProcess and LoadProcess are the loader's progress hooks; recording them as strings
        // lets a test compare the whole sequence at once.
        loader.StartProcess = [this](const std::string& name, int16_t count) {
            events.push_back(name + " " + std::to_string(count));
        };
        loader.LoadProcess = [this](int16_t number, int16_t count) {
            // Only the first and last steps are recorded, so the expected list stays short
            // whatever the count.
            if (number == 1 || number == count) events.push_back(std::to_string(number) + "/" + std::to_string(count));
        };
        // The file reader's hook is recorded too; the tests expect 514 for the picture archive and
        // 159 for the sound archive.
        file.StartProcess = [this](int16_t last) { events.push_back("read " + std::to_string(last)); };
    }
    void Write(std::string_view name, const Bytes& bytes) {
        // WriteFileBytes takes a string, so the bytes are copied into one unchanged.
        WriteFileBytes(folder / std::string(name), std::string(bytes.begin(), bytes.end()));
    }

    // The folder is declared first because file and loader are built from its path, and members
    // are constructed in declaration order.
    testing::TempFolder folder;
    platform::RecordingMessageBox messages;
    clsFile file{folder.path().string(), messages};
    clsMngImage images;
    testing::RecordingSoundBackend backend;
    clsMngSound sounds{backend};
    // The loader is given the file reader, both stores and the folder; the constructor creates the
    // Data subfolder inside that folder.
    clsLoadData loader{file, images, sounds, folder.path().string()};
    std::vector<std::string> events;
};

TEST_F(LoadDataTest, UnpacksEveryPictureAndItsMask) {
    Write(kImageArchive, HandMadeImageArchive());
    ASSERT_TRUE(loader.LoadImage());
    // More pictures are stored than the 55 entries unpacked, because entries flagged for a mask
    // add a second picture.
    EXPECT_EQ(images.Count(), 74u);
    // The expected order is the file read, the start of unpacking with the entry count, then
    // progress for the first and last entry.
    EXPECT_EQ(events, (std::vector<std::string>{"read 514", "画像データを展開中 55", "1/55", "55/55"}));

    // As drawn: the picture's own size. Stretched: 800 x 600 whatever its own size.
    EXPECT_EQ(images.GetImageWidth("メニュMove"), 3);
    EXPECT_EQ(images.GetImageHeight("メニュMove"), 3);
    EXPECT_EQ(images.GetImageWidth("NextTurn"), 56);
    for (const char* name : {"背景", "技術ツリー背景ライン入り"}) {
        EXPECT_EQ(images.GetImageWidth(name), 800) << name;
        EXPECT_EQ(images.GetImageHeight(name), 600) << name;
        EXPECT_EQ(images.GetImageHDC(name).Width(), 800) << name;
        // A one-colour picture with only its top-left pixel white stretches to the same colour at
        // the far corner and at the centre.
        EXPECT_EQ(images.GetImageHDC(name).Get(799, 599), images.GetImageHDC(name).Get(400, 300));
    }

    EXPECT_TRUE(images.Contains("メニュBasemask"));
    // Only entries flagged for a mask get a second picture with "mask" appended to the name.
    EXPECT_FALSE(images.Contains("メニュMovemask"));
    // The mask is white where the picture was white; the picture is black there now.
    const platform::Surface& mask = images.GetImageHDC("メニュBasemask");
    const platform::Surface& picture = images.GetImageHDC("メニュBase");
    // Pixel (0,0) was white, so the mask is white there and the picture is black; elsewhere the
    // mask is black and the picture keeps its colour.
    EXPECT_EQ(mask.Get(0, 0), kWhite);
    EXPECT_EQ(mask.Get(1, 1), 0u);
    EXPECT_EQ(picture.Get(0, 0), 0u);
    EXPECT_EQ(picture.Get(1, 1), 0x010203u * 2);
    // Nothing on the good path raises a message box.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LoadDataTest, HandsEverySoundOnRestored) {
    Write(kSoundArchive, HandMadeSoundArchive());
    ASSERT_TRUE(loader.LoadSound());
    EXPECT_EQ(events, (std::vector<std::string>{"read 159", "音楽データを展開中 8", "1/8", "8/8"}));
    // The first sound goes over as a stream with ReadOggBytes and the rest as whole files with
    // ReadBytes; each number is the size in bytes that was handed over.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"ReadOggBytes 1 1477778", "ReadBytes 2 12204",
                                                       "ReadBytes 3 73388", "ReadBytes 4 9324", "ReadBytes 5 4936",
                                                       "ReadBytes 6 4532", "ReadBytes 7 2239", "ReadBytes 8 7464"}));
    const std::span<const uint8_t> music = backend.streams.at(1);
    EXPECT_EQ(music[3], 4);
    // Byte 4 was shifted in the archive; reading 5 (entry 1, offset 4) shows the restore ran
    // before the hand-over.
    EXPECT_EQ(music[4], 5) << "byte 4 restored";
    EXPECT_EQ(music[7], 8);
    const Bytes sort = sounds.Item("sort").Sound();
    // sort is the seventh entry, so its bytes start at 7.
    EXPECT_EQ(sort[0], 7);
    EXPECT_EQ(sort[7], 14);
    // Sound IDs count from 1 in archive order, so damage, the eighth entry, gets 8.
    EXPECT_EQ(sounds.Item("damage").SoundID(), 8);
}

TEST_F(LoadDataTest, AMissingArchiveLoadsNothing) {
    // No archive was written, so both loads return false instead of throwing and leave the stores
    // and events empty.
    EXPECT_FALSE(loader.LoadImage());
    EXPECT_FALSE(loader.LoadSound());
    EXPECT_EQ(images.Count(), 0u);
    EXPECT_EQ(sounds.Count(), 0u);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LoadDataTest, AnArchiveShorterThanItsEntriesIsAnError) {
    Bytes pictures = HandMadeImageArchive();
    // The archive is sized exactly to its entries, so one byte less makes the last entry run past
    // the end.
    pictures.pop_back();
    Write(kImageArchive, pictures);
    // The error comes before anything is stored, so the count stays 0.
    EXPECT_THROW(loader.LoadImage(), GameError);
    EXPECT_EQ(images.Count(), 0u);

    Bytes sound = HandMadeSoundArchive();
    // 100 bytes is far short of the end of the sound entries.
    sound.resize(100);
    Write(kSoundArchive, sound);
    EXPECT_THROW(loader.LoadSound(), GameError);
    EXPECT_EQ(sounds.Count(), 0u);

    // An empty archive is also refused, with an exception rather than a false return.
    Write(kSoundArchive, {});
    EXPECT_THROW(loader.LoadSound(), GameError) << "an empty archive is too short as well";
}

TEST_F(LoadDataTest, AnEntryThatIsNoPictureIsAnError) {
    Bytes archive = HandMadeImageArchive();
    // Overwriting the start of the entry at index 2 with 0x5A means it no longer decodes.
    std::fill_n(archive.begin() + kImageEntries[2].first_byte, 20, uint8_t{0x5A});
    Write(kImageArchive, archive);
    try {
        loader.LoadImage();
        FAIL() << "no error";
    } catch (const GameError& error) {
        // The error text must contain the failing entry's name.
        EXPECT_NE(std::string(error.what()).find("技術ツリー用イメージ"), std::string::npos) << error.what();
    }
}

// The archives the build made from the game's own pictures and sounds.
class BuiltArchivesTest : public ::testing::Test {
protected:
    platform::RecordingMessageBox messages;
    // RUVO_GAME_DIR points at the game folder that holds the built archives.
    clsFile file{RUVO_GAME_DIR, messages};
    clsMngImage images;
    testing::RecordingSoundBackend backend;
    clsMngSound sounds{backend};
    clsLoadData loader{file, images, sounds, RUVO_GAME_DIR};
};

TEST_F(BuiltArchivesTest, EveryPictureLoadsAtTheSizeTheScreensUse) {
    ASSERT_TRUE(loader.LoadImage());
    // The built archive yields the same number of pictures as the hand-made one.
    EXPECT_EQ(images.Count(), 74u);
    struct Size {
        const char* name;
        int32_t width, height;
    };
    const Size sizes[] = {{"背景", 800, 600},       {"技術ツリー背景ライン入り", 800, 600},
                          {"メニュBase", 490, 30},   {"メニュBasemask", 490, 30},
                          {"NextTurn", 150, 240},   {"チェック", 10, 20},
                          {"ミニマップMask", 150, 100}, {"エリア情報", 700, 436},
                          {"サブメニュBase", 300, 125}, {"地形一覧", 640, 80}};
    for (const Size& size : sizes) {
        EXPECT_EQ(images.GetImageWidth(size.name), size.width) << size.name;
        EXPECT_EQ(images.GetImageHeight(size.name), size.height) << size.name;
    }
    EXPECT_FALSE(images.Contains("メニュMovemask"));
    // The minimap is hit-tested by exact key colours: the capital is pure red.
    EXPECT_EQ(images.GetImageHDC("ミニマップMask").Get(56, 50), platform::PixelFromColor(0x0000FF));
}

TEST_F(BuiltArchivesTest, EveryPictureIsStoredAsThePictureLibraryDecodesIt) {
    // Decoded on several threads, straight into the store's surfaces: pixel for pixel what the
    // library's own loader and conversion give, stretched to the screen where the entry says so
    // and keyed for a mask where it has one.
    ASSERT_TRUE(loader.LoadImage());
    // The test reads the archive again and restores entries itself, so its reference decode does
    // not share the loader's copy.
    std::vector<uint8_t> archive = file.FileReadBinary(std::string(RUVO_GAME_DIR) + "/" + std::string(kImageArchive));
    ASSERT_GE(archive.size(), static_cast<std::size_t>(kImageArchiveSize));
    for (const ImageEntry& entry : kImageEntries) {
        SCOPED_TRACE(std::string(entry.name));
        // Each entry is restored once in this array just before it is decoded.
        RestoreShiftedEntry(archive, static_cast<std::size_t>(entry.first_byte));
        const auto reference = testing::ReferenceDecode(
            std::span<const uint8_t>(archive).subspan(static_cast<std::size_t>(entry.first_byte),
                                                      static_cast<std::size_t>(entry.Size())));
        ASSERT_TRUE(reference.has_value());
        platform::Surface expected(reference->width, reference->height, reference->pixels);
        if (entry.stretch_to_screen) {
            platform::Surface screen(kScreenWidth, kScreenHeight);
            // Stretched entries are compared at screen size, scaled from the reference's whole
            // picture.
            platform::StretchBlt(screen, 0, 0, kScreenWidth, kScreenHeight, expected, 0, 0, expected.Width(),
                                 expected.Height());
            expected = screen;
        }
        // Making a picture's mask turns its key-coloured pixels black, as the store keeps them.
        if (entry.has_mask) {
            // CreateMaskDC blackens the white pixels of expected, matching how the store keeps a
            // masked picture.
            CreateMaskDC(expected, static_cast<int16_t>(expected.Width()), static_cast<int16_t>(expected.Height()), kWhite);
        }
        const platform::Surface& stored = images.GetImageHDC(std::string(entry.name));
        EXPECT_EQ(stored.Width(), expected.Width());
        EXPECT_EQ(stored.Height(), expected.Height());
        // Every pixel must match, not only the size.
        EXPECT_TRUE(stored.Pixels() == expected.Pixels());
    }
}

TEST_F(BuiltArchivesTest, PicturesDecodedAheadAreTakenOnceAndOnlyForTheArchiveTheyCameFrom) {
    const std::string path = std::string(RUVO_GAME_DIR) + "/" + std::string(kImageArchive);
    const std::vector<uint8_t> archive = file.FileReadBinary(path);
    std::vector<uint8_t> changed = archive;
    // Flipping one bit of the last byte is enough for the decoded-ahead pictures to be refused.
    changed.back() ^= 1;
    EXPECT_FALSE(ArchivePicturesAhead(path).Take(changed).has_value());
    // A path with no file behind it gives nothing either.
    EXPECT_FALSE(ArchivePicturesAhead(path + ".missing").Take(archive).has_value());
    ArchivePicturesAhead ahead(path);
    const auto taken = ahead.Take(archive);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->size(), kImageEntries.size());
    // A second Take gets nothing, because the pictures are handed over only once.
    EXPECT_FALSE(ahead.Take(archive).has_value());

    // The loader given them stores what it stores decoding the archive itself.
    ArchivePicturesAhead for_loader(path);
    clsMngImage from_ahead;
    // The last argument gives the loader pictures decoded ahead; it must store the same pixels as
    // the loader that decodes the archive itself.
    clsLoadData ahead_loader(file, from_ahead, sounds, RUVO_GAME_DIR, &for_loader);
    ASSERT_TRUE(ahead_loader.LoadImage());
    ASSERT_TRUE(loader.LoadImage());
    ASSERT_EQ(from_ahead.Count(), images.Count());
    for (const ImageEntry& entry : kImageEntries) {
        const std::string name(entry.name);
        EXPECT_TRUE(from_ahead.GetImageHDC(name).Pixels() == images.GetImageHDC(name).Pixels()) << name;
    }
}

TEST_F(BuiltArchivesTest, TheTitleDecodedAheadIsTakenOnceAndOnlyForTheBytesItCameFrom) {
    const std::string path = std::string(RUVO_GAME_DIR) + "/" + std::string(kTitlePicture);
    Bytes title = file.FileReadBinary(path);
    Bytes changed = title;
    changed.back() ^= 1;
    EXPECT_FALSE(PictureFileAhead(path).Take(changed).has_value());
    EXPECT_FALSE(PictureFileAhead(path + ".missing").Take(title).has_value());
    PictureFileAhead ahead(path);
    const auto taken = ahead.Take(title);
    // Take gives an optional holding a pointer, and here both must be set.
    ASSERT_TRUE(taken.has_value() && *taken != nullptr);
    EXPECT_FALSE(ahead.Take(title).has_value());
    // 0 and size-1 are the first and last byte, so the whole file is one entry; true restores its
    // shifted bytes first.
    const auto decoded = LoadPictureFromBytes(title, 0, static_cast<int32_t>(title.size()) - 1, true);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE((*taken)->Pixels() == decoded->Pixels());

    // Bytes that decode to no picture are handed over as none; a file the decoder refuses, not at all.
    testing::TempFolder folder;
    for (const std::string& bytes : {std::string(64, 'Z'), std::string("abc")}) {
        testing::WriteFileBytes(folder / "title.yrt", bytes);
        const auto none = PictureFileAhead(folder / "title.yrt").Take(Bytes(bytes.begin(), bytes.end()));
        // Only bytes of at least 8 get a value: 64 'Z's give a value holding nullptr, while 3
        // bytes give no value at all.
        ASSERT_EQ(none.has_value(), bytes.size() >= 8) << bytes;
        if (none) {
            EXPECT_EQ(*none, nullptr);
        }
    }
}

TEST_F(BuiltArchivesTest, EverySoundIsHandedOnWhole) {
    ASSERT_TRUE(loader.LoadSound());
    EXPECT_EQ(sounds.Count(), 8u);
    ASSERT_FALSE(backend.calls.empty());
    // The music is streamed at the same size as in the hand-made test, since both come from the
    // entry table.
    EXPECT_EQ(backend.calls.front(), "ReadOggBytes 1 1477778");
    int32_t id = 0;
    // IDs follow the entry table order, starting at 1.
    for (const SoundEntry& entry : kSoundEntries) EXPECT_EQ(sounds.Item(std::string(entry.name)).SoundID(), ++id);
}

TEST_F(BuiltArchivesTest, TheSoundsPlayThroughTheMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a machine without sound still opens the mixer
    const std::unique_ptr<platform::SoundBackend> mixer = platform::OpenSoundBackend();
    clsMngSound playing(*mixer);
    clsLoadData sound_loader(file, images, playing, RUVO_GAME_DIR);
    ASSERT_TRUE(sound_loader.LoadSound());
    playing.SoundPlay("bgm1");
    playing.SoundPlay("coin");
    // ISPlay needs the real mixer to report one playing instance, so true here means the sound
    // decoded.
    EXPECT_TRUE(playing.ISPlay("bgm1")) << "the music decodes and loops";
    EXPECT_TRUE(playing.ISPlay("coin")) << "the effect decodes";
    playing.BGMStop();
    // After BGMStop the mixer no longer counts the music as playing.
    EXPECT_FALSE(playing.ISPlay("bgm1"));
}

TEST_F(BuiltArchivesTest, TheTitlePictureDecodesAsOneEntry) {
    std::vector<uint8_t> title = file.FileReadBinary(std::string(RUVO_GAME_DIR) + "/" + std::string(kTitlePicture));
    ASSERT_FALSE(title.empty());
    // The title file is decoded as one entry spanning all its bytes.
    const auto picture = LoadPictureFromBytes(title, 0, static_cast<int32_t>(title.size()) - 1, true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 800);
    EXPECT_EQ(picture->Height(), 600);
}

}  // namespace
}  // namespace ruvo
