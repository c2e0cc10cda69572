#include "bridge/liveset.h"

#include <utility>

namespace limner {

namespace {
// Room for the few objects of a class that most programs make, with few of them away from home.
constexpr int firstbits = 6;
}  // namespace

std::size_t liveset::probe(std::uintptr_t address, std::size_t slot) const noexcept {
    while (slots[slot] != address && slots[slot] != 0) slot = (slot + 1) & mask;
    return slot;
}

void liveset::insert(std::uintptr_t address) {
    if (!table || 2 * (count + 1) > mask + 1) grow();
    place(address);
    ++count;
}

// Shifts back whatever would no longer be found past the freed slot, so that no slot is ever marked as deleted.
void liveset::erase(std::uintptr_t address) noexcept {
    std::size_t hole = probe(address, home(address));
    if (slots[hole] != address) return;
    for (std::size_t next = (hole + 1) & mask; table[next] != 0; next = (next + 1) & mask) {
        // The entry may fill the hole unless its home lies cyclically after the hole, up to the entry itself.
        if (((next - home(table[next])) & mask) >= ((next - hole) & mask)) {
            table[hole] = table[next];
            hole = next;
        }
    }
    table[hole] = 0;
    --count;
}

void liveset::grow() {
    const int bits = table ? 64 - shift + 1 : firstbits;
    const std::size_t capacity = std::size_t{1} << bits;
    std::unique_ptr<std::uintptr_t[]> old = std::exchange(table, std::make_unique<std::uintptr_t[]>(capacity));
    const std::size_t oldcapacity = old ? mask + 1 : 0;
    slots = table.get();
    mask = capacity - 1;
    shift = 64 - bits;
    for (std::size_t slot = 0; slot < oldcapacity; ++slot) {
        if (old[slot] != 0) place(old[slot]);
    }
}

// Of an address that is not in the table, so that the probe ends at a free slot.
void liveset::place(std::uintptr_t address) noexcept { table[probe(address, home(address))] = address; }

}  // namespace limner
