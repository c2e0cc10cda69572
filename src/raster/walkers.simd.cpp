// The span that every fill shares, and the walker that drives it.
#include "raster/walkers.h"

#include <type_traits>

#include "raster/edges.h"
#include "raster/stages.h"

namespace limner::LIMNER_ISA {

// Both sampling and shading are long chains of dependent steps. So that the processor can overlap them, each vector is
// shaded only after the planes have moved on to the next: the last of a row waits for the next row, or for `finish`.
template <auto source, auto... later>
class span : step<source>, step<later>... {
public:
    using needs = typename step<source>::needs;

    span(const trianglestate& state, const outline& shape)
        : step<source>(state), step<later>(state)..., varying(state, shape) {}

    void nextrow(bool lower) { varying.nextrow(lower); }

    void fill(const spanrow& row) {
        varying.startrow(row);
        finish();
        i32 done = 0;
        while (row.count - done > lanecount) {
            u32* const to = row.pixels + done;
            const fragment whole = sample(lanecount);
            done += lanecount;
            varying.advance(done, row.count - done);
            store(to, shaded(whole, load(to)));
        }
        tail = {sample(row.count - done), row.pixels + done, row.count - done};
    }

    void finish() const {
        if (tail.count > 0) storefirst(tail.to, shaded(tail.sampled, loadfirst(tail.to, tail.count)), tail.count);
    }

private:
    fragment sample(i32 count) const {
        fragment f{};
        varying.sample(f, count);
        return f;
    }

    // Where no stage looks at the target, the compiler drops its load.
    pixels shaded(fragment f, pixels target) const {
        f.target = target;
        step<source>::apply(f);
        (step<later>::apply(f), ...);
        return (packpairs(f.value) & ~f.holes) | (target & f.holes);
    }

    needs varying;

    struct {
        fragment sampled;
        u32* to;
        i32 count;
    } tail{};
};

template <auto... stages>
[[gnu::flatten]] void walk(const trianglestate& state) {
    constexpr bool weighted = std::is_base_of_v<weightplane, typename span<stages...>::needs>;
    outline shape;
    if (!shape.setup(state, weighted ? ordering::rounded : ordering::exact)) return;
    if (weighted && !weightplane::solvable(state)) return;
    span<stages...> rows(state, shape);
    walkrows(shape, rows);
    rows.finish();
}

}  // namespace limner::LIMNER_ISA
