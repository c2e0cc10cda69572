// The natives that are running. There is more than one only while a native waits on a callback into Java, and that
// callback has called another native.
#pragma once

#include <cstdint>

struct JNIEnv_;
class _jthrowable;  // NOLINT(bugprone-reserved-identifier): JNI's own name

namespace limner {

class nativecall {
public:
    explicit nativecall(JNIEnv_* env) : env(env), outer(current), serial(++lastserial) { current = this; }
    ~nativecall() { current = outer; }
    nativecall(const nativecall&) = delete;
    nativecall& operator=(const nativecall&) = delete;

    // Whether the call with this serial number is waiting on a callback.
    static bool iswaiting(std::uint64_t serial) {
        for (const nativecall* call = current ? current->outer : nullptr; call; call = call->outer) {
            if (call->serial == serial) return true;
        }
        return false;
    }

    // The innermost call; null outside the natives.
    static inline nativecall* current = nullptr;

    JNIEnv_* const env;
    nativecall* const outer;
    const std::uint64_t serial;

    // What a callback threw. It is kept aside, so that the native may go on using JNI, and thrown when the native ends.
    _jthrowable* thrown = nullptr;

private:
    static inline std::uint64_t lastserial = 0;
};

}  // namespace limner
