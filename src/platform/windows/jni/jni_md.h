// The machine-dependent part of jni.h for 32-bit Windows, which the JDK of a Linux host lacks.
//
// A JVM calls a native as __stdcall, with the stack aligned to 4 bytes only, which the build makes up for
// (-mstackrealign). jint is int, as on Linux: it has the size of Windows' long, and the portable code passes it where
// it takes an i32.
#pragma once

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef int jint;
typedef long long jlong;
typedef signed char jbyte;
