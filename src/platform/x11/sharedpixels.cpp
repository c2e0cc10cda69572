/*
 * Sets up an image in memory shared with the X server, by mapping an anonymous file and passing
 * its descriptor over. Whichever step fails, the constructor undoes the earlier ones and leaves
 * `rows` empty, which is also how the destructor knows that nothing is mapped.
 */
#include "platform/x11/sharedpixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/x11/xcbreply.h"

namespace limner {

namespace {

bool takesdescriptors(xcb_connection_t* connection) {
    // XCB closes a connection that asks anything of an absent extension.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present) return false;
    const auto version = xcbreply(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    // Descriptors came with version 1.2: 1.1 fails, 1.2 and 2.0 pass.
    return version && (version->major_version > 1 || version->minor_version >= 2);
}

// XCB closes the file.
bool attach(xcb_connection_t* connection, xcb_shm_seg_t segment, int file) {
    constexpr bool readonly = true;
    // The check waits for the server and gives null when there was no error.
    return !xcbreply(xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, segment, file, readonly)));
}

}  // namespace

sharedpixels::sharedpixels(xcb_connection_t* connection, i32 width, i32 height)
    : segment(xcb_generate_id(connection)), bytes(sizeof(u32) * width * height) {
    const int file = takesdescriptors(connection) ? memfd_create("limner", MFD_CLOEXEC) : -1;
    if (file < 0) return;
    // The new file is empty, and touching a mapping beyond a file's end raises SIGBUS.
    const bool sized = ftruncate(file, static_cast<off_t>(bytes)) == 0;
    void* memory = sized ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
    if (memory == MAP_FAILED) {
        // Closed only here, where attach has not taken the descriptor over.
        close(file);
    } else if (attach(connection, segment, file)) {
        rows = {static_cast<u32*>(memory), width, width, height};
    } else {
        munmap(memory, bytes);
    }
}

sharedpixels::~sharedpixels() {
    if (rows.first) munmap(rows.first, bytes);
}

}  // namespace limner
