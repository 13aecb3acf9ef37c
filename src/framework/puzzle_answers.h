#pragma once
// Puzzle answers are content: the data file answers.json holds them per scene and
// puzzle name, {"Stage1": {"Desk_Left_Hikidashi_4Lock": "0312", ...}}. They are always
// strings, so an answer with a leading 0 keeps it.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace deguchi {

class ContentLibrary;

inline constexpr const char* kAnswersFile = "answers.json";

struct PuzzleAnswers {
    std::map<std::string, std::string> by_puzzle;
    // What was wrong with the file or the section, one line each.
    std::vector<std::string> problems;
    // Puzzles whose entry is there but is not a string (already among the problems).
    std::set<std::string> malformed;
};

// The answers of one section (a scene's name). A missing file, bad JSON, a missing
// section or a value that is not a string is a problem, never an exception.
PuzzleAnswers read_puzzle_answers(const ContentLibrary& content, const std::string& section);

}  // namespace deguchi
