/*
 * Copies a mask's runs into pool memory, once there is a length for each start.
 */
#include "sprites/spanmask.h"

namespace limner {

spanmask::spanmask(memorymanager& pool, std::span<const i32> starts, std::span<const i32> lengths) {
    // Spare lengths are harmless: 3 starts with 5 lengths make 3 rows.
    requireargument(lengths.size() >= starts.size(), "The mask has fewer run lengths than run starts");
    runstarts = copyarray(pool, starts);
    runlengths = copyarray(pool, lengths);
}

}  // namespace limner
