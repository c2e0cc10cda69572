#include "scene/renderer/depthsort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "scene/model/model.h"
#include "util/arithmetic.h"

namespace limner {
namespace {

// A bucket has room for 64 entries. The first 32 of a draw that need more get an overflow list; the rest is dropped.
constexpr u32 bucketslots = 64;
constexpr u32 overflowlists = 32;
constexpr u32 overflowslots = 512;

// A long range of depths is cut down to this many bits.
constexpr u32 bucketbits = 11;

constexpr u8 firstwovenpriority = 10;

// The woven entries that lie beyond the mean depth of two priorities are painted just `before` a third.
constexpr struct { u8 before, first, second; } weavepoints[] = {{0, 1, 2}, {3, 3, 4}, {5, 6, 8}};

// Toward zero, modulo 2^32, so that a depth just nearer than the model lies past the far end. One that is beyond the
// ints, on either side, is kept to the last unit rather than wrapping round into the buckets in use: past the far end
// of any model less than 2^32 units deep. Not a number counts as 0.
u32 wholeunits(float depth) {
    if (depth >= -0x1p31f && depth < 0x1p32f) return static_cast<u32>(static_cast<i64>(depth));
    return std::isnan(depth) ? 0 : std::numeric_limits<u32>::max();
}

}  // namespace

// From far to near.
void depthsort::eachbucketinuse(auto visit) const {
    for (u32 word = wordsinuse; word-- > 0;) {
        for (u32 bits = bucketsinuse[word]; bits != 0; bits &= bits - 1) {
            visit(word * bucketsperword + (bucketsperword - 1 - std::countr_zero(bits)));
        }
    }
}

void depthsort::begin(float zmin, float zmax) {
    eachbucketinuse([&](u32 bucket) { bucketcounts[bucket] = 0; });
    std::fill_n(bucketsinuse.begin(), wordsinuse, 0);
    wordsinuse = overflowcount = entrycount = 0;

    const u32 range = wholeunits(zmax - zmin);
    nearest = zmin;
    // For the last two ranges, those of a model whose far end lies just before its near one, `range + 2` wraps round
    // to a table of no buckets, as it always has. A range of 2^32 units or more is cut down as any long one is.
    bucketshift = range + 2 <= maxbuckets && !(zmax - zmin >= 0x1p32f) ? 0 : std::bit_width(range) - bucketbits;
    bucketcount = (range >> bucketshift) + 2;
}

bool depthsort::addface(sortentry face, float depth) {
    const u32 bucket = wholeunits(depth - nearest) >> bucketshift;
    if (bucket >= bucketcount) return false;
    insert(face, bucket);
    return true;
}

// A sprite beyond the model is never painted, but it may still use up an overflow list. One a unit or more nearer than
// the model is left out.
void depthsort::addsprite(sortentry sprite, float depth) {
    const float units = depth - nearest;
    if (!(units > -1)) return;
    const u32 bucket = wholeunits(units) >> bucketshift;
    if (bucket < maxbuckets) insert(sprite, bucket);
}

void depthsort::insert(sortentry entry, u32 bucket) {
    u32& count = bucketcounts[bucket];
    if (count == bucketslots + overflowslots) return;
    if (count == bucketslots) {
        if (overflowcount == overflowlists) return;
        ++overflowcount;
    }
    ++count;

    // The lowest bit of a word is its farthest bucket.
    const u32 word = bucket / bucketsperword;
    bucketsinuse[word] |= 1u << (bucketsperword - 1 - bucket % bucketsperword);
    wordsinuse = std::max(wordsinuse, word + 1);

    entry.bucket = bucket;
    entries[entrycount++] = entry;
}

std::span<const sortentry> depthsort::bydepth() {
    u32 place = 0, beyondmodel = 0;
    eachbucketinuse([&](u32 bucket) {
        place += std::exchange(bucketcounts[bucket], place);
        if (bucket >= bucketcount) beyondmodel = place;
    });
    for (const sortentry entry : std::span(entries).first(entrycount)) sorted[bucketcounts[entry.bucket]++] = entry;
    return std::span(sorted).first(entrycount).subspan(beyondmodel);
}

std::span<const sortentry> depthsort::bypriority() {
    const std::span<const sortentry> fartonear = bydepth();
    std::array<u32, prioritycount> lengths{}, depthsums{};
    for (const sortentry entry : fartonear) {
        ++lengths[entry.priority];
        depthsums[entry.priority] += entry.bucket;
    }

    // The lists of the priorities lie end to end in `entries`, each from far to near.
    std::array<sortentry*, prioritycount + 1> lists{entries.data()};
    for (u8 priority = 0; priority < prioritycount; ++priority) {
        lists[priority + 1] = lists[priority] + lengths[priority];
    }
    auto ends = lists;
    for (const sortentry entry : fartonear) *ends[entry.priority]++ = entry;

    sortentry* out = sorted.data();
    sortentry* plain = lists[0];
    sortentry* woven = lists[firstwovenpriority];
    for (const auto [before, first, second] : weavepoints) {
        out = std::copy(std::exchange(plain, lists[before]), lists[before], out);
        const u32 count = lengths[first] + lengths[second];
        const u32 average = count == 0 ? 0 : (depthsums[first] + depthsums[second]) / count;
        while (woven != lists[prioritycount] && woven->bucket > average) *out++ = *woven++;
    }
    out = std::copy(plain, lists[firstwovenpriority], out);
    return {sorted.data(), std::copy(woven, lists[prioritycount], out)};
}

}  // namespace limner
