// The tests' view of a failure: what the library raised, as Java would see it.
#pragma once

#include <memory>
#include <string>

#include "bridge/exceptions.h"

namespace limner {

// What `action` raises, as "IllegalStateException: its message"; "nothing" if it returns.
std::string raised(auto action) {
    try {
        action();
        return "nothing";
    } catch (Exception* thrown) {
        const std::unique_ptr<Exception> exception(thrown);
        const std::string path = exception->javaclass();
        return path.substr(path.rfind('/') + 1) + ": " + exception->message;
    }
}

}  // namespace limner
