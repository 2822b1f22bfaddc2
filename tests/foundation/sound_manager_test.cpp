/*
 * Tests clsMngSound against a back end that records its calls. Sounds get IDs from 1 in the order
 * they are added. Music (type 1) is handed over as a stream and effects (type 2) as whole files.
 * Music restarts and loops at the music volume, while effects play once at the effect volume.
 * Volume 0 or a forced mute keeps playback from starting. The fixture registers eight sounds and
 * then clears the recorded calls.
 */
#include "foundation/sound_manager.h"

#include <gtest/gtest.h>

#include "foundation/recording_sound_backend.h"

namespace ruvo {
namespace {

using Calls = std::vector<std::string>;

// The sound manager as start-up leaves it: the eight sounds registered in archive order.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<uint8_t> music(100, 1);
        const std::vector<uint8_t> effect(10, 2);
        // Type 1 with first byte 0 and last byte 99 makes all 100 bytes the music stream; effects
        // pass 0, 0 and are handed over whole.
        ASSERT_TRUE(sounds.AddSound("bgm1", music, 1, 0, 99));
        for (const char* name : {"click", "coin", "mousemove", "lvup", "scroll", "sort", "damage"}) {
            ASSERT_TRUE(sounds.AddSound(name, effect, 2, 0, 0));
        }
        // The registration calls are dropped so each test compares only the calls it triggers.
        backend.calls.clear();
    }

    testing::RecordingSoundBackend backend;
    clsMngSound sounds{backend};
};

TEST_F(SoundManagerTest, RegistersUnderIdsOneToEightInOrder) {
    int32_t expected_id = 0;
    for (const char* name : {"bgm1", "click", "coin", "mousemove", "lvup", "scroll", "sort", "damage"}) {
        EXPECT_EQ(sounds.Item(name).SoundID(), ++expected_id) << name;
    }
    EXPECT_EQ(sounds.Item("bgm1").SoundType(), 1);
    EXPECT_EQ(sounds.Item("click").SoundType(), 2);
}

TEST(SoundManager, HandsTheMusicStreamOverFromItsOwnCopy) {
    testing::RecordingSoundBackend backend;
    clsMngSound sounds(backend);
    std::vector<uint8_t> bytes(50);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    // Bytes 10 to 29 inclusive give a 20-byte stream, while the stored Sound keeps all 50 bytes.
    ASSERT_TRUE(sounds.AddSound("bgm1", bytes, 1, 10, 29));
    ASSERT_TRUE(sounds.AddSound("click", bytes, 2, 0, 0));
    EXPECT_EQ(backend.calls, (Calls{"ReadOggBytes 1 20", "ReadBytes 2 50"}));
    const std::span<const uint8_t> stream = backend.streams.at(1);
    // Zeroing the caller's vector after the hand-over shows that the stream points into the
    // manager's own copy.
    bytes.assign(bytes.size(), 0);  // the caller's array may go away
    EXPECT_EQ(stream.front(), 10);
    EXPECT_EQ(stream.back(), 29);
    EXPECT_EQ(sounds.Item("bgm1").Sound().size(), 50u);
}

TEST_F(SoundManagerTest, RefusesASecondSoundOfTheSameName) {
    // Names are compared case-insensitively, so CLICK repeats click; the refused add makes no
    // back-end call and takes no ID, so the next sound gets 9.
    EXPECT_FALSE(sounds.AddSound("CLICK", std::vector<uint8_t>(3), 2, 0, 0));
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_EQ(sounds.Count(), 8u);
    ASSERT_TRUE(sounds.AddSound("extra", std::vector<uint8_t>(3), 2, 0, 0));
    EXPECT_EQ(sounds.Item("extra").SoundID(), 9);
}

TEST_F(SoundManagerTest, MusicStopsThePlayingMusicSetsItsVolumeAndLoops) {
    sounds.SoundPlay("bgm1");
    // The default music volume is 50, and it is set before Loop.
    EXPECT_EQ(backend.calls, (Calls{"SetVolume 1 50", "Loop 1"}));
    EXPECT_EQ(sounds.GetBGMName(), "bgm1");
    backend.calls.clear();
    sounds.SoundPlay("BGM1");  // the music already playing restarts
    // Playing the current music again stops it first.
    EXPECT_EQ(backend.calls, (Calls{"Stop 1", "SetVolume 1 50", "Loop 1"}));
}

TEST_F(SoundManagerTest, MusicVolumeZeroStartsNothingAndKeepsTheMusicPlaying) {
    sounds.SoundPlay("bgm1");
    sounds.BGMVolume(0);
    backend.calls.clear();
    sounds.SoundPlay("bgm1");
    EXPECT_TRUE(backend.calls.empty());
    // A count of 1 shows the earlier loop was not stopped.
    EXPECT_EQ(backend.NumPlaying(1), 1);
    EXPECT_EQ(sounds.GetBGMName(), "bgm1");
}

TEST_F(SoundManagerTest, SettingTheMusicVolumeReachesEveryMusicPlayingOrNot) {
    ASSERT_TRUE(sounds.AddSound("bgm2", std::vector<uint8_t>(20), 1, 0, 19));
    backend.calls.clear();
    sounds.BGMVolume(30);
    // Both music sounds, 1 and the new 9, get the volume, although 9 never played.
    EXPECT_EQ(backend.calls, (Calls{"SetVolume 1 30", "SetVolume 9 30"}));
    sounds.SEVolume(70);
    EXPECT_EQ(backend.calls.size(), 2u) << "the effect volume is only stored";
    EXPECT_EQ(sounds.SEVolume(), 70);
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheEffectVolumeUnlessSilenced) {
    sounds.SoundPlay("coin");
    sounds.SEVolume(0);
    sounds.SoundPlay("coin");
    sounds.SoundPlay("");
    sounds.SoundPlay("no such sound");
    // Only the first play reaches the back end; after SEVolume(0), plays of coin, an empty name
    // and an unknown name are all skipped without error. coin has ID 3.
    EXPECT_EQ(backend.calls, (Calls{"PlayEx 3 50"}));
}

TEST_F(SoundManagerTest, ControlSoundKindsPlayTheirSounds) {
    struct Case {
        int32_t kind;
        Calls calls;
    };
    // Kinds 0, 1, 2 and 4 play click, mousemove, scroll and sort (IDs 2, 4, 6 and 7); kinds 3, 5
    // and -1 play nothing.
    const Case cases[] = {{0, {"PlayEx 2 50"}}, {1, {"PlayEx 4 50"}}, {2, {"PlayEx 6 50"}},
                          {3, {}},              {4, {"PlayEx 7 50"}}, {5, {}},
                          {-1, {}}};
    for (const Case& c : cases) {
        backend.calls.clear();
        sounds.GControlPlay(c.kind);
        EXPECT_EQ(backend.calls, c.calls) << "kind " << c.kind;
    }
    // A forced mute silences control sounds as well.
    sounds.SetForceMute(true);
    backend.calls.clear();
    sounds.GControlPlay(0);
    EXPECT_TRUE(backend.calls.empty());
}

TEST_F(SoundManagerTest, BGMStopStopsOnlyPlayingMusic) {
    sounds.BGMStop();
    EXPECT_TRUE(backend.calls.empty());

    sounds.SoundPlay("bgm1");
    // BGMStop asks NumPlaying first, so music that ended by itself is not stopped and its name is
    // kept.
    backend.playing[1] = 0;  // the music ended by itself
    backend.calls.clear();
    sounds.BGMStop();
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_EQ(sounds.GetBGMName(), "bgm1") << "nothing was stopped, so the name stays";

    backend.playing[1] = 1;
    sounds.BGMStop();
    EXPECT_EQ(backend.calls, (Calls{"Stop 1"}));
    EXPECT_EQ(sounds.GetBGMName(), "");
}

TEST_F(SoundManagerTest, ISPlayAsksTheBackEndAndRefusesUnknownNames) {
    EXPECT_FALSE(sounds.ISPlay("bgm1"));
    sounds.SoundPlay("bgm1");
    EXPECT_TRUE(sounds.ISPlay("bgm1"));
    // ISPlay is true only for a count of exactly one.
    backend.playing[1] = 2;  // only exactly one instance counts as playing
    EXPECT_FALSE(sounds.ISPlay("bgm1"));
    EXPECT_THROW(sounds.ISPlay("nothing"), KeyNotFound);
}

TEST(SoundManager, RefusesAMusicStreamOutsideItsBytes) {
    testing::RecordingSoundBackend backend;
    clsMngSound sounds(backend);
    // A last byte of 10 lies past the 10-byte array, whose indices run 0 to 9, so AddSound throws
    // before registering or calling the back end.
    EXPECT_THROW(sounds.AddSound("bgm1", std::vector<uint8_t>(10), 1, 0, 10), GameError);
    EXPECT_EQ(sounds.Count(), 0u);
    EXPECT_TRUE(backend.calls.empty());
}

}  // namespace
}  // namespace ruvo
