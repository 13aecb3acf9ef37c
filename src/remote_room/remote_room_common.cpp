/*
 * Gives the room's controllers one way to read an answer, reach the sound and movie managers, and
 * change a colour or sprite at once. Nothing is kept here: managers are looked up on each call,
 * and a bad answer ends as a log line and an empty result.
 */
#include "remote_room/remote_room_common.h"

#include "framework/puzzle_answers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/movie_man.h"
#include "shell/sound_manager.h"

namespace deguchi::remote_room {

std::optional<std::string> read_answer(const Controller& reader, const std::string& puzzle,
                                       const std::function<std::string(const std::string&)>& check_form) {
    const PuzzleAnswers answers = read_puzzle_answers(reader.engine().content(), kAnswersSection);
    const std::string where = reader.class_name() + ": " + kAnswersFile + " " + kAnswersSection + "." + puzzle;
    auto it = answers.by_puzzle.find(puzzle);
    // The three reasons are told apart in order: an entry of the wrong type, then a file or
    // section that gave nothing, and otherwise a plain missing entry. problems.front() is reached
    // only when the list has something in it.
    if (it == answers.by_puzzle.end()) {
        // Problems with nothing read at all are the file's or the section's own.
        const bool unreadable = answers.by_puzzle.empty() && answers.malformed.empty() && !answers.problems.empty();
        std::string why = "is missing";
        if (answers.malformed.count(puzzle)) why = "must be a string";
        else if (unreadable) why = "cannot be read (" + answers.problems.front() + ")";
        log::error(where + " " + why + "; that puzzle cannot be solved");
        return std::nullopt;
    }
    if (const std::string problem = check_form(it->second); !problem.empty()) {
        log::error(where + " \"" + it->second + "\" " + problem + "; that puzzle cannot be solved");
        return std::nullopt;
    }
    return it->second;
}

// With no sound manager in the scene the call does nothing, so puzzles still run without sound;
// start_cut_in treats a missing movie manager the same way.
void play_effect(const Controller& caller, const std::string& effect) {
    if (auto* sounds = caller.find_controller<SoundManager>("AudioManager")) sounds->OuterAudioManagerSE(effect);
}

void start_cut_in(const Controller& caller, float start_seconds, float wait_seconds) {
    if (auto* movie = caller.find_controller<MovieMan>("MovieManager"))
        movie->MovieSceneController(start_seconds, wait_seconds);
}

void set_color_now(Controller& owner, Object& object, Color color) {
    // Kills every tween on the object, moves and scales included, not just colour ones.
    owner.tweens().kill_target(object.handle());
    if (ImageComponent* image = object.image()) image->color = color;
    else if (TextComponent* text = object.text()) text->color = color;
}

void set_sprite(Object& object, const std::string& sprite) {
    if (sprite.empty()) return;
    if (ImageComponent* image = object.image()) image->sprite = sprite;
}

}  // namespace deguchi::remote_room
