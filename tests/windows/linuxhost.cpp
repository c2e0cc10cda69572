// Draws the scene with the Linux library, for the Windows host's pixels to be held against.
//
//   scenehost LIBRARY.so PIXELS
#include <cstdio>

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
    standin::savescene(pixels, argv[2]);
    return java.takeexception() == "nothing" ? 0 : 1;
}
