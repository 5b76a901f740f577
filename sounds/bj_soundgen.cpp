// bj_soundgen: synthesises every sound of the catalogue and writes each as a
// 16-bit mono PCM WAV file.
//
//   bj_soundgen OUT_DIR     write all the files into OUT_DIR, removing any
//                           other .wav file there (a sound renamed or dropped)
//   bj_soundgen --list      print the file names, one a line

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "recipes.h"
#include "runtime/sound_catalogue.h"
#include "wav_io.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bj_soundgen OUT_DIR | --list\n");
        return 2;
    }
    const std::string arg = argv[1];
    if (arg == "--list") {
        for (const bj::SoundInfo& info : bj::kSoundCatalogue) {
            std::printf("%s\n", bj::SoundFile(info.id).c_str());
        }
        return 0;
    }
    std::set<std::string> files;
    for (const bj::SoundInfo& info : bj::kSoundCatalogue) files.insert(bj::SoundFile(info.id));
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(arg, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".wav" && !files.count(name)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    int failures = 0;
    for (const bj::SoundInfo& info : bj::kSoundCatalogue) {
        const std::string path = arg + "/" + bj::SoundFile(info.id);
        if (!bj::sound::WriteWav(path, bj::sound::MakeSound(info.id).samples)) {
            std::fprintf(stderr, "bj_soundgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
