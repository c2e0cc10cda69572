// A point or direction. Sums run in the order x, y, z.
#pragma once

#include <array>

#include "util/arithmetic.h"
#include "util/simd/float4.h"
#include "util/types.h"

namespace limner {

struct vec3 {
    float x = 0, y = 0, z = 0;
};

constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr vec3 operator*(vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
constexpr float dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments matters: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), and swapped they
// give its negative.
constexpr vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Exact up to 16777216 in size; 16777217 already becomes 16777216.
constexpr vec3 tovec3(i32 x, i32 y, i32 z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// The fourth lane is lost, so a way back through tofloat4 has to supply it again.
inline vec3 xyz(float4 v) { return {v[0], v[1], v[2]}; }
inline float4 tofloat4(vec3 v, float fourth) { return float4{v.x, v.y, v.z, fourth}; }

// A float doesn't convert to vec3, so the inner calls can't come back here.
inline std::array<i32, 3> truncate(vec3 v) { return {truncate(v.x), truncate(v.y), truncate(v.z)}; }

}  // namespace limner
