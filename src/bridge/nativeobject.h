// Java decides when each native object dies, in any order, and even in the middle of another native, from a callback.
// Two rules keep that safe:
//  - one object knows another only through a `reference`, which notices when the other has gone;
//  - a native holds the objects it uses until it returns, and a callback can't destroy what is held.
#pragma once

#include <cstdint>
#include <memory>

#include "bridge/exceptions.h"
#include "bridge/nativecall.h"

namespace limner {

// Ends the native if one of its callbacks has thrown. Its caller sees that exception, not this one.
inline void requirenonethrew() {
    requirestate(!nativecall::current || !nativecall::current->thrown, "A callback threw");
}

class nativeobject {
public:
    // Marks the object as in use until the current native returns.
    void hold() const {
        if (nativecall::current && !nativecall::iswaiting(holder)) holder = nativecall::current->serial;
    }

    // For whatever would pull the object from under a native that is waiting on a callback.
    void requireidle() const {
        requirestate(!nativecall::iswaiting(holder), "The object is in use by the call that made this callback");
    }

protected:
    nativeobject() = default;
    ~nativeobject() = default;

    // A copy is another object: nothing holds it or refers to it.
    nativeobject(const nativeobject&) noexcept {}
    nativeobject& operator=(const nativeobject&) noexcept { return *this; }  // NOLINT(*-self-assignment): takes nothing

private:
    template <class>
    friend class reference;

    mutable std::uint64_t holder = 0;
    mutable std::shared_ptr<const char> life;  // made for the first reference, and expires with the object
};

// A pointer to a native object that does not keep it alive. Each use holds the object.
template <class object>
class reference {
public:
    reference() = default;
    // Implicit, so that an object can be handed on wherever a reference to it is kept.
    reference(object& target) : target(&target) {
        if (!target.life) target.life = std::make_shared<const char>();
        life = target.life;
    }

    // Null when there never was an object, or it has been destroyed.
    object* find() const {
        if (life.expired()) return nullptr;
        target->hold();
        return target;
    }

    // Whether it was never given an object, as opposed to one that has gone.
    bool isunset() const { return !target; }

    object& operator*() const {
        object* found = find();
        requirestate(found, "The object has no context or pool, or has outlived it");
        return *found;
    }

    object* operator->() const { return &**this; }

private:
    object* target = nullptr;
    std::weak_ptr<const char> life;
};

}  // namespace limner
