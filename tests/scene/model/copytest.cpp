/*
 * Tests copywithmask, which makes a copy that shares the source's arrays except those its mask
 * allows to change. The copy's own arrays can come from a spare model, whose buffers are used
 * again from call to call. The tests check which blocks are shared, that writing to a copy does
 * not reach other models, and that light is made before the means to make it are given up. A long
 * random run then mixes copies, edits and failures and checks every model after each round.
 */
#include "modeltest.h"
#include "scene/model/animation.h"
#include "scene/model/copy.h"
#include "scene/model/lighting.h"
#include "scene/model/transforms.h"
#include "support/random.h"

namespace limner {
namespace {

struct modelcopy : modeltest {
    // The texture must be registered before master builds, or its faces would count as untextured
    // and the copies would have no texture arrays to test.
    modelcopy() { texture(1); }

    // It has every array that a copy may need for itself.
    model master(u32 faces = 1) {
        return build({.points = std::vector<point>(faces + 2, {1, 2, 3}),
                      .faces = std::vector(faces, std::array<u16, 3>{0, 1, static_cast<u16>(faces + 1)}),
                      .types = std::vector<u8>(faces),
                      .transparencies = std::vector<u8>(faces, 9),
                      .textures = std::vector<u16>(faces, 1),
                      .attachments = {static_cast<i32>(faces) - 1, 0, 0, 0, 0, 0, 0, 0}});
    }

    model copy{context}, spare{context};
};

TEST_F(modelcopy, a_copy_shares_what_its_mask_cant_change) {
    model source = master();
    for (u32 bit = 1; bit <= FM_GETSHADOW; bit *= 2) {
        // The source is used again for each bit, so a write through a shared array in one round
        // would spoil the later ones.
        copywithmask(source, copy, spare, bit & everyfunction, {.prepare = true});
        const auto expectownunder = [&](u32 bits, auto array) {
            // An array that is absent shares no block, so a dropped array counts here as the
            // copy's own.
            EXPECT_EQ(!(copy.*array).sharesblockwith(source.*array), (bit & bits) != 0) << bit << " of " << bits;
        };
        expectownunder(0x37, &model::positions);
        expectownunder(0x4080, &model::fhsl);
        expectownunder(0x17298, &model::litcolours);
        expectownunder(0x100, &model::facetransparency);
        expectownunder(0x218, &model::vertexnormals);
        expectownunder(0x218, &model::facenormals);
        expectownunder(0x8000, &model::facetextures);
        expectownunder(0x10, &model::texcoords);
        expectownunder(0x10000, &model::facetype);
        expectownunder(0x580, &model::companions);
        // Bit 0x80 is in the earlier mask for litcolours but not in this one: under it the copy
        // has lit colours of its own, while under these bits it has none.
        EXPECT_EQ(!copy.litcolours, (bit & 0x17218) != 0) << bit;
    }
}

TEST_F(modelcopy, the_spares_buffers_serve_again_for_any_model_that_fits) {
    model large = master(5), opaque = build({});
    copywithmask(large, copy, spare, everyfunction, {.reserve = true});
    // Reserving leaves room for 100 more than the five faces, so that larger models can use the
    // buffer later.
    EXPECT_EQ(handlecount(copy.facetype), 105);
    // This handle is kept to recognise the block after the next copy.
    const memoryhandle<float4> lent = copy.positions;

    copywithmask(opaque, copy, spare, everyfunction, {});
    EXPECT_TRUE(copy.positions.sharesblockwith(lent));
    EXPECT_EQ(shape(copy), shape(opaque));
    // The opaque model has no transparencies, but a copy that may change them needs the array. It
    // must be cleared, or the 9 of the earlier model would show through.
    EXPECT_EQ(copy.facetransparency[0], 0);
    EXPECT_FALSE(copy.facetype || copy.facetextures);
}

TEST_F(modelcopy, no_model_is_harmed_by_playing_two_roles) {
    model source = build({}), other = master(4);
    const std::vector<point> original = shape(source), othersshape = shape(other);
    // The move writes to the copy's positions, so it would show up in another model if the copy
    // had wrongly kept or borrowed a block still in use there.
    const auto copyandmove = [](model& from, model& to, model& lender) {
        copywithmask(from, to, lender, FM_X, {});
        translate(to, 5, 0, 0);
    };

    // With a mask of 0 the copy shares its positions with the source. The next call has to replace
    // them before the copy is moved.
    copywithmask(source, copy, copy, 0, {});
    copyandmove(source, copy, copy);
    copyandmove(source, copy, other);
    copyandmove(source, copy, source);
    copyandmove(copy, spare, source);
    // Source, target and spare are one model here, so its arrays must survive until they are
    // copied. The moves add up: copy is at 5, spare at 10 and then 15.
    copyandmove(spare, spare, spare);
    EXPECT_EQ(shape(source), original);
    EXPECT_EQ(shape(other), othersshape);
    EXPECT_EQ(shape(copy)[0], (point{5, 0, 0}));
    EXPECT_EQ(shape(spare)[0], (point{15, 0, 0}));
}

TEST_F(modelcopy, dropping_shared_light_shows_and_lights_the_hidden_faces) {
    model mesh = build({.types = {2}, .attachments = {0, 0, 0, 0, 0, 0, 0, 0}});
    // A model that may still share light is not lit yet, so its hidden face stays hidden until the
    // next call takes that bit away.
    narrowfunctionmask(mesh, FM_SHARELIGHT);
    EXPECT_EQ(mesh.type(0), hiddenface);
    narrowfunctionmask(mesh, 0);
    EXPECT_EQ(mesh.type(0), smoothface);
    EXPECT_THAT(mesh.litcolours[0], testing::Each(0xff040404));
}

// Checks the links between a model's arrays. Counts are lower bounds, as a borrowed buffer may be
// larger than the model. Lit colours need vertex normals, vertex normals need face normals, and
// the HSL colours may be missing only once lit colours have taken their place.
void expectsound(const model& mesh) {
    const auto holds = [](const auto& array, u32 count) { EXPECT_GE(handlecount(array), count); };
    const auto holdsifpresent = [&](const auto& array, u32 count) { holds(array, array ? count : 0); };
    holds(mesh.positions, mesh.pointcount);
    holds(mesh.facec, mesh.facecount);
    holds(mesh.facetextures, mesh.texturedfacecount);
    holds(mesh.texcoords, mesh.texturedfacecount);
    holds(mesh.companions, mesh.attachmentcount());
    holds(mesh.vertexnormals, mesh.litcolours ? mesh.vertexcount : 0);
    holds(mesh.facenormals, mesh.vertexnormals ? mesh.facecount : 0);
    holds(mesh.fhsl, mesh.litcolours && !mesh.fhsl ? 0 : mesh.facecount);
    holdsifpresent(mesh.litcolours, mesh.facecount);
    holdsifpresent(mesh.facetype, mesh.facecount);
    holdsifpresent(mesh.facetransparency, mesh.facecount);
    for (u32 face = 0; face < mesh.facecount; ++face)
        EXPECT_THAT(mesh.corners(face), testing::Each(testing::Lt(mesh.vertexcount)));
}

TEST_F(modelcopy, any_run_of_copies_edits_and_failures_leaves_every_model_sound) {
    // The fixed seed makes a failing run repeat.
    randomsource random(5);
    std::array<std::unique_ptr<model>, 4> models;
    for (auto& mesh : models) mesh = std::make_unique<model>(context);
    // It can give the same slot twice in a round, so source, target and spare often coincide.
    const auto any = [&]() -> auto& { return models[random.bits() % models.size()]; };
    // The callback can throw by chance, so that an operation may break off halfway when memory is
    // short.
    client.onlowmemory = [&] { requirestate(random.onein(8), "no room"); };

    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
        model& mesh = *any();
        // Taking the bits from the model's own mask makes this a narrowing, for the copy as well
        // as for the mask.
        const u32 narrower = mesh.functionmask & random.bits();
        raised([&] {
            switch (random.between(0, 9)) {
            // This may destroy the model that mesh refers to, so mesh must not be used after it in
            // the round.
            case 0: any() = std::make_unique<model>(random.onein(2) ? master(random.between(1, 9)) : build({})); break;
            case 1: computelitcolours(mesh); break;
            case 2: narrowfunctionmask(mesh, narrower); break;
            // Some of these numbers name no step, such as 4, and must do no harm.
            case 3: animatewhole(mesh, {steptype{random.between(0, 10)}, 1, 2, 3}); break;
            case 4: releasederived(mesh); break;
            case 5: mirrorz(mesh); break;
            case 6: rotatey(mesh, 100); break;
            default: {
                model& target = *any();
                copywithmask(mesh, target, *any(), narrower, {.prepare = random.onein(2)});
            }
            }
        });
        // The check also follows a round that threw: a failed operation may stop early but must
        // leave sound models behind.
        for (const auto& each : models) expectsound(*each);
    }
}

}  // namespace
}  // namespace limner
