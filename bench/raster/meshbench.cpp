/*
 * Registers the 3D benchmarks: meshes compared with llvmpipe, variants that run the other triangle
 * fills over the medium mesh, and two series over target sizes. Each is a preparation that builds
 * a meshdrawer for the stage it is given and returns a closure that draws the whole sheet. The
 * fill is a callable that takes the triangle state, so one drawer serves flat, gouraud and
 * textured work alike. The page span passed with it must suit the fill, as it also decides how the
 * vertices are set up.
 */
#include <memory>

#include "raster/llvmpipepeer.h"
#include "raster/selectors.h"
#include "raster/walkers.h"

namespace limner {

namespace {

// These make 64, 1152 and 16320 triangles over the same area, which moves the cost from filling
// pixels to setting up faces.
constexpr gridsize coarse{8, 4}, medium{32, 18}, fine{120, 68};

// What a page spans in the coordinates of a fill.
constexpr float untextured = 0, wrappedpage = 0xffff, clampedpage = lasttexel;

using selection = std::function<void(trianglestate&)>;

// Draws a sheet as the scene renderer does a model: projects the points, then fills in the state face by face.
class meshdrawer {
public:
    // The state keeps pointers into this object's own vectors, so a copy would still point at the
    // original's texels and light map. It is therefore built in place and shared by pointer. The
    // texels hold two pages side by side: texels1 starts at the right one, texels2 at the left.
    meshdrawer(gridsize grid, const rendercontext& target, float page)
        : mesh(grid, target),
          projected(mesh.points.size()),
          lightmap(1 + lightmappitch * texturesize, 200),
          page(page) {
        state.texels1 = mesh.texels.data() + texturesize;
        state.texels2 = mesh.texels.data();
        state.texscale0 = state.texscale1 = state.texscale2 = {1 << 9, 1 << 9};
        state.lightmap = lightmap.data();
        setfogcolour(state, 0x00a0b0c0);
        settransparency(state, 100);
    }

    // Projects the points anew on each call, so the transform is part of the time. One state
    // serves the whole mesh: positions and colours are overwritten for each face before its fill,
    // while the textures, fog and transparency set by the constructor carry over.
    void draw(const selection& fill) {
        transformproject(matrix(), mesh.points, projected.data(), mesh.view);
        for (const auto& [a, b, c] : mesh.triangles) {
            const projectedpoint &pa = projected[a], &pb = projected[b], &pc = projected[c];
            const std::array<screenpos, 3> positions{
                {{pa.screeny, pa.screenx}, {pb.screeny, pb.screenx}, {pc.screeny, pc.screenx}}};
            // An exact comparison is right here, because the page is one of the constants above
            // and not a computed value.
            if (page == untextured) {
                setpositions(state, positions);
            } else {
                const auto &ta = mesh.coordinates[a], &tb = mesh.coordinates[b], &tc = mesh.coordinates[c];
                // Gives the steps from corner a to c and then to b along one axis, in units of the
                // fill. In a cell's first triangle b lies below a, and c below and to the right,
                // so with a page of 65535 axis 0 gives 65535, 0 and axis 1 gives 65535, 65535. As
                // these are differences, each cell gets the same values wherever it lies.
                const auto along = [&](int axis) {
                    return float4{tc[axis] - ta[axis], tb[axis] - ta[axis], 0, 0} * page;
                };
                settexturedvertices(state, positions, {pa.w, pb.w, pc.w}, along(0), along(1), mesh.texels.data());
            }
            state.colour0 = mesh.colours[a];
            state.colour1 = mesh.colours[b];
            state.colour2 = mesh.colours[c];
            fill(state);
        }
    }

private:
    // Must be declared before the projected points, which are sized from it.
    sheet mesh;
    std::vector<projectedpoint> projected;
    std::vector<u8> lightmap;
    float page;
    trianglestate state;
};

// The drawer is built when the stage is prepared, outside the timed draws. The units are the
// target's pixels, since the sheet covers each of them once.
preparation meshes(gridsize grid, float page, const selection& fill) {
    return [=](stage& screen) -> workload {
        return {[=, drawer = std::make_shared<meshdrawer>(grid, screen.context, page)] { drawer->draw(fill); },
                std::ssize(screen.pixels)};
    };
}

void modulated(trianglestate& state) { drawtriangle_textured(state, 0, true, true, false); }

// The larger the target, the more faces.
workload facesofonesize(stage& screen) {
    // A target of 1024 x 768 gets 128 x 96 cells, or 24576 triangles. Only the draw is taken from
    // the mesh workload, because the units here are faces and not pixels.
    constexpr i32 cellside = 8;
    const gridsize grid{screen.context.width / cellside, screen.context.height / cellside};
    return {meshes(grid, wrappedpage, modulated)(screen).draw, grid.triangles()};
}

// Names both the comparisons and the work that a variant is set against, so the two strings agree,
// as in "textured mesh, 1152 triangles".
std::string meshname(const std::string& fill, gridsize grid) {
    return fill + " mesh, " + std::to_string(grid.triangles()) + " triangles";
}

void addtextured(suite& all, const std::string& name, float page, const selection& fill, double limit = 3) {
    all.variants.push_back({"fill, " + name, meshes(medium, page, fill), meshname("textured", medium), limit});
}

// Adds six variants for one choice of light map and fog: clamped and scaled, each opaque and
// translucent, and the two fills that blend three textures, which take no translucent flag and get
// a higher limit.
void addgroundfills(suite& all, bool light, bool fog) {
    constexpr double threetexturelimit = 5;
    const std::string stages = std::string(light ? ", light map" : "") + (fog ? ", fog" : "");
    for (const bool translucent : {false, true}) {
        const std::string blending = translucent ? ", translucent" : "";
        // The flags are captured by value, since the fill runs long after this loop has ended.
        addtextured(all, "clamped" + blending + stages, clampedpage,
                    [=](trianglestate& s) { drawtriangle_clamped(s, light, translucent, fog); });
        addtextured(all, "scaled" + blending + stages, clampedpage,
                    [=](trianglestate& s) { drawtriangle_scaled(s, light, translucent, fog); });
    }
    addtextured(
        all, "three clamped" + stages, clampedpage,
        [=](trianglestate& s) { drawtriangle_blend3clamped(s, light, fog); }, threetexturelimit);
    addtextured(
        all, "three scaled" + stages, clampedpage, [=](trianglestate& s) { drawtriangle_blend3scaled(s, light, fog); },
        threetexturelimit);
}

// A texture that clamps both ways takes the same fills as one that wraps one way.
void addmodelfills(suite& all, const std::string& stages, i32 mode, bool fog) {
    addtextured(all, "wrapped one way" + stages, clampedpage,
                [=](trianglestate& s) { drawtriangle_textured(s, mode, true, false, fog); });
    addtextured(all, "keyed" + stages, wrappedpage, [=](trianglestate& s) { drawtriangle_colourkey(s, mode, fog); });
    addtextured(all, "constant alpha" + stages, wrappedpage,
                [=](trianglestate& s) { drawtriangle_constalpha(s, mode, fog); });
}

void addotherfills(suite& all) {
    const std::string gouraud = meshname("gouraud", medium);
    all.variants.push_back({"fill, flat", meshes(medium, untextured, filltriangle_flat), gouraud});
    all.variants.push_back({"fill, exact gouraud", meshes(medium, untextured, filltriangle_gouraud_exact), gouraud});
    all.variants.push_back(
        {"fill, translucent gouraud", meshes(medium, untextured, drawtriangle_gouraudalpha), gouraud});

    // The same fill without fog is missing here because it is `modulated`, which the comparisons
    // already time.
    addtextured(all, "wrapped, fog", wrappedpage,
                [](trianglestate& s) { drawtriangle_textured(s, 0, true, true, true); });
    // Modes 3 and 4 are timed without fog only; mode 0 is timed both ways in the loop below.
    addmodelfills(all, ", add", 3, false);
    addmodelfills(all, ", subtract", 4, false);
    for (const bool fog : {false, true}) {
        const std::string stages = fog ? ", fog" : "";
        addmodelfills(all, stages, 0, fog);
        addtextured(all, "texel alpha" + stages, wrappedpage,
                    [=](trianglestate& s) { drawtriangle_texelalpha(s, fog); });
        addgroundfills(all, false, fog);
        addgroundfills(all, true, fog);
    }
}

}  // namespace

void addmeshes(suite& all) {
    for (const bool textured : {false, true}) {
        for (const gridsize grid : {coarse, medium, fine}) {
            // Both sides build their sheet from the same grid and target, and its seed is fixed,
            // so they draw the same triangles.
            all.comparisons.push_back(
                {meshname(textured ? "textured" : "gouraud", grid),
                 textured ? meshes(grid, wrappedpage, modulated) : meshes(grid, untextured, filltriangle_gouraud),
                 "llvmpipe", [=](stage& screen) { return llvmpipemesh(screen, grid, textured); }, textured ? 3.5 : 4});
        }
    }
    addotherfills(all);

    // The first series keeps 1152 faces that grow with the target; the second keeps the size of a
    // face and adds more of them. Together they part the cost of a pixel from that of a face.
    all.addtargetsizes("a pixel of a textured mesh", meshes(medium, wrappedpage, modulated));
    all.addtargetsizes("a face of a textured mesh", facesofonesize);
}

}  // namespace limner
