// Memory that the X server reads too (MIT-SHM). It is handed over as a file descriptor, which a server on another
// machine can't receive, and so can't mistake for memory of its own. The server lets go when the connection closes.
#pragma once

#include <xcb/shm.h>

#include "util/rect.h"

namespace limner {

class sharedpixels {
public:
    // `rows` stays empty when the server can't share memory with this process.
    sharedpixels(xcb_connection_t* connection, i32 width, i32 height);
    ~sharedpixels();
    sharedpixels(const sharedpixels&) = delete;
    sharedpixels& operator=(const sharedpixels&) = delete;

    const xcb_shm_seg_t segment;
    rowview<u32> rows;

private:
    const std::size_t bytes;
};

}  // namespace limner
