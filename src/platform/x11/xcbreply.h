// XCB hands what the server sent over in memory of malloc's, which the receiver frees.
#pragma once

#include <cstdlib>
#include <memory>

namespace limner {

// Owns a reply, an event or an error that XCB has handed over; null stays null.
template <class message>
auto xcbreply(message* received) {
    return std::unique_ptr<message, void (*)(void*)>(received, std::free);
}

}  // namespace limner
