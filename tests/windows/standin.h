// A stand-in for the JVM, as far as the natives need one: objects, classes, arrays and exceptions behind a JNIEnv of
// its own. It builds for Windows and for Linux, so that both libraries get the same calls.
#pragma once

#include <jni.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace standin {

// Every object, class and array is one of these, handed out as its address.
struct object {
    std::string type;   // the class's name as FindClass takes it; "[I" and the like for arrays; "class" for a class
    std::string named;  // a class's own name
    jlong nativeid = 0;
    std::vector<std::uint8_t> bytes;  // an array's elements
    jsize length = 0;
    std::vector<jobject> elements;  // an object array's
    std::string message;            // a throwable's
    void* window = nullptr;         // a component's, which JAWT gives out
};

// The Java code of the context's class that the natives call back: the requests for a texture's properties and for
// its pixels. The pool's request for room, and the one for a new shadow, need none.
struct callbacks {
    std::function<bool(jobject self, bool pixels, jshort id)> texture;
};

class vm {
public:
    vm();

    JNIEnv* env() { return &environment; }

    jobject make(const std::string& type);
    jobject makecomponent(void* window);
    template <class element>
    jobject makearray(const std::string& type, const std::vector<element>& values) {
        object& made = *reinterpret_cast<object*>(make(type));
        made.length = static_cast<jsize>(values.size());
        made.bytes.resize(values.size() * sizeof(element));
        if (!values.empty()) std::memcpy(made.bytes.data(), values.data(), made.bytes.size());
        return reinterpret_cast<jobject>(&made);
    }
    jobject makeobjectarray(const std::vector<jobject>& values);

    static object& of(jobject handle) { return *reinterpret_cast<object*>(handle); }
    template <class element>
    static std::vector<element> elements(jobject array) {
        const object& held = of(array);
        std::vector<element> values(held.length);
        std::memcpy(values.data(), held.bytes.data(), held.bytes.size());
        return values;
    }

    // "java/lang/IllegalArgumentException: its message", and clears it; "nothing" if none is pending.
    std::string takeexception();

    callbacks client;
    // What every SetLongField wrote.
    std::vector<jlong> writtenids;
    // Where GetPrimitiveArrayCritical points while this is set: somewhere that faults.
    bool spoilcritical = false;

    static vm* current;

private:
    JNINativeInterface_ table{};
    JNIEnv environment{};
    std::deque<object> objects;
    jobject pending = nullptr;

    friend struct functions;
};

}  // namespace standin
