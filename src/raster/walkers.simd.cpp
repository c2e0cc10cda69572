// The span that every fill shares, and the walker that drives it.
#include "raster/walkers.h"

#include <type_traits>

#include "raster/edges.h"
#include "raster/stages.h"

namespace limner::LIMNER_ISA {

template <auto source, auto... later>
class span : step<source>, step<later>... {
public:
    using needs = typename step<source>::needs;

    span(const trianglestate& state, const outline& shape)
        : step<source>(state), step<later>(state)..., varying(state, shape) {}

    void nextrow(bool lower) { varying.nextrow(lower); }

    void fill(const spanrow& row) {
        varying.startrow(row);
        i32 done = 0;
        while (row.count - done > lanecount) {
            store(row.pixels + done, shaded(load(row.pixels + done), lanecount));
            done += lanecount;
            varying.advance(done, row.count - done);
        }
        const i32 last = row.count - done;
        storefirst(row.pixels + done, shaded(loadfirst(row.pixels + done, last), last), last);
    }

private:
    // The target is loaded for every fill, and the compiler drops the load where no stage looks at it.
    pixels shaded(pixels target, i32 count) const {
        fragment f{};
        f.target = target;
        varying.sample(f, count);
        step<source>::apply(f);
        (step<later>::apply(f), ...);
        return (packpairs(f.value) & ~f.holes) | (target & f.holes);
    }

    needs varying;
};

template <auto... stages>
[[gnu::flatten]] void walk(const trianglestate& state) {
    constexpr bool weighted = std::is_base_of_v<weightplane, typename span<stages...>::needs>;
    outline shape;
    if (!shape.setup < weighted ? ordering::rounded : ordering::exact > (state)) return;
    if (weighted && !weightplane::solvable(state)) return;
    span<stages...> rows(state, shape);
    walkrows(shape, rows);
}

}  // namespace limner::LIMNER_ISA
