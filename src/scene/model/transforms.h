// Lasting changes to a model's shape, extra points included. They differ in the derived data that they drop, and what
// a client sees depends on that: each says what stays.
#pragma once

#include "scene/model/model.h"

namespace limner {

// The normals are built again, but the lit colours stay: the light turns with the model.
void rotatex(model& mesh, i32 angle);
void rotatey(model& mesh, i32 angle);
void rotatez(model& mesh, i32 angle);

// Turns the normals too, but for the shared ones, and the model is lit again. Without normals, as `rotatey`.
void rotateynormals(model& mesh, i32 angle);

// Turn the vertex normals too; everything else stays, even the bounds. Without normals, as `rotatex` and `rotatez`.
void rotatexnormals(model& mesh, i32 angle);
void rotateznormals(model& mesh, i32 angle);

// The bounds stay.
void translate(model& mesh, i32 dx, i32 dy, i32 dz);

// By 128ths, rounding down to whole units on each axis that changes. The normals stay.
void scale(model& mesh, i32 sx, i32 sy, i32 sz);

void mirrorz(model& mesh);

}  // namespace limner
