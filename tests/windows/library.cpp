#include "library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin {

#ifdef _WIN32

// A JVM's first choice is the name that Microsoft's compilers give a __stdcall function; its second the plain name.
const void* library::bind(const std::string& name, std::size_t bytes) {
    auto* module = static_cast<HMODULE>(handle);
    const std::string decorated = "_" + name + "@" + std::to_string(bytes);
    for (const std::string& tried : {decorated, name}) {
        if (FARPROC found = GetProcAddress(module, tried.c_str())) return reinterpret_cast<const void*>(found);
    }
    throw std::runtime_error("no export " + decorated + " or " + name);
}

library::library(const std::string& path, JNIEnv* env) : handle(LoadLibraryA(path.c_str())), env(env) {
    if (!handle) throw std::runtime_error("can't load " + path);
}

library::~library() { FreeLibrary(static_cast<HMODULE>(handle)); }

// The arguments start 4 bytes past a multiple of 16, where MinGW's code would have them at one. Copying them leaves
// edi just past them, where a __stdcall callee, which pops its arguments, leaves the stack pointer.
asm(R"(
    .text
    .globl _callmisaligned
_callmisaligned:
    push %ebp
    mov %esp, %ebp
    push %esi
    push %edi
    push %ebx
    mov %esp, %ebx
    mov 16(%ebp), %ecx
    lea (,%ecx,4), %eax
    sub %eax, %esp
    and $-16, %esp
    sub $12, %esp
    mov %esp, %edi
    mov 12(%ebp), %esi
    rep movsl
    call *8(%ebp)
    cmp %esp, %edi
    setne %cl
    movzbl %cl, %ecx
    mov 20(%ebp), %esi
    mov %ecx, (%esi)
    mov %ebx, %esp
    pop %ebx
    pop %edi
    pop %esi
    pop %ebp
    ret
)");

#else

const void* library::bind(const std::string& name, std::size_t) {
    if (void* found = dlsym(handle, name.c_str())) return found;
    throw std::runtime_error("no export " + name);
}

library::library(const std::string& path, JNIEnv* env) : handle(dlopen(path.c_str(), RTLD_NOW)), env(env) {
    if (!handle) throw std::runtime_error(dlerror());
}

library::~library() { dlclose(handle); }

#endif

}  // namespace standin
