/*
 * Applies one animation step to a model in place, changing its points, transparency, colours or
 * attachments. A selection, either everything or the groups with given labels, says what the step
 * touches, and applystep picks the change by the step's type. The order of steps matters: an
 * origin step leaves a point in the model's animationorigin, and later turns and scales go about
 * it. animateselected can also filter by bits and work in a frame, where originset tells whether
 * the origin has yet to be taken into that frame.
 */
#include "scene/model/animation.h"

#include <algorithm>

#include "scene/model/animationframe.h"
#include "scene/model/axisturn.h"
#include "util/colour.h"

namespace limner {
namespace {

constexpr float scaleunit = 1.0f / 128;

// A selection visits the indices that a step applies to. It answers whether any group was named.
struct everything {
    bool points(const model& mesh, auto visit) const { return upto(mesh.pointcount, visit); }
    bool faces(const model& mesh, auto visit) const { return upto(mesh.facecount, visit); }
    bool attachments(const model& mesh, auto visit) const { return upto(mesh.attachmentcount(), visit); }
    bool reachesfaces(const model&) const { return true; }

    static bool upto(u32 count, auto visit) {
        for (u32 index = 0; index < count; ++index) visit(index);
        return true;
    }
};

struct labelled {
    std::span<const i32> labels;
    bool filtered = false;
    // A member passes if it shares at least one bit: 6 lets through a member with 2, but not one
    // with 1. Used only when `filtered` is set.
    u32 bits = 0;

    bool points(const model& mesh, auto visit) const { return members(mesh.vertexgroups, mesh.vertexbits, visit); }
    bool faces(const model& mesh, auto visit) const { return members(mesh.facegroups, mesh.facebits, visit); }
    bool attachments(const model& mesh, auto visit) const { return members(mesh.attachmentgroups, {}, visit); }
    bool reachesfaces(const model& mesh) const { return mesh.facegroups != nullptr; }

    // Labels without a group are passed over. The answer is true as soon as one group exists, even
    // if it is empty or the filter lets none of it through. An index that lies in two named groups
    // is visited twice, and so changed twice.
    bool members(const labelgroups& groups, const memoryhandle<u16>& memberbits, auto visit) const {
        const u16* filter = filtered ? handledata(memberbits) : nullptr;
        bool named = false;
        for (const u32 label : labels) {
            if (!groups || label >= groups->size()) continue;
            named = true;
            for (const u16 index : (*groups)[label].elements()) {
                if (!filter || filter[index] & bits) visit(index);
            }
        }
        return named;
    }
};

float4 amounts(animationstep step) { return tofloat4(tovec3(step.a, step.b, step.c), 0); }

// An angle of 0 is skipped, while one of 16384 goes through the tables.
struct threeturns {
    threeturns(animationstep step, turnorder order) : step(step), order(order), x(step.a), y(step.b), z(step.c) {}

    // The turn about y comes last in both orders; they differ only in whether x goes before or
    // after z.
    void operator()(float4& p) const {
        if (step.a != 0 && order == turnorder::xzy) x(p);
        if (step.c != 0) z(p);
        if (step.a != 0 && order == turnorder::zxy) x(p);
        if (step.b != 0) y(p);
    }

    animationstep step;
    turnorder order;
    turnaboutx x;
    turnabouty y;
    turnaboutz z;
};

// Replaces each selected position by what `change` makes of it.
void reposition(model& mesh, const auto& selection, auto change) {
    const std::span<float4> points = mesh.points();
    selection.points(mesh, [&](u32 point) { points[point] = change(points[point]); });
}

// Answers whether there was a point to take the mean of.
bool setorigin(model& mesh, animationstep step, const auto& selection) {
    float4 sum{};
    u64 count = 0;
    selection.points(mesh, [&](u32 point) {
        sum += mesh.positions[point];
        ++count;
    });
    // Points at x 10 and 30 with a step.a of 5 put the origin at 25. With no points selected there
    // is no mean, and the step's amounts are the origin themselves.
    mesh.animationorigin = xyz(count > 0 ? sum * (1 / static_cast<float>(count)) + amounts(step) : amounts(step));
    return count > 0;
}

// Extra points have no normals, and a model that has none yet will get them from the turned positions.
void turnnormals(model& mesh, animationstep step, const labelled& selection) {
    requirestate(mesh.functionmask & FM_ANIMATE_NORMALS,
                 "Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: ");
    if (!mesh.vertexnormals) return;
    const threeturns turns(step, turnorder::zxy);
    selection.points(mesh, [&](u32 point) {
        if (point < mesh.vertexcount) turns(mesh.vertexnormals[point]);
    });
}

u32 saturated(i64 value, u32 most) { return std::clamp<i64>(value, 0, most); }

void changetransparency(model& mesh, animationstep step, const auto& selection) {
    if (!mesh.facetransparency || !selection.reachesfaces(mesh)) return;
    selection.faces(mesh, [&](u32 face) {
        // Transparency goes in steps of 8, so 100 with a step.a of 5 becomes 140. The sum is taken
        // in 64 bits, then held between 0 and invisible.
        mesh.facetransparency[face] = saturated(mesh.facetransparency[face] + i64{8} * step.a, invisible);
    });
    // Every attachment takes its alpha anew from its face, whether or not that face was selected.
    // This has to follow the change to the faces.
    for (u32 index = 0; index < mesh.attachmentcount(); ++index) {
        u32& colour = mesh.companions[index].colour;
        colour = withalpha(colour, invisible - mesh.facetransparency[mesh.attachments[index].face]);
    }
}

u16 shiftedhsl(u32 hsl, animationstep step) {
    // Hue is a circle and wraps, so one step past maxhue is 0. Saturation and lightness stop at
    // their ends instead.
    const u32 hue = ((hsl >> 10) + step.a) & maxhue;
    const u32 saturation = saturated(i64{step.b} + (hsl >> 7 & maxsaturation), maxsaturation);
    const u32 lightness = saturated(i64{step.c} + (hsl & maxlightness), maxlightness);
    return hue << 10 | saturation << 7 | lightness;
}

void changecolour(model& mesh, animationstep step, const auto& selection) {
    if (!mesh.fhsl || !selection.reachesfaces(mesh)) return;
    // The flag goes up when a group was named, even if none of its faces were visited. Labels that
    // name no group leave it alone.
    if (selection.faces(mesh, [&](u32 face) { mesh.fhsl[face] = shiftedhsl(mesh.fhsl[face], step); })) {
        mesh.litcolourschanged = true;
    }
    for (u32 index = 0; index < mesh.attachmentcount(); ++index) {
        u32& colour = mesh.companions[index].colour;
        // Only the colour is renewed; the alpha belongs to changetransparency and is kept.
        colour = withalpha(hsltable[mesh.fhsl[mesh.attachments[index].face]], alphaof(colour));
    }
}

void changeattachment(companion& state, animationstep step) {
    const vec3 by = xyz(amounts(step));
    if (step.type == steptype::moveattachment) {
        state.offsetx += by.x;
        state.offsety += by.y;
    } else if (step.type == steptype::turnattachment) {
        // The mask brings the angle back to between 0 and fullturn - 1, also after a negative
        // step.
        state.angle = wrapadd(state.angle, step.a) & (fullturn - 1);
    } else {
        // Scales multiply what earlier steps left: 128 changes nothing and 64 halves it.
        state.scalex = by.x * state.scalex * scaleunit;
        state.scaley = by.y * state.scaley * scaleunit;
    }
}

void applystep(model& mesh, animationstep step, const auto& selection, turnorder order = turnorder::zxy) {
    const float4 origin = tofloat4(mesh.animationorigin, 0), by = amounts(step);
    switch (step.type) {
    case steptype::origin: setorigin(mesh, step, selection); break;
    case steptype::move: reposition(mesh, selection, [&](float4 p) { return p + by; }); break;
    case steptype::turn:
        // The three turns are set up once for the step and captured, not made again for each
        // point.
        reposition(mesh, selection, [&, turns = threeturns(step, order)](float4 p) {
            p -= origin;
            turns(p);
            return p + origin;
        });
        break;
    case steptype::scale:
        // In 128ths, about the origin: with the origin at 10, a step of 192 takes a point from 30
        // to 20 * 1.5 + 10 = 40.
        reposition(mesh, selection, [&](float4 p) { return by * (p - origin) * scaleunit + origin; });
        break;
    case steptype::transparency: changetransparency(mesh, step, selection); break;
    case steptype::colour: changecolour(mesh, step, selection); break;
    case steptype::moveattachment:
    case steptype::turnattachment:
    case steptype::scaleattachment:
        selection.attachments(mesh, [&](u32 index) { changeattachment(mesh.companions[index], step); });
        break;
    }
}

// The positions have turned, and stay so, when the normals are refused.
void applywithnormals(model& mesh, animationstep step, const labelled& selection, turnorder order, bool withnormals) {
    applystep(mesh, step, selection, order);
    if (step.type == steptype::turn && withnormals) turnnormals(mesh, step, selection);
}

// In a frame, a scale is by (a, b, c) themselves, not by 128ths.
void turnorscaleinframe(model& mesh, animationstep step, const labelled& selection, const animationframe& frame) {
    // The origin is taken into the frame only once. A second turn or scale after the same origin
    // step finds originset cleared and uses the converted origin as it is; converting it again
    // would shift it.
    if (mesh.originset) mesh.animationorigin = frame.takein(mesh.animationorigin);
    mesh.originset = false;

    const vec3 by = xyz(amounts(step));
    const matrix change =
        step.type == steptype::turn ? frameturn(step.a, step.b, step.c) : matrix{.m00 = by.x, .m11 = by.y, .m22 = by.z};
    // Origin, change and frame are joined in one matrix beforehand, so that each point needs a
    // single transform. Its fourth element is carried over untouched.
    const matrix whole = frame.about(mesh.animationorigin, change);
    reposition(mesh, selection, [&](float4 p) { return tofloat4(whole.place(xyz(p)), p[3]); });
}

}  // namespace

void animate(model& mesh, animationstep step, std::span<const i32> labels, turnorder order, bool withnormals) {
    applywithnormals(mesh, step, {labels}, order, withnormals);
}

void animateselected(model& mesh, animationstep step, std::span<const i32> labels, bool withnormals, u32 bits,
                     std::span<const i32> frame) {
    const labelled selection{.labels = labels, .filtered = true, .bits = bits};
    if (step.type == steptype::origin) {
        // Only an origin that is a mean of points is marked for conversion. If no point was found,
        // originset keeps its former value.
        if (setorigin(mesh, step, selection)) mesh.originset = true;
    } else if (frame.data() && step.type == steptype::move) {
        const float4 by = tofloat4(frameaxes(frame).place(xyz(amounts(step))), 0);
        reposition(mesh, selection, [&](float4 p) { return p + by; });
    } else if (frame.data() && (step.type == steptype::turn || step.type == steptype::scale)) {
        turnorscaleinframe(mesh, step, selection, animationframe(frame));
    } else {
        applywithnormals(mesh, step, selection, turnorder::zxy, withnormals);
    }
}

void animatewhole(model& mesh, animationstep step) { applystep(mesh, step, everything{}); }

// A model without vertex groups keeps its origin, and the answer tells the caller so.
bool resetorigin(model& mesh) {
    if (mesh.vertexgroups) mesh.animationorigin = {};
    return mesh.vertexgroups != nullptr;
}

}  // namespace limner
