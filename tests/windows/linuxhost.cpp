// Draws the scene with the Linux library, for the Windows host's pixels to be held against.
//
//   scenehost LIBRARY.so PIXELS
#include <cstdio>
#include <fstream>

#include "scene.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenehost LIBRARY.so PIXELS\n");
        return 2;
    }
    standin::vm java;
    standin::library natives(argv[1], java.env());
    const standin::scene made = standin::beginscene(natives, java);
    standin::drawscene(natives, java, made);
    const std::vector<std::uint32_t> pixels = standin::readscene(natives, made);
    standin::endscene(natives, made);
    std::ofstream(argv[2], std::ios::binary)
        .write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
    std::printf("scene %016llx\n", static_cast<unsigned long long>(standin::checksum(pixels)));
    return java.takeexception() == "nothing" ? 0 : 1;
}
