// The library as a JVM sees it: a file of natives, bound by name and called with a JNIEnv and a receiver.
#pragma once

#include <jni.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace standin {

#ifdef _WIN32
// Calls a __stdcall function with these words of arguments on a stack 4 bytes off the alignment of 16 that MinGW's
// code keeps; `unbalanced` says whether the callee left the stack pointer elsewhere than after its arguments.
extern "C" std::uint64_t callmisaligned(const void* function, const std::uint32_t* words, std::uint32_t count,
                                        std::uint32_t* unbalanced);
#endif

class library {
public:
    library(const std::string& path, JNIEnv* env);
    ~library();
    library(const library&) = delete;
    library& operator=(const library&) = delete;

    template <class result = void, class... arguments>
    result call(const char* name, jobject self, arguments... values) {
#ifdef _WIN32
        std::vector<std::uint32_t> words{word(env), word(self)};
        (push(words, values), ...);
        std::uint32_t unbalanced = 0;
        const std::uint64_t answer = callmisaligned(bind(name, 4 * words.size()), words.data(),
                                                    static_cast<std::uint32_t>(words.size()), &unbalanced);
        if (unbalanced) throw std::runtime_error(std::string(name) + " is not __stdcall");
        if constexpr (std::is_void_v<result>) {
            return;
        } else if constexpr (std::is_pointer_v<result>) {
            return reinterpret_cast<result>(static_cast<std::uintptr_t>(answer));
        } else {
            return static_cast<result>(answer);
        }
#else
        using native = result (*)(JNIEnv*, jobject, arguments...);
        return reinterpret_cast<native>(const_cast<void*>(bind(name, 0)))(env, self, values...);
#endif
    }

private:
    // By the names that a JVM tries in turn. The argument bytes count on 32-bit Windows only.
    const void* bind(const std::string& name, std::size_t bytes);

#ifdef _WIN32
    template <class value>
    static std::uint32_t word(value v) {
        if constexpr (std::is_pointer_v<value> || std::is_null_pointer_v<value>) {
            return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(v));
        } else if constexpr (std::is_same_v<value, jfloat>) {
            return std::bit_cast<std::uint32_t>(v);
        } else {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
        }
    }
    template <class value>
    static void push(std::vector<std::uint32_t>& words, value v) {
        static_assert(sizeof(value) <= 4, "no native here takes a long or a double");
        words.push_back(word(v));
    }
#endif

    void* handle;
    JNIEnv* env;
};

}  // namespace standin
