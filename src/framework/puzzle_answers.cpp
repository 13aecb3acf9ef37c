/*
 * Turns one section of the answers file into a map from puzzle name to answer. A fault in the file
 * or section returns early with an empty map, while a bad entry costs only itself.
 */
#include "framework/puzzle_answers.h"

#include <nlohmann/json.hpp>

#include "platform/content.h"

namespace deguchi {

PuzzleAnswers read_puzzle_answers(const ContentLibrary& content, const std::string& section) {
    PuzzleAnswers out;
    std::string error;
    const std::string text = content.read_data_file(kAnswersFile, &error);
    if (!error.empty()) {
        out.problems.push_back(error);
        return out;
    }
    // With exceptions off, a syntax error yields a discarded value, so it is tested before
    // anything is looked up.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        out.problems.push_back(std::string(kAnswersFile) + ": must be a JSON object of scenes");
        return out;
    }
    auto it = root.find(section);
    if (it == root.end() || !it->is_object()) {
        out.problems.push_back(std::string(kAnswersFile) + ": no object of answers for \"" + section + "\"");
        return out;
    }
    for (auto& [puzzle, value] : it->items()) {
        if (value.is_string()) out.by_puzzle[puzzle] = value.get<std::string>();
        else {
            // Kept separately so that load_answers does not report the same puzzle again as
            // missing.
            out.malformed.insert(puzzle);
            out.problems.push_back(std::string(kAnswersFile) + ": " + section + "." + puzzle +
                                   " must be a string (\"0312\", not 312)");
        }
    }
    return out;
}

}  // namespace deguchi
