# Compiles java/ into limner.jar, and into the prototypes that the natives' sources include: a native whose
# signature differs from its Java declaration does not compile.
find_package(Java 1.8 REQUIRED COMPONENTS Development)
include(UseJava)

file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET jdk NORMALIZE ${javac}/../..)
if(WIN32)
    set(jni_includes ${jdk}include ${PROJECT_SOURCE_DIR}/src/platform/windows/jni)
else()
    set(jni_includes ${jdk}include ${jdk}include/linux)
endif()

set(CMAKE_JAVA_COMPILE_FLAGS --release 8 -Xlint:all,-options -Werror)
file(GLOB java_sources CONFIGURE_DEPENDS java/*.java)
add_jar(limner_jar ${java_sources} OUTPUT_NAME limner
    GENERATE_NATIVE_HEADERS limner_javah DESTINATION ${PROJECT_BINARY_DIR}/generated/java)

add_library(limner_prototypes INTERFACE)
target_link_libraries(limner_prototypes INTERFACE limner_javah)
target_include_directories(limner_prototypes SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/generated)
