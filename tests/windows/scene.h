// A scene that uses most of the library: 2D primitives, sprites, text, a textured model on lit ground. The Windows
// host and the Linux one draw it with the same calls, and must get the same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "library.h"
#include "standin.h"

namespace standin {

constexpr jint scenewidth = 160, sceneheight = 120;

// The objects that stay alive while the scene is drawn, and are destroyed after.
struct scene {
    jobject context, pool, target;
};

scene beginscene(library& natives, vm& java);
void drawscene(library& natives, vm& java, const scene& made);
std::vector<std::uint32_t> readscene(library& natives, const scene& made);
void endscene(library& natives, const scene& made);

// Writes the pixels to a file, and prints a hash of them, alpha included, that tells runs apart at a glance.
void savescene(const std::vector<std::uint32_t>& pixels, const char* path);

}  // namespace standin
