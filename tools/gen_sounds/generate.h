#pragma once
// Writes the whole catalogue under OUT_DIR/sounds: se/<Name>.wav, bgm/<name>.wav and
// manifest.txt, one line per clip: "<id>\t<seconds>\t<once|loop>".

#include <filesystem>
#include <string>

namespace soundgen {

bool generate_sounds(const std::filesystem::path& out_dir, std::string* error);

}  // namespace soundgen
