// sfx: renders a sound effect's source to a 44100 Hz 16-bit WAV file.
//
//   sfx SOURCE.sfx OUT.wav
//
// Exits 0 when the file is written; on a fault prints FILE:LINE: what, and
// exits 1. The source's words are in docs/sfx.md.

#include <cstdio>
#include <fstream>

#include "synth.h"

int main(int argc, char** argv)
{
    using namespace bramble::sfx;
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfx SOURCE.sfx OUT.wav\n");
        return 1;
    }
    std::string bytes;
    try {
        bytes = Wav(Render(ReadFile(argv[1])));
    } catch (const Fault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s:1: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
