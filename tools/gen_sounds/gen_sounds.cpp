// Writes every sound of the game as a WAV file:
//   gen_sounds OUT_DIR  ->  OUT_DIR/sounds/se/<Name>.wav, OUT_DIR/sounds/bgm/<name>.wav
// and OUT_DIR/sounds/manifest.txt listing each clip id with its length in seconds.

#include <iostream>
#include <string>

#include "generate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_sounds OUT_DIR\n";
        return 2;
    }
    std::string error;
    if (!soundgen::generate_sounds(argv[1], &error)) {
        std::cerr << "gen_sounds: " << error << "\n";
        return 1;
    }
    return 0;
}
