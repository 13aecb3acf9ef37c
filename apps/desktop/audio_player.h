#pragma once
// Carries out a frame's audio commands with SDL_mixer. Each audio source of the
// game owns at most one mixer channel for what it plays (Play replaces, Stop
// stops, SetVolume changes it now and for later plays); one-shots go on any free
// channel on top and may overlap. With no audio device everything is accepted
// and nothing sounds.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/content.h"
#include "platform/frame_output.h"

struct Mix_Chunk;

namespace deguchi::desktop {

struct AudioOptions {
    bool mute = false;
    int frequency = 44100;
    int chunk_size = 1024;   // samples per mixing period: latency vs. risk of crackle
    int channels = 32;       // grows when a one-shot finds none free
};

class AudioPlayer {
public:
    // Opens the audio device; failing that, logs once and stays silent. `content`
    // must outlive the player.
    explicit AudioPlayer(const ContentLibrary& content, AudioOptions options = {});
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool has_device() const { return open_; }

    // A new scene first silences every source of the old one (one-shots already
    // playing finish), then the frame's commands are carried out in order.
    void apply(const FrameOutput& frame);
    void apply(const AudioCommand& command);
    void stop_all_sources();

    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // While the application is in the background.
    void pause();
    void resume();

    // What is sounding, for tests and the harness.
    bool source_playing(std::uint64_t source_id) const;
    float source_volume(std::uint64_t source_id) const;  // 1 for a source never set
    // The volume its channel plays at now; nullopt when it plays nothing.
    std::optional<float> playing_volume(std::uint64_t source_id) const;
    int one_shots_playing() const;

private:
    struct Source {
        float volume = 1.0f;
        int channel = -1;
    };
    // Who a channel was last started for; a finished channel can be reused by anyone.
    struct ChannelUse {
        std::uint64_t source_id = 0;
        bool one_shot = false;
    };

    Mix_Chunk* clip(const std::string& id, const std::string& for_source);
    int start(Mix_Chunk* chunk, bool loop, float volume);
    bool channel_playing_for(int channel, std::uint64_t source_id) const;

    const ContentLibrary& content_;
    AudioOptions options_;
    bool open_ = false;
    bool audio_subsystem_ = false;
    bool mixer_ready_ = false;
    bool muted_ = false;
    bool dropped_logged_ = false;
    std::unordered_map<std::uint64_t, Source> sources_;
    std::vector<ChannelUse> channels_;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // nullptr: missing or unreadable (logged)
};

}  // namespace deguchi::desktop
