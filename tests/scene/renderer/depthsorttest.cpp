/*
 * Adds faces and sprites to a depthsort and checks the order in which they come back, farthest
 * first. Entries are numbered as they are added, so an expected order is simply a list of those
 * numbers. A round opens with begin, which sets the range of depths, goes on with the adding, and
 * ends with bydepth or bypriority. The order by priority is compared with that of a slow, plain
 * version on random input.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "scene/renderer/depthsort.h"
#include "support/random.h"

namespace limner {
namespace {

using testing::ElementsAre;

std::vector<int> indices(std::span<const sortentry> order) {
    std::vector<int> result;
    for (const sortentry entry : order) result.push_back(entry.index);
    return result;
}

struct depthsorttest : testing::Test {
    // Each entry's index is its place in the order of adding.
    void face(float depth, u8 priority = 0) {
        // A refused depth fails here at once. The number is used up either way.
        ASSERT_TRUE(sort.addface({.index = added++, .priority = priority}, depth));
    }
    // Nothing tells whether the sprite will be painted, but it takes a number, so the indices
    // after it count it too.
    void sprite(float depth) { sort.addsprite({.index = added++, .issprite = true}, depth); }

    void begin(float zmin, float zmax) {
        sort.begin(zmin, zmax);
        added = 0;
    }

    depthsort sort{4000};
    u16 added = 0;
};

TEST_F(depthsorttest, buckets_widen_with_the_range) {
    constexpr struct {
        float range, width, end;
    } cases[] = {{0, 1, 2}, {2198, 1, 2200}, {2199, 2, 2202}, {4095, 2, 4098}, {4096, 4, 4104}, {100000, 64, 100096}};
    // The buckets end at (range / width + 2) x width, with the division rounded down: a range of
    // 2199 in steps of 2 gives (1099 + 2) x 2 = 2202.
    for (const auto [range, width, end] : cases) {
        SCOPED_TRACE(range);
        begin(100, 100 + range);
        // The distance from the near end is cut toward zero, so -0.5 still falls into the first
        // bucket, while the whole unit at 99 below is refused. Entries of one bucket keep the
        // order of adding.
        for (const float depth : {-0.5f, width - 0.5f, width, 0.0f}) face(100 + depth);
        EXPECT_THAT(indices(sort.bydepth()), ElementsAre(2, 0, 1, 3));

        begin(100, 100 + range);
        EXPECT_TRUE(sort.addface({}, 100 + end - 0.5f));
        EXPECT_FALSE(sort.addface({}, 100 + end));
        EXPECT_FALSE(sort.addface({}, 99));
    }
}

TEST_F(depthsorttest, sprites_outside_the_model_are_not_painted) {
    begin(100, 200);
    face(150);
    for (const float depth : {99.0f, 100.0f, 150.0f, 201.0f, 202.0f, 2299.0f, 2300.0f, 1e30f}) sprite(depth);
    // A range of 100 has buckets up to 202, so 201 is the last depth painted and 99 is too near.
    EXPECT_THAT(indices(sort.bydepth()), ElementsAre(4, 0, 3, 2));
}

TEST_F(depthsorttest, depths_beyond_the_ints_do_not_wrap_round_into_the_model) {
    begin(0, 100);
    // Cut to 32 bits, 2^32 would become 0 and land in the model.
    for (const float depth : {0x1p32f, -0x1p32f, INFINITY, -INFINITY}) EXPECT_FALSE(sort.addface({}, depth)) << depth;
    EXPECT_TRUE(sort.addface({}, NAN));

    // A far end a unit or two before the near one leaves no buckets, beyond the ints or not; no range at all, one.
    begin(0, -2);
    EXPECT_FALSE(sort.addface({}, 0));
    begin(0, NAN);
    EXPECT_TRUE(sort.addface({}, 1));

    // However long the range, each keeps its place.
    begin(0, 1e10f);
    face(1e9f);
    face(5e9f);
    sprite(3e9f);
    EXPECT_THAT(indices(sort.bydepth()), ElementsAre(1, 2, 0));
}

TEST_F(depthsorttest, crowded_buckets_drop_what_does_not_fit) {
    begin(0, 100);
    for (int i = 0; i < 600; ++i) face(5);
    std::vector<int> kept(64 + 512);
    std::iota(kept.begin(), kept.end(), 0);
    // A bucket holds 64 entries and one overflow list 512 more, so the last 24 of the 600 are
    // dropped. Even for those addface returns true, or the helper would have failed.
    EXPECT_EQ(indices(sort.bydepth()), kept);

    // Unpainted sprites take the first overflow list, so the 32nd bucket of faces finds none left.
    begin(0, 100);
    for (int i = 0; i < 65; ++i) sprite(500);
    // The depths take turns, so bucket 0 is the first to need a list for its 65th face and bucket
    // 31 the last.
    for (int i = 0; i < 32 * 66; ++i) face(static_cast<float>(i % 32));
    std::map<int, int> counts;
    for (const sortentry entry : sort.bydepth()) ++counts[entry.bucket];
    EXPECT_EQ(counts.size(), 32u);
    for (const auto& [bucket, count] : counts) EXPECT_EQ(count, bucket < 31 ? 66 : 64) << bucket;
}

struct item {
    int index, depth, priority;
};

// The order by priority, worked out with a list for each.
std::vector<int> plainpriorityorder(std::vector<item> items) {
    // The sort has to be stable, since entries of equal depth keep the order of adding.
    std::ranges::stable_sort(items, std::greater(), &item::depth);
    std::vector<item> lists[12];
    for (const item& each : items) lists[each.priority].push_back(each);
    // All of priority 10 goes before any of 11, so a far 11 waits until the last 10 is out.
    std::vector<item> woven = lists[10];
    woven.insert(woven.end(), lists[11].begin(), lists[11].end());

    std::vector<int> order;
    auto next = woven.begin();
    const auto weavebeyond = [&](int a, int b) {
        int sum = 0, count = 0;
        for (const item& each : items) {
            if (each.priority == a || each.priority == b) sum += each.depth, ++count;
        }
        // Only what is strictly deeper than the average goes out: depths 10 and 5 average 7, so 8
        // goes and 7 waits. With no faces of the two priorities the average is 0. The place in the
        // list is kept from call to call.
        for (; next != woven.end() && next->depth > (count ? sum / count : 0); ++next) order.push_back(next->index);
    };
    for (int priority = 0; priority < 10; ++priority) {
        if (priority == 0) weavebeyond(1, 2);
        if (priority == 3) weavebeyond(3, 4);
        if (priority == 5) weavebeyond(6, 8);
        for (const item& each : lists[priority]) order.push_back(each.index);
    }
    for (; next != woven.end(); ++next) order.push_back(next->index);
    return order;
}

TEST_F(depthsorttest, priorities_come_first_and_the_last_two_are_woven_in_by_depth) {
    randomsource random(5);
    for (int round = 0; round < 500; ++round) {
        // Short ranges give many equal depths. 2198 is the longest range with buckets one unit
        // wide; beyond it, different depths would share a bucket and the plain order would no
        // longer match.
        const i32 range = random.onein(2) ? random.between(0, 12) : random.between(0, 2198);
        begin(0, static_cast<float>(range));
        std::vector<item> items;
        for (int index = 0, count = random.between(0, 60); index < count; ++index) {
            // A first draw below 10 stands, and 10 to 13 become 10 or 11, which makes the woven
            // priorities more common.
            items.push_back({index, random.between(0, range), std::min(random.between(0, 13), random.between(10, 11))});
            face(static_cast<float>(items.back().depth), items.back().priority);
        }
        ASSERT_EQ(indices(sort.bypriority()), plainpriorityorder(items)) << "round " << round;
    }
}

}  // namespace
}  // namespace limner
