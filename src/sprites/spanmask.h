// A clip shape of one horizontal run on each row. It never changes, and belongs to no context or target.
#pragma once

#include <span>

#include "bridge/nativeobject.h"
#include "util/memorymanager/memorymanager.h"
#include "util/rect.h"

namespace limner {

struct spanmask : nativeobject {
    // There is a row for each start, and each row needs a length.
    spanmask(memorymanager& pool, std::span<const i32> starts, std::span<const i32> lengths);

    memoryhandle<i32> runstarts;
    memoryhandle<i32> runlengths;  // 0 or less for an empty row
};

// A mask with its corner at a pixel of the target, whatever the clip. It is good until the next callback.
class placedmask {
public:
    // Raises IllegalStateException if the mask's pool has been released.
    placedmask(const spanmask& mask, i64 x, i64 y) : x(x), y(y) {
        requirelive(mask.runstarts, mask.runlengths);
        starts = mask.runstarts.elements();
        lengths = mask.runlengths.elements();
    }

    // What lies of `box` on the mask's rows; all zeros when nothing does.
    rect rowsof(rect box) const { return box.cut(box.left, y, i64{box.right} - box.left, std::ssize(starts)); }

    // What lies of `box` in the run on target row `row`, which is one of the mask's rows; all zeros when nothing does.
    rect runof(rect box, i32 row) const {
        const auto index = static_cast<std::size_t>(row - y);
        return box.cut(x + starts[index], row, lengths[index], 1);
    }

    // Calls `visit(run)`, from the top down, with what lies of each run in `box`: a rectangle one row high, never
    // empty.
    void foreachrun(rect box, auto visit) const {
        const rect rows = rowsof(box);
        for (i32 row = rows.top; row < rows.bottom; ++row) {
            const rect run = runof(rows, row);
            if (!run.empty()) visit(run);
        }
    }

private:
    std::span<const i32> starts, lengths;
    i64 x, y;
};

}  // namespace limner
