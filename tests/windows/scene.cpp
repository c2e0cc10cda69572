/*
 * Draws one fixed 160 by 120 picture by calling the library's natives by name, then reads the
 * pixels back and saves them. beginscene makes the context, pool and target and sets the texture
 * callback; drawscene, readscene and endscene follow in that order on the same scene, while
 * savescene needs only the pixels. The inputs are constants or integer sums over loop counters, so
 * each host makes the same calls. library::call deduces a native's argument types from the values
 * passed, which is why literals are wrapped in jint{} or jfloat{}: a bare 1 in place of jfloat{1}
 * would change the call.
 */
#include "scene.h"

#include <cstdio>
#include <fstream>

namespace standin {

namespace {

constexpr jshort stone = 7;  // the texture id that the callbacks supply

// A checkerboard of 16-pixel squares. Where u / 16 + v / 16 is odd the square has the base colour,
// elsewhere the base with 0x30 flipped in red, green and blue: for 0xff806040 the first square is
// 0xffb05070. Alpha is forced to 255 whatever the base holds.
std::vector<jint> texel(std::uint32_t base) {
    std::vector<jint> pixels(128 * 128);
    for (int i = 0; i < 128 * 128; ++i) {
        const int u = i % 128, v = i / 128;
        pixels[i] = static_cast<jint>(((u / 16 + v / 16) % 2 ? base : base ^ 0x00303030) | 0xff000000u);
    }
    return pixels;
}

// A box of 8 corners and 12 faces; the top is textured.
jobject makebox(library& natives, vm& java, const scene& made) {
    // Corners 0 to 3 lie at y = -60 and 4 to 7 at y = 0. Negative y is up, so the top is corners 0
    // to 3.
    const std::vector<jint> x{-30, 30, 30, -30, -30, 30, 30, -30};
    const std::vector<jint> y{-60, -60, -60, -60, 0, 0, 0, 0};
    const std::vector<jint> z{-30, -30, 30, 30, -30, -30, 30, 30};
    // Face i joins corners a[i], b[i] and c[i]. Faces 0 and 1, (0, 2, 1) and (0, 3, 2), make the
    // top, and the face < 2 test below relies on their coming first.
    const std::vector<jshort> a{0, 0, 4, 4, 0, 0, 1, 1, 2, 2, 3, 3};
    const std::vector<jshort> b{2, 3, 5, 6, 1, 5, 2, 6, 3, 7, 0, 4};
    const std::vector<jshort> c{1, 2, 6, 7, 5, 4, 6, 5, 7, 6, 4, 7};
    std::vector<jshort> colours, textures;
    for (int face = 0; face < 12; ++face) {
        // The shift binds tighter than the ors, so face 1 gives 5 << 10 | 640 | 60 = 5820. From
        // face 7 on the value passes 32767 and wraps to a negative jshort with the same 16 bits.
        colours.push_back(static_cast<jshort>(face * 5 << 10 | 5 << 7 | 60));
        textures.push_back(face < 2 ? stone : -1);
    }
    jobject model = java.make("p");
    constexpr jint everything = 0x5f7bf, brightness = 128, contrast = 768;
    const jobject none = nullptr;
    natives.call("Java_p_Y", model, made.context, made.pool, jint{8}, jint{8}, java.makearray("[I", x),
                 java.makearray("[I", y), java.makearray("[I", z), none, none, jint{12}, java.makearray("[S", a),
                 java.makearray("[S", b), java.makearray("[S", c), none, none, none, none,
                 java.makearray("[S", colours), java.makearray("[S", textures), none, jbyte{-1}, none, jint{0}, none,
                 none, none, none, none, none, none, none, none, none, none, none, none, jint{0}, jint{0}, everything,
                 jint{0}, brightness, contrast, none);
    return model;
}

// Two tiles by two, with a hill in the middle and one textured tile.
jobject makeground(library& natives, vm& java, const scene& made) {
    // Two tiles a side need three heights a side. Only the shared corner (1, 1) is raised, to -40,
    // so the hill slopes across all four tiles.
    std::vector<jobject> heights;
    for (int x = 0; x <= 2; ++x) {
        std::vector<jint> column;
        for (int z = 0; z <= 2; ++z) column.push_back(x == 1 && z == 1 ? -40 : 0);
        heights.push_back(java.makearray("[I", column));
    }
    const jobject rows = java.makeobjectarray(heights);
    jobject grid = java.make("b");
    natives.call("Java_b_G", grid, made.context, made.pool, jint{2}, jint{2}, rows, rows, jint{128}, jint{0}, jint{0});

    // Six corners, three to a triangle: (0, 0), (128, 0), (128, 128) and (0, 0), (128, 128), (0,
    // 128). Together they cover one tile of 128 by 128.
    const std::vector<jint> lx{0, 128, 128, 0, 128, 0}, lz{0, 0, 128, 0, 128, 128};
    for (jint x = 0; x < 2; ++x) {
        for (jint z = 0; z < 2; ++z) {
            // One value for all six corners, different for each tile: tile (1, 0) gets 24 << 10 |
            // 384 | 70 = 25030.
            const std::vector<jint> colours(6, (x * 2 + z) * 12 << 10 | 3 << 7 | 70);
            const std::vector<jint> textures(6, x == 1 && z == 0 ? stone : -1);
            const jobject none = nullptr;
            natives.call("Java_b_JA", grid, x, z, java.makearray("[I", lx), none, java.makearray("[I", lz), none,
                         java.makearray("[I", colours), none, java.makearray("[I", textures), none, jint{0}, jint{0},
                         jint{0}, jint{0});
        }
    }
    return grid;
}

}  // namespace

// The order matters: the pool is given the context, and the target both. The callback stays in
// java.client after the return, so natives and java, held by reference, must outlive its last use;
// the context's handle is copied because made is a local.
scene beginscene(library& natives, vm& java) {
    scene made{java.make("h"), java.make("ba"), java.make("k")};
    natives.call("Java_h_B", made.context, java.make("java/lang/Object"), jint{0}, jint{0});
    natives.call("Java_ba_ta", made.pool, made.context, jint{1 << 20});
    natives.call("Java_k_m", made.target, made.context, made.pool, scenewidth, sceneheight);
    natives.call("Java_h_AA", made.context, made.target);

    // The texture is asked for from inside a draw, and supplied by a native called from the callback.
    java.client.texture = [&natives, &java, context = made.context](jobject, bool pixels, jshort id) {
        // False tells the calling native that there is no such texture here; only id 7 is
        // supplied.
        if (id != stone) return false;
        const jboolean solid = true, no = false;
        if (pixels) {
            // Both branches pass the same settings; this one adds the 128 by 128 pixels as an int
            // array.
            natives.call("Java_h_f", context, id, jint{0}, jint{0}, solid, no, no, jint{0}, jint{0}, jint{0}, jint{0},
                         jint{0}, solid, solid, java.makearray("[I", texel(0xff806040)));
        } else {
            natives.call("Java_h_l", context, id, jint{0}, jint{0}, solid, no, no, jint{0}, jint{0}, jint{0}, jint{0},
                         jint{0}, solid, solid);
        }
        return true;
    };
    return made;
}

void drawscene(library& natives, vm& java, const scene& made) {
    const jobject context = made.context, pool = made.pool;
    // 0xff203040 doesn't fit a signed jint, and braces refuse a narrowing conversion, so colours
    // with the top bit set need the cast. Those such as 0xfff0e0 below don't.
    natives.call("Java_h_M", context, jint{static_cast<jint>(0xff203040)});

    // The world: ground and a box under a camera that looks down at the grid's middle.
    jobject camera = java.make("sa"), placement = java.make("sa");
    natives.call("Java_sa_f", camera);
    natives.call("Java_sa_LA", camera, jint{128}, jint{-380}, jint{-220}, jint{128}, jint{0}, jint{128}, jint{0},
                 jint{-1}, jint{0});
    natives.call("Java_h_m", context, camera);
    // Half the size, (80, 60), is the middle of the picture.
    natives.call("Java_h_GA", context, scenewidth / 2, sceneheight / 2, jint{200}, jint{200});
    natives.call("Java_h_XA", context, jint{0xfff0e0}, jfloat{0.8f}, jfloat{0.2f}, jfloat{-1}, jfloat{-2.5f},
                 jfloat{-0.5f});
    natives.call("Java_h_ua", context, jfloat{0.25f});
    natives.call("Java_h_JA", context, jint{50}, jint{640});
    natives.call("Java_h_V", context, jint{0x405060}, jint{0}, jint{0});

    jobject renderer = java.make("ma");
    natives.call("Java_ma_w", renderer, context, jint{200}, jint{200});
    const jobject grid = makeground(natives, java, made);
    for (jint x = 0; x < 2; ++x) {
        for (jint z = 0; z < 2; ++z) natives.call("Java_ma_ka", renderer, grid, x, z);
    }
    const jobject box = makebox(natives, java, made);
    natives.call("Java_sa_f", placement);
    natives.call("Java_sa_R", placement, jint{150}, jint{-40}, jint{110});
    natives.call("Java_sa_c", placement, jint{1500});
    natives.call("Java_ma_fa", renderer, box, placement, nullptr, jint{0});
    natives.call("Java_ma_X", renderer, jint{10}, jint{110}, jint{40}, jint{70}, jint{60}, jint{115}, jint{0xf02020},
                 jint{0x20f020}, jint{0x2020f0});

    // Over it, in 2D: primitives, a sprite with alpha, scaled and plain, and a line of text.
    natives.call("Java_h_NA", context, jint{4}, jint{4}, jint{50}, jint{20}, jint{static_cast<jint>(0x80ff8000)},
                 jint{1});
    natives.call("Java_h_O", context, jint{135}, jint{25}, jint{17}, jint{static_cast<jint>(0xc020a0ff)}, jint{1});
    natives.call("Java_h_K", context, jint{0}, jint{119}, jint{159}, jint{64}, jint{0xffff00}, jint{0});

    // Alpha grows by 16 with each column and green by 16 with each row, while red and blue stay at
    // 255. Column 8 of row 4 is 0x80ff40ff; column 0 has alpha 0 and column 15 has 240.
    std::vector<jint> pixels(16 * 16);
    for (int i = 0; i < 16 * 16; ++i)
        pixels[i] = static_cast<jint>((i % 16 * 16u) << 24 | 0xff00ff | (i / 16 * 16u) << 8);
    jobject sprite = java.make("k");
    natives.call("Java_k_s", sprite, context, pool, java.makearray("[I", pixels), jint{0}, jint{16}, jint{16},
                 jint{16});
    natives.call("Java_k_YA", sprite, jint{70}, jint{8}, jint{1}, jint{-1}, jint{1});
    natives.call("Java_k_M", sprite, jint{96}, jint{60}, jint{40}, jint{24}, jint{0},
                 jint{static_cast<jint>(0xff80ff80)}, jint{2});
    natives.call("Java_k_aa", sprite, jfloat{20.5f}, jfloat{70.25f}, jfloat{50}, jfloat{58.75f}, jfloat{31.5f},
                 jfloat{96}, jint{1}, jint{-1}, jint{1});
    jobject keyed = java.make("n");
    natives.call("Java_n_w", keyed, context, pool, java.makearray("[I", pixels), jint{0}, jint{16}, jint{16}, jint{16});
    natives.call("Java_n_D", keyed, jint{112}, jint{84}, jint{40}, jint{20}, jint{1}, jint{-1}, jint{0});

    // A font of three glyphs, 'A' to 'C', drawn in two colours.
    std::vector<jobject> glyphs(128, nullptr);
    // The tables are indexed by character code, so they have 128 entries; codes other than 'A' to
    // 'C' keep a null glyph and zero sizes.
    std::vector<jint> widths(128, 0), heights(128, 0), offsets(128, 0);
    for (int ch = 'A'; ch <= 'C'; ++ch) {
        std::vector<jbyte> bits(6 * 8);
        // 'B' is 66, a multiple of 3, so all its bytes are set. 'A' and 'C' aren't multiples, so
        // both set every third byte: columns 0 and 3 in rows of 6.
        for (int i = 0; i < 6 * 8; ++i) bits[i] = static_cast<jbyte>((i * ch) % 3 == 0 ? 1 : 0);
        glyphs[ch] = java.makearray("[B", bits);
        widths[ch] = 6;
        heights[ch] = 8;
    }
    jobject font = java.make("w");
    natives.call("Java_w_ca", font, context, pool, java.makeobjectarray(glyphs), java.makearray("[I", widths),
                 java.makearray("[I", heights), java.makearray("[I", offsets), java.makearray("[I", offsets));
    // The first colour runs along y = 100 at x = 8, 16 and 24; the second climbs at x = 60 through
    // y = 110, 102 and 94.
    for (int ch = 'A'; ch <= 'C'; ++ch) {
        natives.call("Java_w_B", font, jint{ch}, jint{8 + 8 * (ch - 'A')}, jint{100}, jint{0xffffff}, jint{0});
        natives.call("Java_w_m", font, jint{ch}, jint{60}, jint{110 - 8 * (ch - 'A')}, jint{0x40ff40}, jint{0});
    }

    // What this function made is finished with here. The context, pool and target are left to
    // endscene, as readscene still needs the context.
    natives.call("Java_w_ya", font);
    natives.call("Java_k_ya", sprite);
    natives.call("Java_n_ya", keyed);
    natives.call("Java_p_ya", box);
    natives.call("Java_b_ya", grid);
    natives.call("Java_ma_ya", renderer);
    natives.call("Java_sa_ya", placement);
    natives.call("Java_sa_ya", camera);
}

// The iterators don't convert to integers, so the braces choose the vector's range constructor,
// and each jint keeps its bits: -1 becomes 0xffffffff.
std::vector<std::uint32_t> readscene(library& natives, const scene& made) {
    const jobject pixels = natives.call<jobject>("Java_h_IA", made.context, jint{0}, jint{0}, scenewidth, sceneheight);
    const std::vector<jint> values = vm::elements<jint>(pixels);
    return {values.begin(), values.end()};
}

// Goes in the reverse of beginscene's order, so that the context, which the other two were given,
// comes last. Call it after readscene.
void endscene(library& natives, const scene& made) {
    natives.call("Java_k_ya", made.target);
    natives.call("Java_ba_ya", made.pool);
    natives.call("Java_h_ya", made.context);
}

void savescene(const std::vector<std::uint32_t>& pixels, const char* path) {
    // The temporary stream closes at the end of the statement, so the file is written before the
    // hash is printed. Each pixel takes 4 bytes in the host's byte order, 76800 for a full
    // picture.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
    // FNV-1a over the pixels' bytes
    std::uint64_t hash = 0xcbf29ce484222325;
    // Shifting takes the low byte first on any host: 0xff203040 feeds 40, 30, 20, then ff. The
    // unsigned product wraps at 64 bits, as FNV-1a expects.
    for (const std::uint32_t pixel : pixels) {
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ (pixel >> shift & 255)) * 0x100000001b3;
    }
    std::printf("scene %016llx\n", static_cast<unsigned long long>(hash));
}

}  // namespace standin
