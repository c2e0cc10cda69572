// The addresses of the live native objects of one peered class. A lookup asks it whether a `nativeid` still names
// one of them, which it answers without reading what lies at that address: that may have been freed long ago.
//
// An open-addressed table with linear probing, never more than half full, in which 0 marks a free slot. Asking
// allocates nothing and costs a multiply, a load and a compare or two; adding may allocate, and removing never does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace limner {

class liveset {
public:
    constexpr liveset() = default;
    // Its lookups read the table through `slots`, which a copy or a move would leave pointing at another's.
    liveset(liveset&&) = delete;
    liveset& operator=(liveset&&) = delete;

    // Of an address that is not 0. Nearly always the address is found in its home slot, which is all that is inlined.
    [[gnu::always_inline]] bool contains(std::uintptr_t address) const noexcept {
        const std::size_t slot = home(address);
        if (slots[slot] == address) [[likely]] {
            return true;
        }
        return slots[probe(address, slot)] == address;
    }

    // Of an address that is not 0 and not in the set. Throws std::bad_alloc, leaving the set as it was.
    void insert(std::uintptr_t address);

    // Does nothing for an address that is not in the set.
    void erase(std::uintptr_t address) noexcept;

    std::size_t size() const noexcept { return count; }

private:
    // Fibonacci hashing: the top bits of the product mix every bit of the address, and spread objects that lie a
    // fixed step apart, as an allocator lays them out, over the whole table.
    std::size_t home(std::uintptr_t address) const noexcept {
        constexpr std::uint64_t golden = 0x9e3779b97f4a7c15;
        return static_cast<std::size_t>((static_cast<std::uint64_t>(address) * golden) >> shift);
    }

    // The slot from `slot` on that holds the address, or else the first free one: where it would go.
    std::size_t probe(std::uintptr_t address, std::size_t slot) const noexcept;
    void grow();
    void place(std::uintptr_t address) noexcept;

    // Until the first insert there is no table, and two free slots stand in for it.
    static constexpr std::uintptr_t none[2] = {};
    std::unique_ptr<std::uintptr_t[]> table;
    const std::uintptr_t* slots = none;  // the table's, or `none`
    std::size_t mask = 1;                // the number of slots less one
    int shift = 63;                      // 64 less the bits of a slot's index
    std::size_t count = 0;
};

}  // namespace limner
