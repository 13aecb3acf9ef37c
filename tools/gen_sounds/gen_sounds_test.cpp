// Tests of the sound generator: the WAV encoding, the loop renderer, and the catalogue of
// clips the game's scenes ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "catalogue.h"
#include "generate.h"
#include "instruments.h"
#include "synth.h"
#include "wav.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Joins four bytes, lowest first, as WAV stores its integers. The top byte is widened to unsigned
// before the shift because a value of 0x80 or more moved up 24 bits does not fit a signed int. The
// caller must make sure that at + 3 lies inside the buffer.
std::uint32_t read_u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
// Low byte first, so the bytes 0x44 0xAC give 44100. The result is unsigned; a test that reads
// samples casts it to int16_t to get the sign back.
std::uint16_t read_u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string read_tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// ----- WAV encoding -----------------------------------------------------------------------

TEST(WavEncoding, HeaderDescribesMono16BitPcmAtTheTrackRate) {
    for (int rate : {22050, 44100}) {
        Track track(0.01, rate);
        const auto bytes = encode_wav(track);
        // Fatal on a mismatch, because the reads below index the bytes without a bounds check.
        ASSERT_EQ(bytes.size(), 44u + 2u * track.size()) << rate;
        EXPECT_EQ(read_tag(bytes, 0), "RIFF");
        // The RIFF size leaves out its own field and the tag before it: 441 samples make 926 bytes
        // in all, and 918 is stored here.
        EXPECT_EQ(read_u32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(read_tag(bytes, 8), "WAVE");
        EXPECT_EQ(read_tag(bytes, 12), "fmt ");
        EXPECT_EQ(read_u32(bytes, 16), 16u);
        EXPECT_EQ(read_u16(bytes, 20), 1u);  // PCM
        EXPECT_EQ(read_u16(bytes, 22), 1u);  // mono
        EXPECT_EQ(read_u32(bytes, 24), static_cast<std::uint32_t>(rate));
        // Bytes per second: one channel of two bytes per sample, so 44100 Hz gives 88200.
        EXPECT_EQ(read_u32(bytes, 28), static_cast<std::uint32_t>(rate * 2));
        EXPECT_EQ(read_u16(bytes, 32), 2u);
        EXPECT_EQ(read_u16(bytes, 34), 16u);
        EXPECT_EQ(read_tag(bytes, 36), "data");
        EXPECT_EQ(read_u32(bytes, 40), 2u * track.size());
    }
}

TEST(WavEncoding, SamplesAreScaledAndOvershootIsClampedNotWrapped) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The scale is 32767 in both directions, so -1.0 gives -32767 and not -32768. Two inputs pin
    // down rounding: 0.5 scales to 16383.5 and must give 16384, and 0.00002 scales to about 0.66
    // and must give 1, where truncation would give 0. Without the clamp, 1.7 would scale to about
    // 55704 and wrap to a negative sample.
    const Case cases[] = {{0.0f, 0},       {0.5f, 16384},   {-0.5f, -16384}, {1.0f, 32767},
                          {-1.0f, -32767}, {1.7f, 32767},   {-3.0f, -32767}, {0.00002f, 1}};
    Track track;
    for (const Case& c : cases) track.samples.push_back(c.in);
    const auto bytes = encode_wav(track);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(read_u16(bytes, 44 + 2 * i)), cases[i].out) << "input " << cases[i].in;
}

// ----- toolkit ----------------------------------------------------------------------------

TEST(Normalize, SetsThePeakAndLeavesSilenceAlone) {
    // Peaks near 0.2, below the -3 dB target of about 0.708, so normalize has to raise the level
    // here.
    Track tone_track = render(0.1, 8000, [](double t) { return 0.2 * std::sin(kTwoPi * 440 * t); });
    normalize(tone_track, -3.0);
    EXPECT_NEAR(peak(tone_track), db_to_gain(-3.0), 1e-6);

    // Silence has a peak of zero, so a gain computed as target over peak would be infinite and
    // turn the samples into NaN.
    Track silent(0.1, 8000);
    normalize(silent, -3.0);
    for (float s : silent.samples) ASSERT_EQ(s, 0.0f);
}

// A score whose last note rings over the end of the loop and through a reverb: the case
// where a naive loop would start dry and click at every repeat.
void ringing_score(Track& tr, double offset, double loop_seconds) {
    // Seeded afresh on each call, so every pass draws the same random values. One generator
    // carried across passes would make them differ, and the kept pass could no longer match the
    // reference. Both strikes draw from it, so their order matters too.
    Rng rng(5);
    strike(tr, offset + 0.1, {{440, 0.2, 1.0}}, 1.0, 0.5, rng);
    strike(tr, offset + loop_seconds - 0.05, {{660, 0.2, 1.0}, {1320, 0.1, 0.5}}, 1.0, 0.5, rng);
}

// Renders the score through LoopBuilder, applies the reverb to its whole buffer before finish()
// cuts out the loop, and compares the result with a long plain rendering. Reverb added after
// finish() would start from silence and lose the tail that the previous pass leaves over the
// start.
TEST(LoopBuilder, KeptPassIsTheSteadyStateOfTheRepeatingScore) {
    constexpr int rate = 8000;
    constexpr double seconds = 1.5;
    LoopBuilder loop(seconds, rate);
    loop.each_pass([&](double offset) { ringing_score(loop.buffer(), offset, seconds); });
    reverb(loop.buffer(), 0.4, 0.5, 0.5);
    const Track out = loop.finish();
    // Fatal, since the comparison below reads period() samples from out.
    ASSERT_EQ(out.size(), loop.period());
    EXPECT_EQ(out.rate, rate);

    // The same score repeated four times: its last period is what a listener hears once
    // the loop has been playing a while.
    Track reference(4 * seconds, rate);
    // The passes are mixed into one track at 0, 1.5, 3 and 4.5 seconds, so each late note rings
    // into the pass after it.
    for (int pass = 0; pass < 4; ++pass) ringing_score(reference, pass * seconds, seconds);
    reverb(reference, 0.4, 0.5, 0.5);
    const std::size_t n = loop.period();
    double worst = 0;
    // At 8000 Hz the period is 12000 samples, so the fourth pass starts at sample 36000. By then
    // three earlier passes have fed the reverb.
    for (std::size_t i = 0; i < n; ++i)
        worst = std::max(worst, std::fabs(double(out.samples[i]) - reference.samples[3 * n + i]));
    // Relative to the loudest sample, 60 dB down: close agreement is asked for, not equality.
    EXPECT_LT(worst, 1e-3 * peak(out));
}

TEST(LoopBuilder, LoopFrequencyCompletesWholeCyclesInTheLoop) {
    LoopBuilder loop(8.0, 1000);
    struct Case {
        double wanted, expected;
    };
    // An 8 second loop holds whole cycles at multiples of 0.125 Hz. 50.06 Hz makes 400.48 cycles,
    // rounded to 400, which is 50.0 Hz; 50.07 makes 400.56, rounded to 401, which is 50.125. 0.01
    // Hz would round to no cycles at all, so at least one is kept.
    const Case cases[] = {{50.0, 50.0}, {50.06, 50.0}, {50.07, 50.125}, {0.3, 0.25}, {0.01, 0.125}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(loop.loop_frequency(c.wanted), c.expected) << c.wanted;
}

// ----- the catalogue ----------------------------------------------------------------------

// The names each scene plays its sounds by. A clip missing here is silence in the game.
struct SceneSounds {
    const char* scene;
    std::vector<std::string> ids;
};

const std::vector<SceneSounds>& scene_sounds() {
    // Each id is the path below the sounds folder without the .wav ending, and is matched letter
    // for letter, odd spellings included. An id may stand under several scenes, as
    // se/Effect_Shutter does.
    static const std::vector<SceneSounds> scenes{
        {"Stage1",
         {"se/Effect_sound_FootStepRoom1", "se/Effect_MenuSound", "se/Effect_GoldenDiskSound",
          "se/Effect_GoldenDiskRotates", "se/Effect_GageMoveSound", "se/Effect_ClockCLickSound", "se/Effect_ItemGet",
          "se/Effect_NumPadSound", "se/Effect_KeyOpenSound", "se/Effect_HikidashiOpenSound",
          "se/Effect_FreezerOpenClose", "se/Effect_KeyKachakon", "se/Effect_IronOpenSound", "se/Effect_PartKachakon",
          "se/Effect_DoorNobbOpen", "se/Effect_CapsuleOpen", "se/Effect_BookOpen", "se/Effect_WoodDoorOpen",
          "se/Effect_PutObject", "se/Effect_SmartSoundObj", "se/Effect_QuizOK", "se/Effect_QuizNG",
          "se/Effect_ApplyStart", "se/Effect_ApplyFone", "se/Effect_Water", "se/Effect_DoorOpen", "se/Effect_GameClear",
          "se/Effect_ExitMatrix", "se/Effect_CanOpen", "se/Effect_DoorNobbRock", "se/Effect_DigitalSwipe",
          "se/Effect_PaperCut", "se/Effect_Shutter", "bgm/stage1"}},
        {"Stage2",
         {"se/Effect_FootStep", "se/Effect_Answer_OK", "se/Effect_Answer_NG", "se/Effect_DoorOpen", "se/Effect_ItemGet",
          "se/Effect_ItemSel", "se/Effect_DriverRot", "se/Effect_CanOpen", "se/Effect_AirLock", "se/Effect_SelectClick",
          "se/Effect_Kacha", "se/Effect_Shuin", "se/Effect_Buon", "se/Effect_FoneSound", "se/Effect_DegitalButton",
          "se/Effect_Pushu", "se/Effect_GameClear", "se/Effect_Button", "se/Effect_Shutter", "bgm/stage2"}},
        {"Stage3",
         {"se/Effect_Answer_OK", "se/Effect_Answer_NG", "se/Effect_GameEnd", "se/Effect_ItemGet", "se/Effect_ItemSel",
          "se/Effect_FootPrint_Sand", "se/Effect_Button", "se/Effect_DoorOpen", "se/Effect_CanOpen", "se/Effect_Kacha",
          "se/Effect_Kacha2", "se/Effect_DegitalButton", "se/Effect_Stone", "se/Effect_DriverRot", "se/Effect_Bulb",
          "se/Effect_Battery", "se/Effect_Pipo", "se/Effect_Dosa", "se/Effect_LightUp", "se/Effect_Boat",
          "se/Effect_InWater", "se/Effect_Gun", "se/Effect_Hashigo", "se/Effect_Buon", "se/Effect_Teron",
          "se/Effect_DegitalSwitch", "se/Effect_Goal", "se/Effect_WoodDoor", "se/Effect_Picha", "se/Effect_Shutter", "bgm/stage3",
          "bgm/stage3_amb"}},
        {"RemoteRoom",
         {"se/Robot_FootStep", "se/Sound_BuonStart", "se/Sound_LenzMove", "se/Sound_DegitalButton",
          "se/Sound_DegitalClear", "se/Sound_DegitalAlart", "se/Sound_LightUp", "se/Sound_Factory", "se/Sound_PanelDial",
          "se/Sound_PanelLebber", "se/Sound_Beep", "se/Sound_Reel", "se/Sound_Heart", "se/Effect_Shutter"}},
        {"TitleScene", {"bgm/title", "se/Button"}},
        {"Opening", {"bgm/opening", "se/Birds"}},
    };
    return scenes;
}

// Compares both ways: each id a scene plays needs a recipe, and each recipe must be unique and
// played by some scene. Adding or dropping a sound therefore means changing the catalogue and the
// scene list together.
TEST(Catalogue, HoldsEverySceneSoundOnceAndNothingElse) {
    std::map<std::string, int> count;
    for (const ClipRecipe& r : catalogue()) ++count[r.id];
    std::set<std::string> wanted;
    for (const SceneSounds& scene : scene_sounds())
        for (const std::string& id : scene.ids) {
            wanted.insert(id);
            // Looks up with count() because operator[] would insert the missing id, and the loop
            // below would then report it as a made clip.
            EXPECT_TRUE(count.count(id)) << scene.scene << " plays " << id << " but no recipe makes it";
        }
    for (const auto& [id, n] : count) {
        EXPECT_EQ(n, 1) << id << " is made by more than one recipe";
        EXPECT_TRUE(wanted.count(id)) << id << " is made but no scene plays it";
    }
}

// Every clip, rendered once for the tests below.
class RenderedCatalogue : public ::testing::Test {
protected:
    // Keeps the recipe beside its result so that a test can check the kind or render the clip
    // again.
    struct Clip {
        ClipRecipe recipe;
        Track track;
    };
    // GoogleTest runs this once before the first test of the suite, but builds a new fixture
    // object for each test, so the clips must be static to be shared. Tests should leave them
    // unchanged, or later ones would see the difference.
    static void SetUpTestSuite() {
        clips_ = new std::vector<Clip>;
        for (const ClipRecipe& r : catalogue()) clips_->push_back({r, render_clip(r)});
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static std::vector<Clip>* clips_;
};
std::vector<RenderedCatalogue::Clip>* RenderedCatalogue::clips_ = nullptr;

// Root mean square level, summed in double so that long clips lose little precision. An empty
// track gives 0 instead of dividing by zero.
double rms(const Track& t) {
    double sum = 0;
    for (float s : t.samples) sum += double(s) * s;
    return t.size() ? std::sqrt(sum / t.size()) : 0.0;
}

TEST_F(RenderedCatalogue, ClipsAreAudibleAtTheTargetPeakWithTheirKindsRateAndLength) {
    struct Limits {
        int rate;
        double min_seconds, max_seconds;
    };
    const std::map<ClipKind, Limits> limits{{ClipKind::Effect, {kEffectRate, 0.05, 4.0}},
                                            {ClipKind::Loop, {kMusicRate, 8.0, 40.0}},
                                            {ClipKind::Piece, {kMusicRate, 20.0, 40.0}}};
    for (const Clip& c : *clips_) {
        SCOPED_TRACE(c.recipe.id);
        // at() throws for a kind without an entry, so a new ClipKind needs its limits added above.
        const Limits& l = limits.at(c.recipe.kind);
        EXPECT_EQ(c.track.rate, l.rate);
        EXPECT_GE(c.track.seconds(), l.min_seconds);
        EXPECT_LE(c.track.seconds(), l.max_seconds);
        // Gathered into one flag so that a broken clip gives one failure, not one per sample. The
        // assertion below it ends the whole test, leaving the remaining clips unchecked.
        bool finite = true;
        for (float s : c.track.samples) finite = finite && std::isfinite(s);
        ASSERT_TRUE(finite);
        EXPECT_NEAR(peak(c.track), db_to_gain(kPeakDbfs), 1e-4);
        EXPECT_GT(rms(c.track), 0.01);  // well above silence: -40 dBFS
    }
}

TEST_F(RenderedCatalogue, OneShotsHaveDiedAwayBeforeTheyEnd) {
    // A clip cut short while still sounding ends in an audible chop, end ramp or not.
    for (const Clip& c : *clips_) {
        if (c.recipe.kind == ClipKind::Loop) continue;
        SCOPED_TRACE(c.recipe.id);
        // The last 30 ms. The clip must be at least that long, because size() - tail is unsigned;
        // the shortest length the limits above accept is 50 ms.
        const std::size_t tail = static_cast<std::size_t>(0.03 * c.track.rate);
        double tail_peak = 0;
        for (std::size_t i = c.track.size() - tail; i < c.track.size(); ++i)
            tail_peak = std::max(tail_peak, double(std::fabs(c.track.samples[i])));
        EXPECT_LT(tail_peak, 0.1 * peak(c.track));  // 20 dB down
    }
}

TEST_F(RenderedCatalogue, LoopsJoinWithoutAStep) {
    // Across the seam (last sample, then the first again) the wave must move no more than
    // it does from sample to sample just before and after it.
    for (const Clip& c : *clips_) {
        if (c.recipe.kind != ClipKind::Loop) continue;
        SCOPED_TRACE(c.recipe.id);
        const std::vector<float>& s = c.track.samples;
        // Two milliseconds at each end, 88 samples at 44100 Hz. The loop must be longer than this
        // window, as the code indexes back from the end by window + 1.
        const std::size_t n = s.size(), window = static_cast<std::size_t>(0.002 * c.track.rate);
        double nearby = 0;
        for (std::size_t i = 1; i <= window; ++i) {
            nearby = std::max(nearby, std::fabs(double(s[i]) - s[i - 1]));
            nearby = std::max(nearby, std::fabs(double(s[n - i]) - s[n - i - 1]));
        }
        // Measured against the wave's own movement, since a bright sound takes larger steps than a
        // soft one. If the largest nearby step is 0.02, a jump of up to 0.03 at the seam passes.
        EXPECT_LE(std::fabs(double(s.front()) - s.back()), 1.5 * nearby);
    }
}

TEST_F(RenderedCatalogue, RenderingIsRepeatableWhateverRanBefore) {
    // Rendered again in the reverse order: a recipe that leaned on shared state would now
    // see different leftovers.
    for (auto it = clips_->rbegin(); it != clips_->rend(); ++it) {
        const Track again = render_clip(it->recipe);
        // Exact equality, with no tolerance: generate_sounds renders clips on several threads in
        // no fixed order, and the output must not depend on it.
        EXPECT_TRUE(again.samples == it->track.samples) << it->recipe.id;
    }
}

// ----- writing the files ------------------------------------------------------------------

class GenerateSounds : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test name and process id keep tests that run at the same time out of each other's
        // folders. Leftovers of an earlier run under the same id are removed next.
        dir_ = fs::temp_directory_path() / ("gen_sounds_test_" + test + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // Lets a test plant files in se before generating; bgm is left for generate_sounds to
        // create.
        fs::create_directories(dir_ / "sounds" / "se");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(GenerateSounds, WritesEveryClipAndAManifestAndClearsOnlyStaleClips) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the generator runs.
    std::ofstream(dir_ / "sounds" / "se" / "Effect_Renamed.wav") << "old";
    std::ofstream(dir_ / "sounds" / "se" / "notes.txt") << "kept";

    std::string error;
    ASSERT_TRUE(generate_sounds(dir_, &error)) << error;

    EXPECT_FALSE(fs::exists(dir_ / "sounds" / "se" / "Effect_Renamed.wav"));
    EXPECT_TRUE(fs::exists(dir_ / "sounds" / "se" / "notes.txt"));

    std::ifstream manifest(dir_ / "sounds" / "manifest.txt");
    ASSERT_TRUE(manifest);
    // Clip id to its length and kind, as read back from the manifest.
    std::map<std::string, std::pair<double, std::string>> listed;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string id, kind;
        double seconds = 0;
        ASSERT_TRUE(fields >> id >> seconds >> kind) << line;
        listed[id] = {seconds, kind};
    }
    const std::vector<ClipRecipe> recipes = catalogue();
    // A duplicate id would collapse in the map and make this count fall short, as would a missing
    // line.
    EXPECT_EQ(listed.size(), recipes.size());
    for (const ClipRecipe& r : recipes) {
        SCOPED_TRACE(r.id);
        ASSERT_TRUE(listed.count(r.id));
        // Effects and pieces are both listed as "once".
        EXPECT_EQ(listed[r.id].second, r.kind == ClipKind::Loop ? "loop" : "once");
        const fs::path wav = dir_ / "sounds" / (r.id + ".wav");
        ASSERT_TRUE(fs::exists(wav));
        std::ifstream in(wav, std::ios::binary);
        std::vector<std::uint8_t> header(44);
        in.read(reinterpret_cast<char*>(header.data()), 44);
        // Data bytes over two give samples, and samples over the rate give seconds: 88200 bytes at
        // 44100 Hz make 1.0.
        const double seconds = read_u32(header, 40) / 2.0 / read_u32(header, 24);
        // The manifest rounds to three decimals, an error of up to 0.0005, which the tolerance
        // covers.
        EXPECT_NEAR(listed[r.id].first, seconds, 0.0015);
    }
}

// Passes a regular file as the output folder, so creating sounds/se beneath it fails and
// generate_sounds returns before it renders anything. Just the start of the message is matched,
// because the rest holds a path and the system's own wording.
TEST_F(GenerateSounds, ReportsAnOutputItCannotCreate) {
    std::ofstream(dir_ / "blocker") << "a file where a folder should go";
    std::string error;
    EXPECT_FALSE(generate_sounds(dir_ / "blocker", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
