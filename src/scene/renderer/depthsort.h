// Puts the faces and point sprites of one draw into the order in which they are painted. It is a counting sort over
// buckets of depth that visits only the buckets in use, so its cost follows the number of entries.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "util/types.h"

namespace limner {

struct alignas(8) sortentry {
    u16 index = 0;  // of the face, or of the sprite
    u8 priority = 0;
    bool issprite = false;
    bool nearclipflag = false;  // the face crosses the near plane
    u16 bucket = 0;             // set by the sort
};

class depthsort {
public:
    // No draw may add more than `capacity` entries.
    explicit depthsort(u32 capacity) : entries(capacity), sorted(capacity) {}

    // Forgets the last draw, and lays the buckets over the depths of the next model.
    void begin(float zmin, float zmax);

    // False for a face outside those depths; a sprite outside them is just not painted.
    [[nodiscard]] bool addface(sortentry face, float depth);
    void addsprite(sortentry sprite, float depth);

    // One of these two ends the sort. Far comes before near, and within a bucket the order of adding is kept.
    std::span<const sortentry> bydepth();

    // Priorities 0 to 9 come one after the other, whatever their depth; 10 and 11 are woven in among them by depth.
    std::span<const sortentry> bypriority();

private:
    static constexpr u32 maxbuckets = 2200;
    static constexpr u32 bucketsperword = 32;

    void insert(sortentry entry, u32 bucket);
    void eachbucketinuse(auto visit) const;

    float nearest = 0;
    u32 bucketshift = 0;
    u32 bucketcount = 0;
    u32 overflowcount = 0;
    u32 entrycount = 0;
    std::vector<sortentry> entries, sorted;

    // A bucket is in use when its count is not 0; `bydepth` turns those counts into places in `sorted`.
    std::array<u32, maxbuckets> bucketcounts{};
    std::array<u32, maxbuckets / bucketsperword + 1> bucketsinuse{};
    u32 wordsinuse = 0;  // all bits lie in this many words
};

}  // namespace limner
