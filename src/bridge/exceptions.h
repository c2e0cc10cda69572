// The library's failures. Each becomes the Java exception of its name when it reaches the entry wrapper.
// They are thrown by pointer, through `fail` alone, and the wrapper owns what it catches.
#pragma once

#include <string>
#include <utility>

struct JNIEnv_;

namespace limner {

class Exception {
public:
    explicit Exception(std::string message = "") : message(std::move(message)) {}
    virtual ~Exception() = default;

    virtual const char* javaclass() const = 0;

    // Leaves the Java exception pending.
    void throwjava(JNIEnv_* env) const;

    const std::string message;
};

struct RuntimeException final : Exception {
    using Exception::Exception;
    const char* javaclass() const override { return "java/lang/RuntimeException"; }
};

// Never has a message.
struct NullPointerException final : Exception {
    NullPointerException() = default;
    const char* javaclass() const override { return "java/lang/NullPointerException"; }
};

struct OutOfMemory final : Exception {
    using Exception::Exception;
    const char* javaclass() const override { return "java/lang/OutOfMemoryError"; }
};

struct IllegalArgumentException final : Exception {
    using Exception::Exception;
    const char* javaclass() const override { return "java/lang/IllegalArgumentException"; }
};

struct IllegalStateException final : Exception {
    using Exception::Exception;
    const char* javaclass() const override { return "java/lang/IllegalStateException"; }
};

// Throws an `exception` with the given message, if any.
template <class exception, class... text>
[[noreturn, gnu::cold, gnu::noinline]] void fail(text... message) {
    throw new exception(std::move(message)...);
}

inline void requireargument(bool good, const char* message) {
    if (!good) fail<IllegalArgumentException>(message);
}

inline void requirestate(bool good, const char* message) {
    if (!good) fail<IllegalStateException>(message);
}

// A consistency check of the library's own. It raises RuntimeException, where an assert would end the JVM.
void ensure(bool holds, const char* expression, const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace limner
