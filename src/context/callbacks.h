// What the library asks of its client. Each call may run any natives: it may allocate and so move pool memory, load
// and evict textures, change the context's settings and target, and destroy whatever the current native does not hold.
#pragma once

#include "util/types.h"

class _jobject;  // NOLINT(bugprone-reserved-identifier): JNI's own name

namespace limner {

// As it stands, this is a client that has nothing to give.
class callbacks {
public:
    virtual ~callbacks() = default;

    // Asks for a texture's properties, or for its pixels as well; true when they have been supplied.
    virtual bool callback_EA(u16 /*id*/) { return false; }
    virtual bool callback_MA(u16 /*id*/) { return false; }

    // A pool is about to grow.
    virtual void callback_ZA() {}

    // A local reference to an unbound `ka`; null when the client gave anything else, or threw.
    virtual _jobject* callback_newobject() { return nullptr; }
};

}  // namespace limner
