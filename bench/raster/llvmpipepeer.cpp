/*
 * Builds an OpenGL scene from a sheet in an off-screen context and returns it as a workload: a
 * draw to be timed and a readback into the stage. The constructor does the setup once and leaves
 * it as state of the context, so that a draw is one call and a wait. Neither the draw nor the
 * readback makes the context current again, so both must run on the thread that built the scene,
 * before another context takes its place.
 */
#include "raster/llvmpipepeer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/osmesa.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "util/colour.h"

namespace limner {

namespace {

// The mesh lies in buffer objects, and is drawn into a framebuffer object: OSMesa would copy every frame out of its
// own, which is no part of drawing.
class glscene {
public:
    glscene(const sheet& mesh, i32 width, i32 height, bool textured)
        : indexcount(static_cast<GLsizei>(3 * mesh.triangles.size())) {
        makecurrent();
        GLuint framebuffer = 0, colourbuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colourbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colourbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourbuffer);
        glViewport(0, 0, width, height);
        glDisable(GL_DITHER);

        // OpenGL looks down -z.
        const projection& view = mesh.view;
        // Chosen so that the frustum's edges fall on the target's edges. With a width of 1024,
        // centrex and scalex are both 512, so right is 512 * 50 / 512 = 50. The far plane at 5000
        // lies behind the sheet, whose farthest points are at 3000.
        const double right = view.centrex * view.near / view.scalex, top = view.centrey * view.near / view.scaley;
        glMatrixMode(GL_PROJECTION);
        glFrustum(-right, right, -top, top, view.near, 100 * view.near);
        glScalef(1, 1, -1);

        upload(GL_ELEMENT_ARRAY_BUFFER, mesh.triangles);
        upload(GL_ARRAY_BUFFER, mesh.points);
        // The stride steps over the fourth float of each point. The null pointer is an offset into
        // the buffer bound at this moment, so each upload must come just before the pointer call
        // that uses it.
        glVertexPointer(3, GL_FLOAT, sizeof(float4), nullptr);
        glEnableClientState(GL_VERTEX_ARRAY);
        upload(GL_ARRAY_BUFFER, mesh.colours);
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, 0, nullptr);
        glEnableClientState(GL_COLOR_ARRAY);
        if (textured) addtexture(mesh);
    }

    void draw() const {
        glDrawElements(GL_TRIANGLES, indexcount, GL_UNSIGNED_INT, nullptr);
        // Waits until the pixels are filled; otherwise the time would cover little more than
        // queueing the triangles.
        glFinish();
    }

private:
    void makecurrent() {
        // Mesa reads these while it creates the context, so they must be set first. Zero threads
        // keeps the rasteriser on the calling thread.
        setenv("GALLIUM_DRIVER", "llvmpipe", 1);
        setenv("LP_NUM_THREADS", "0", 1);
        context.reset(OSMesaCreateContextExt(OSMESA_BGRA, 0, 0, 0, nullptr));
        // OSMesa demands a buffer of its own even though the drawing goes elsewhere, so it gets a
        // single pixel. The renderer's name is checked because Mesa may have picked another
        // driver.
        if (!context || !OSMesaMakeCurrent(context.get(), &unusedpixel, GL_UNSIGNED_BYTE, 1, 1) ||
            !std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {
            throw std::runtime_error("OSMesa has no llvmpipe");
        }
    }

    template <class element>
    static void upload(GLenum binding, const std::vector<element>& elements) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(binding, buffer);
        glBufferData(binding, static_cast<GLsizeiptr>(elements.size() * sizeof(element)), elements.data(),
                     GL_STATIC_DRAW);
    }

    static void addtexture(const sheet& mesh) {
        upload(GL_ARRAY_BUFFER, mesh.coordinates);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        // A row of the source is texturepitch texels long, of which the upload takes the first
        // texturesize.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texturepitch);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texturesize, texturesize, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     mesh.texels.data());
        // The default minifying filter needs mipmaps, and without them the texture would not be
        // applied. The wrap mode stays at its default, repeat, which the sheet needs as its
        // coordinates count up past 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glEnable(GL_TEXTURE_2D);
    }

    u32 unusedpixel = 0;
    std::unique_ptr<osmesa_context, decltype(&OSMesaDestroyContext)> context{
        nullptr, OSMesaDestroyContext};  // owns every GL object
    GLsizei indexcount;
};

}  // namespace

workload llvmpipemesh(stage& screen, gridsize grid, bool textured) {
    const i32 width = screen.context.width, height = screen.context.height;
    // The sheet is a temporary: its arrays are copied into GL buffers before it dies. The draw's
    // closure holds the scene, and so the context, alive; the readback does not, so it may run
    // only while the draw still exists.
    const auto scene = std::make_shared<glscene>(sheet(grid, screen.context), width, height, textured);

    // It starts from the stage's picture, so that what it leaves undrawn shows.
    const u32 background = screen.pixels[0];
    glClearColor(redof(background) / 255.0f, greenof(background) / 255.0f, blueof(background) / 255.0f,
                 alphaof(background) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL reads the bottom row first, but the sheet's y grows downward and was not flipped, so
    // its top row is at OpenGL's bottom and lands first in the stage.
    return {[scene] { scene->draw(); }, std::ssize(screen.pixels),
            [=, &screen] { glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, screen.pixels.data()); }};
}

}  // namespace limner
