/*
 * Serves a DLL's allocations from one stretch of memory above 2 GB. `allocatehigh` first claims
 * the stretch, then walks the DLL's import table and points the allocator's entries for msvcrt.dll
 * at the functions here. These all go through `take`, which moves `next` towards `end` and never
 * back. The DLL's code stays as it is, since it calls the C library through those entries.
 */
#include "highmemory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace standin {

namespace {

// The lowest address that is negative as a signed 32-bit int.
constexpr std::uintptr_t high = 0x80000000u;
constexpr std::size_t room = 128 << 20;
char* next = nullptr;
char* end = nullptr;

// Each block is preceded by its size.
void* take(std::size_t size, std::size_t alignment) {
    alignment = std::max<std::size_t>(alignment, 16);
    // Leaves space for the size, then rounds up, which needs an alignment that is a power of two.
    // With 4-byte sizes and alignment 16, a `next` of 0x80000005 gives 0x80000010, and the size
    // goes to 0x8000000c.
    const auto start =
        (reinterpret_cast<std::uintptr_t>(next) + sizeof(std::size_t) + alignment - 1) & ~(alignment - 1);
    if (start + size > reinterpret_cast<std::uintptr_t>(end)) return nullptr;
    reinterpret_cast<std::size_t*>(start)[-1] = size;
    next = reinterpret_cast<char*>(start + size);
    return reinterpret_cast<void*>(start);
}

void* __cdecl allocate(std::size_t size) { return take(size, 16); }
void* __cdecl allocatezeroed(std::size_t count, std::size_t size) {
    // Dividing tells whether the product would overflow without computing it.
    if (size && count > SIZE_MAX / size) return nullptr;
    void* block = take(count * size, 16);
    if (block) std::memset(block, 0, count * size);
    return block;
}
void __cdecl release(void*) {}
void* __cdecl reallocate(void* block, std::size_t size) {
    if (!size) return nullptr;
    void* moved = take(size, 16);
    // The old size, kept just before the block, limits the copy when the block grows; the new one
    // limits it when it shrinks.
    if (moved && block) std::memcpy(moved, block, std::min(size, static_cast<std::size_t*>(block)[-1]));
    return moved;
}
void* __cdecl allocatealigned(std::size_t size, std::size_t alignment) { return take(size, alignment); }

struct replacement {
    const char* name;
    void* function;
};

const replacement replacements[] = {
    {"malloc", reinterpret_cast<void*>(&allocate)},
    {"calloc", reinterpret_cast<void*>(&allocatezeroed)},
    {"realloc", reinterpret_cast<void*>(&reallocate)},
    {"free", reinterpret_cast<void*>(&release)},
    {"_aligned_malloc", reinterpret_cast<void*>(&allocatealigned)},
    {"_aligned_free", reinterpret_cast<void*>(&release)},
};

}  // namespace

bool allocatehigh(HMODULE dll) {
    // Tries every 16 MB until Windows grants the room, as a DLL or another allocation may already
    // occupy an address.
    for (std::uintptr_t at = high; !next && at < 0xf0000000u; at += 16 << 20) {
        next = static_cast<char*>(
            VirtualAlloc(reinterpret_cast<void*>(at), room, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    }
    if (!next) return false;
    end = next + room;

    auto* base = reinterpret_cast<char*>(dll);
    const auto& headers =
        *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int replaced = 0;
    for (auto* from = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); from->Name; ++from) {
        if (_stricmp(base + from->Name, "msvcrt.dll") != 0) continue;
        // The loader has overwritten the slots with addresses, so the names come from the parallel
        // table, walked in step.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            for (const replacement& r : replacements) {
                if (std::strcmp(name, r.name) != 0) continue;
                DWORD protection;
                // The import table may be read-only, so it is opened for the write and then given
                // its former protection. The second call reuses the variable because
                // VirtualProtect fails without a place for the old value.
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
                slots->u1.Function = reinterpret_cast<std::uintptr_t>(r.function);
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
                ++replaced;
            }
        }
    }
    // True only if the number of slots replaced equals the number of entries in the table; a DLL
    // that lacks one of these imports gives false, though its other slots are already changed.
    return replaced == static_cast<int>(std::size(replacements));
}

}  // namespace standin
