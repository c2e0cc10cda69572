set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# The same input gives the same pixels everywhere: every float operation is rounded on its own.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off -fno-math-errno)

# A failed consistency check names its source file from src/, wherever the library was built.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/src/=)

# On Windows a processor fault of the library's own is thrown from the faulting instruction (bridge/faults.h). A JVM
# calls a native, and Windows calls the DLL's entry point and the fault handler, with the stack aligned to 4 bytes
# only: each function that needs 16 aligns it again itself. MinGW's GCC does that by default; the library relies on it.
if(WIN32)
    add_compile_options(-fnon-call-exceptions -mstackrealign)
endif()

if(LIMNER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
