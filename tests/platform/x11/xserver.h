// An X server that is the default display while it lives, with one window that a test can read back.
#pragma once

#include <signal.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/x11/xcbreply.h"
#include "util/types.h"

namespace limner {

// Owns the server process, the connection and the window for as long as it lives. DISPLAY is
// changed for the whole test process, so two of these at once would overwrite each other's
// setting.
class xserver {
public:
    // The window lies inside the 800x600 screen, so all of its pixels can be read back.
    static constexpr i32 width = 700, height = 500;

    // Clients reach it through `host`, or through its local socket when that is empty.
    explicit xserver(i32 depth = 24, const std::string& options = "", const std::string& host = "") {
        // The shell prints its own process id and then becomes Xvfb through exec, so that id is
        // the server's. Xvfb writes its display number once it is ready, which makes the fscanf
        // below wait for it.
        const std::string command = "echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 800x600x" +
                                    std::to_string(depth) + " " + options + " 2>/dev/null";
        output = popen(command.c_str(), "r");
        int display = 0;
        if (std::fscanf(output, "%d %d", &process, &display) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (host + ":" + std::to_string(display)).c_str(), true);

        // Without a name xcb takes the display from DISPLAY, so this has to follow the setenv.
        connection = xcb_connect(nullptr, nullptr);
        window = xcb_generate_id(connection);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Waits for the server's answer, so the window is mapped when the constructor returns.
        xcbreply(xcb_request_check(connection, xcb_map_window_checked(connection, window)));
    }

    ~xserver() {
        xcb_disconnect(connection);
        stop();
        unsetenv("DISPLAY");
    }

    void stop() {
        // A test may stop the server early; the destructor then calls this again to no effect.
        if (!output) return;
        // pclose waits for the process to end, so the signal has to go first.
        kill(process, SIGTERM);
        pclose(output);
        output = nullptr;
    }

    void destroywindow() { xcbreply(xcb_request_check(connection, xcb_destroy_window_checked(connection, window))); }

    // As 0xRRGGBB.
    std::vector<u32> shown() {
        const auto request =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, 0xffffff);
        const auto image = xcbreply(xcb_get_image_reply(connection, request, nullptr));
        // Reads each pixel as 32 bits, as the default depth of 24 is stored.
        const auto* pixels = reinterpret_cast<const u32*>(xcb_get_image_data(image.get()));
        return {pixels, pixels + width * height};
    }

    xcb_connection_t* connection;
    xcb_window_t window;

private:
    std::FILE* output;
    pid_t process = 0;
};

}  // namespace limner
