/*
 * Plays the game's sounds through SDL_mixer, from commands that name a source and a clip. A source
 * remembers its volume and the channel it last started, while channels_ remembers who each channel
 * was started for; a source touches its channel only when the two agree. Clips are loaded at first
 * use and kept until the player is destroyed. If the device does not open, commands still update
 * the sources' volumes but nothing is started.
 */
#include "desktop/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace deguchi::desktop {
namespace {

constexpr int kMaxChannels = 256;

int mixer_volume(float volume) {
    // Volume 0.5 becomes 64 of the mixer's 128 steps, and 0.3 becomes 38 (38.4 rounded).
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioPlayer::AudioPlayer(const ContentLibrary& content, AudioOptions options)
    : content_(content), options_(options), muted_(options.mute) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no sound: SDL audio could not start: ") + SDL_GetError());
        return;
    }
    // The three flags record how far start-up got, so the destructor undoes just those steps.
    audio_subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    mixer_ready_ = true;
    if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, options_.chunk_size) != 0) {
        log::warning(std::string("no sound: the audio device could not be opened: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // channels_ is indexed by mixer channel number, so its size follows the count the mixer
    // reports, not the one asked for.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::clamp(options_.channels, 1, kMaxChannels))));
    Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
}

AudioPlayer::~AudioPlayer() {
    if (open_) {
        // Channels are halted before their clips are freed, and the clips are freed while the
        // device is still open.
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : clips_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (mixer_ready_) Mix_Quit();
    if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::apply(const FrameOutput& frame) {
    if (frame.scene_changed) stop_all_sources();
    for (const AudioCommand& command : frame.audio) apply(command);
}

void AudioPlayer::apply(const AudioCommand& command) {
    // Creates the source at volume 1 if this is its first command, so a SetVolume that comes
    // before any Play is kept for it.
    Source& source = sources_[command.source_id];
    switch (command.kind) {
        case AudioCommand::Kind::Play: {
            if (channel_playing_for(source.channel, command.source_id)) Mix_HaltChannel(source.channel);
            // Cleared before the clip is looked up: a Play whose clip is missing leaves the source
            // silent, with its earlier sound already halted.
            source.channel = -1;
            if (Mix_Chunk* chunk = clip(command.clip, command.source_name)) {
                source.channel = start(chunk, command.loop, source.volume);
                if (source.channel >= 0) channels_[static_cast<std::size_t>(source.channel)] = {command.source_id, false};
            }
            break;
        }
        case AudioCommand::Kind::Stop:
            if (channel_playing_for(source.channel, command.source_id)) Mix_HaltChannel(source.channel);
            source.channel = -1;
            break;
        case AudioCommand::Kind::SetVolume:
            source.volume = std::clamp(command.volume, 0.0f, 1.0f);
            if (channel_playing_for(source.channel, command.source_id))
                Mix_Volume(source.channel, mixer_volume(source.volume));
            break;
        case AudioCommand::Kind::PlayOneShot:
            if (Mix_Chunk* chunk = clip(command.clip, command.source_name)) {
                // The channel is not stored in the source, so a later Stop or SetVolume does not
                // reach this sound. Its volume is fixed here: 0.5 on a source at 0.5 plays at
                // 0.25, mixer step 32.
                const int channel = start(chunk, false, command.volume * source.volume);
                if (channel >= 0) channels_[static_cast<std::size_t>(channel)] = {command.source_id, true};
            }
            break;
    }
}

void AudioPlayer::stop_all_sources() {
    for (auto& [id, source] : sources_) {
        if (channel_playing_for(source.channel, id)) Mix_HaltChannel(source.channel);
        source.channel = -1;
    }
}

bool AudioPlayer::channel_playing_for(int channel, std::uint64_t source_id) const {
    if (!open_ || channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
    const ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    // A source's channel number can be out of date. If source 7 finished on channel 3 and a
    // one-shot then started there, the entry is marked one_shot, and a Stop for source 7 leaves
    // that sound alone.
    return !use.one_shot && use.source_id == source_id && Mix_Playing(channel);
}

int AudioPlayer::start(Mix_Chunk* chunk, bool loop, float volume) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With no channel free the pool doubles, 32 to 64 and so on up to 256, and the sound is tried
    // once more. With all 256 busy it is dropped.
    if (channel < 0 && static_cast<int>(channels_.size()) < kMaxChannels) {
        const int grown = Mix_AllocateChannels(std::min(kMaxChannels, static_cast<int>(channels_.size()) * 2));
        channels_.resize(static_cast<std::size_t>(grown));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        if (!dropped_logged_) log::warning(std::string("a sound was dropped: ") + Mix_GetError());
        dropped_logged_ = true;
        return -1;
    }
    // A channel keeps the volume of the sound it played before, so it is set at every start.
    Mix_Volume(channel, mixer_volume(volume));
    return channel;
}

Mix_Chunk* AudioPlayer::clip(const std::string& id, const std::string& for_source) {
    if (!open_) return nullptr;
    if (auto it = clips_.find(id); it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const auto file = content_.clip_file(id)) {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk)
            log::warning("sound \"" + id + "\" (" + for_source + ") can't be played: " + file->string() + ": " +
                         Mix_GetError());
    } else {
        log::warning("sound \"" + id + "\" (" + for_source + ") is not in the content; it stays silent");
    }
    // A failed load is stored as nullptr too, so the file is not tried again and the warning comes
    // once per clip.
    clips_[id] = chunk;
    return chunk;
}

void AudioPlayer::set_muted(bool muted) {
    muted_ = muted;
    // Only the master volume changes: sounds run on while muted, and playing_volume still gives
    // the channel's own volume.
    if (open_) Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
}

void AudioPlayer::pause() {
    // A paused channel still counts as playing for Mix_Playing, so sources keep their channels
    // over a pause.
    if (open_) Mix_Pause(-1);
}

void AudioPlayer::resume() {
    if (open_) Mix_Resume(-1);
}

bool AudioPlayer::source_playing(std::uint64_t source_id) const {
    auto it = sources_.find(source_id);
    return it != sources_.end() && channel_playing_for(it->second.channel, source_id);
}

float AudioPlayer::source_volume(std::uint64_t source_id) const {
    auto it = sources_.find(source_id);
    return it == sources_.end() ? 1.0f : it->second.volume;
}

std::optional<float> AudioPlayer::playing_volume(std::uint64_t source_id) const {
    auto it = sources_.find(source_id);
    if (it == sources_.end() || !channel_playing_for(it->second.channel, source_id)) return std::nullopt;
    // Passing -1 reads the volume without changing it. The answer is in steps of 1/128, so a
    // source set to 0.3 reads back as about 0.297.
    return static_cast<float>(Mix_Volume(it->second.channel, -1)) / MIX_MAX_VOLUME;
}

int AudioPlayer::one_shots_playing() const {
    int count = 0;
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].one_shot && Mix_Playing(static_cast<int>(c))) ++count;
    return count;
}

}  // namespace deguchi::desktop
