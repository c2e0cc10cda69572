/*
 * Presents images through an xcbcontext to a test X server and compares what the server shows with
 * a model of the window. It covers shared memory and the plain path, images wider than the
 * protocol can address, and the failures that must come back as false: a lost window, a stopped
 * server, and a screen of another depth.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/x11/xcbcontext.h"
#include "platform/x11/xserver.h"
#include "support/random.h"

namespace limner {
namespace {

constexpr u32 onepixel = 0x123456;
constexpr rowview<const u32> dot{&onepixel, 1, 1, 1};

// Presents areas of ever new noise, in an image that is as high as the window, and no narrower.
void expectareasshown(xserver& server, i32 imagewidth) {
    // The first area spans the whole window, so what the window showed before does not matter. The
    // third is a single pixel in the far corner.
    const rect areas[] = {{0, 0, imagewidth, xserver::height}, {1, 2, 699, 497}, {699, 499, 700, 500}, {0, 7, 700, 9}};
    randomsource random(1);
    std::vector<u32> image(imagewidth * xserver::height), expected(xserver::width * xserver::height);
    xcbcontext dc(server.window);
    for (const rect area : areas) {
        for (i32 y = 0; y < xserver::height; ++y) {
            for (i32 x = 0; x < xserver::width; ++x) {
                // Pixels outside the area change as well, while `expected` keeps their old values,
                // so presenting too much would show. The top byte is masked off, as it is not part
                // of the colour.
                const u32 pixel = image[y * imagewidth + x] = random.bits();
                if (!area.cut(x, y, 1, 1).empty()) expected[y * xserver::width + x] = pixel & 0xffffff;
            }
        }
        ASSERT_TRUE(dc.present({image.data(), imagewidth, imagewidth, xserver::height}, area));
        ASSERT_TRUE(server.shown() == expected) << "the area at " << area.left << ", " << area.top;
    }
}

TEST(xcbcontext, shows_areas_with_and_without_shared_memory) {
    constexpr struct {
        const char *what, *options, *host;
        bool shares;
    } cases[] = {
        {"a local server", "", "", true},
        {"a server without MIT-SHM", "-extension MIT-SHM", "", false},
        {"a server across the network", "-listen tcp", "127.0.0.1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xserver server(24, c.options, c.host);
        // Makes sure that the case really takes the path it is meant to test, since the pictures
        // would look the same either way.
        EXPECT_EQ(sharedpixels(server.connection, 1, 1).rows.first != nullptr, c.shares);
        expectareasshown(server, xserver::width);
        expectareasshown(server, 66000);  // beyond the protocol's coordinates
    }
}

TEST(xcbcontext, fails_once_the_window_or_the_server_has_gone) {
    // By default, writing to the socket of a stopped server would end the whole test program.
    std::signal(SIGPIPE, SIG_IGN);  // as a JVM does
    for (const auto mishap : {&xserver::destroywindow, &xserver::stop}) {
        xserver server;
        xcbcontext dc(server.window);
        EXPECT_TRUE(dc.present(dot, {0, 0, 1, 1}));
        (server.*mishap)();
        EXPECT_FALSE(dc.present(dot, {0, 0, 1, 1}));
        // A context made after the mishap must fail in the same way as one that had already
        // worked.
        EXPECT_FALSE(xcbcontext(server.window).present(dot, {0, 0, 1, 1}));
    }
}

TEST(xcbcontext, fails_on_a_screen_of_another_pixel_format) {
    // A depth of 30 has ten bits to a channel, where these pixels have eight.
    const xserver server(30);
    EXPECT_FALSE(xcbcontext(server.window).present(dot, {0, 0, 1, 1}));
}

}  // namespace
}  // namespace limner
