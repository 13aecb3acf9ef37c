// The audio player against SDL's dummy audio device: everything is mixed, nothing
// is heard. Clips are long silent WAVs, so whatever is started is still playing
// when the test looks.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/audio_player.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace {
namespace fs = std::filesystem;

// Writes a 44-byte WAV header followed by one byte per sample, so 30 seconds at 8000 samples a
// second take 240,000 bytes of data. The two lambdas copy integers as they lie in memory, which
// matches the format's byte order on a little-endian machine.
void write_silent_wav(const fs::path& file, int seconds) {
    const std::uint32_t rate = 8000, samples = rate * static_cast<std::uint32_t>(seconds);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of header remain, plus the
    // samples, 240,036 for 30 seconds.
    out.write("RIFF", 4), u32(36 + samples), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);  // PCM, mono, 8-bit
    out.write("data", 4), u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not zero.
    const std::string silence(samples, static_cast<char>(0x80));
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

AudioCommand command(AudioCommand::Kind kind, std::uint64_t source, const std::string& clip = "", float volume = 1,
                     bool loop = false) {
    AudioCommand c;
    c.kind = kind;
    c.source_id = source;
    c.source_name = "source" + std::to_string(source);
    c.clip = clip;
    c.volume = volume;
    c.loop = loop;
    return c;
}

using K = AudioCommand::Kind;

// The sound files are written once for the suite, while each test gets its own player, so volumes
// and playing sources don't carry over. The clip name bgm stands for sounds/bgm.wav under the
// root, and se/Effect_ItemGet for the file in sounds/se.
class AudioPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test runs going at the same time out of each other's folder, which
        // TearDownTestSuite deletes whole.
        root_ = fs::temp_directory_path() / ("deguchi-audio-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sounds" / "se");
        write_silent_wav(root_ / "sounds" / "bgm.wav", 30);
        write_silent_wav(root_ / "sounds" / "se" / "Effect_ItemGet.wav", 30);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        content_ = ContentLibrary({root_});
        player_ = std::make_unique<AudioPlayer>(content_);
        ASSERT_TRUE(player_->has_device()) << "the dummy audio driver should always open";
    }
    void TearDown() override { player_.reset(); }
    void apply(std::vector<AudioCommand> commands, bool scene_changed = false) {
        FrameOutput frame;
        frame.audio = std::move(commands);
        frame.scene_changed = scene_changed;
        player_->apply(frame);
    }

    static inline fs::path root_;
    ContentLibrary content_;
    std::unique_ptr<AudioPlayer> player_;
};

TEST_F(AudioPlayerTest, PlayReplacesWhatTheSourcePlayedAndStopStopsIt) {
    apply({command(K::Play, 1, "bgm", 1, true)});
    EXPECT_TRUE(player_->source_playing(1));
    // Mix_Playing(-1) counts the busy channels of the whole mixer, so a channel left running for a
    // replaced clip would show here.
    EXPECT_EQ(Mix_Playing(-1), 1);

    apply({command(K::Play, 1, "se/Effect_ItemGet")});
    EXPECT_TRUE(player_->source_playing(1));
    EXPECT_EQ(Mix_Playing(-1), 1) << "a source plays one thing at a time";

    apply({command(K::Play, 2, "bgm")});
    EXPECT_EQ(Mix_Playing(-1), 2) << "another source plays alongside";

    apply({command(K::Stop, 1), command(K::Stop, 99)});
    EXPECT_FALSE(player_->source_playing(1));
    EXPECT_TRUE(player_->source_playing(2));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioPlayerTest, VolumeAppliesNowAndToLaterPlays) {
    // The volume arrives before the source has played anything, and the Play command's own volume
    // of 1 must not push it aside.
    apply({command(K::SetVolume, 1, "", 0.3f), command(K::Play, 1, "bgm", 1, true)});
    ASSERT_TRUE(player_->playing_volume(1));
    // SDL_mixer holds volumes as whole numbers up to 128, so 0.3 can come back as 38/128, about
    // 0.297; hence the tolerance.
    EXPECT_NEAR(*player_->playing_volume(1), 0.3f, 0.01f);

    // The title music's fade: steps of the volume while it plays.
    apply({command(K::SetVolume, 1, "", 0.1f)});
    EXPECT_NEAR(*player_->playing_volume(1), 0.1f, 0.01f);
    // SDL_mixer takes a negative volume as a question and changes nothing, so the value has to be
    // clamped to reach silence.
    apply({command(K::SetVolume, 1, "", -0.05f)});
    EXPECT_EQ(*player_->playing_volume(1), 0.0f) << "a fade that steps below zero is silence";
    EXPECT_TRUE(player_->source_playing(1)) << "volume 0 doesn't stop the source";

    apply({command(K::Stop, 1), command(K::SetVolume, 1, "", 0.5f), command(K::Play, 1, "bgm")});
    EXPECT_NEAR(*player_->playing_volume(1), 0.5f, 0.01f);
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndDontDisturbTheSourcesOwnClip) {
    apply({command(K::Play, 5, "bgm", 1, true), command(K::PlayOneShot, 5, "se/Effect_ItemGet"),
           command(K::PlayOneShot, 5, "se/Effect_ItemGet"), command(K::PlayOneShot, 6, "se/Effect_ItemGet")});
    EXPECT_EQ(player_->one_shots_playing(), 3);
    EXPECT_TRUE(player_->source_playing(5));
    apply({command(K::Stop, 5)});
    EXPECT_FALSE(player_->source_playing(5));
    EXPECT_EQ(player_->one_shots_playing(), 3) << "Stop is for the source's own clip";
}

TEST_F(AudioPlayerTest, OneShotsFindAChannelWhenAllAreBusy) {
    std::vector<AudioCommand> burst;
    // SDL_mixer starts with 8 mixing channels, so 40 sounds at once need more to be allocated; a
    // lost sound would lower the count.
    for (int i = 0; i < 40; ++i) burst.push_back(command(K::PlayOneShot, 7, "se/Effect_ItemGet"));
    apply(burst);
    EXPECT_EQ(player_->one_shots_playing(), 40);
}

TEST_F(AudioPlayerTest, ANewSceneSilencesTheOldSourcesButLetsOneShotsFinish) {
    apply({command(K::Play, 1, "bgm", 1, true), command(K::Play, 2, "bgm"), command(K::PlayOneShot, 3, "se/Effect_ItemGet")});
    // The new scene's music starts in the same frame as the change.
    apply({command(K::Play, 10, "bgm", 1, true)}, /*scene_changed=*/true);
    // Source 10 keeps playing only if the scene change is dealt with before the commands of the
    // same frame.
    EXPECT_FALSE(player_->source_playing(1));
    EXPECT_FALSE(player_->source_playing(2));
    EXPECT_TRUE(player_->source_playing(10));
    EXPECT_EQ(player_->one_shots_playing(), 1);
}

TEST_F(AudioPlayerTest, AMissingClipIsReportedOnceAndStaysSilent) {
    log::Capture log;
    apply({command(K::Play, 1, "se/NoSuchClip"), command(K::PlayOneShot, 1, "se/NoSuchClip"),
           command(K::Play, 1, "se/NoSuchClip")});
    EXPECT_FALSE(player_->source_playing(1));
    EXPECT_EQ(Mix_Playing(-1), 0);
    const std::string& text = log.text();
    const auto first = text.find("se/NoSuchClip");
    ASSERT_NE(first, std::string::npos);
    // Searching on from one character past the first hit finds a second mention, whether in
    // another message or the same one.
    EXPECT_EQ(text.find("se/NoSuchClip", first + 1), std::string::npos) << text;
}

TEST_F(AudioPlayerTest, MuteSilencesEverythingWithoutForgettingIt) {
    apply({command(K::Play, 1, "bgm", 1, true)});
    player_->set_muted(true);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(player_->source_playing(1));
    player_->set_muted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

    // Without this reset the new player would be built while the old one still lived, and the old
    // one's destructor would run after the new one had set up the mixer.
    player_.reset();
    AudioOptions muted;
    muted.mute = true;
    player_ = std::make_unique<AudioPlayer>(content_, muted);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

// Doesn't use the fixture, whose SetUp demands a working device. The inner block destroys the
// player before the dummy driver is put back for later tests.
TEST(AudioPlayerWithoutDevice, SaysSoOnceAndAcceptsEverything) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ContentLibrary content;
    log::Capture log;
    {
        AudioPlayer player(content);
        EXPECT_FALSE(player.has_device());
        FrameOutput frame;
        frame.audio = {command(K::Play, 1, "bgm", 1, true), command(K::SetVolume, 1, "", 0.5f),
                       command(K::PlayOneShot, 1, "se/Effect_ItemGet"), command(K::Stop, 1)};
        frame.scene_changed = true;
        player.apply(frame);
        player.apply(frame);
        EXPECT_FALSE(player.source_playing(1));
        EXPECT_EQ(player.one_shots_playing(), 0);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(log.contains("no sound")) << log.text();
    EXPECT_FALSE(log.contains("bgm")) << "no device: no message per clip";
}

}  // namespace
}  // namespace deguchi::desktop
