#pragma once
// The records the cloth's compute program reads, as its buffers lay them out: 4-byte fields,
// tightly packed, in this order.
#include <cstdint>

#include "engine/core/Math.h"

namespace forces {

struct EdgeStruct {
    int startIndex;
    int endIndex;
};

struct DistanceConstraintStruct {
    EdgeStruct edge;
    float restLength;
};

// index2 and index3 are the shared edge (smaller first); index0 and index1 the corners of the two
// triangles off that edge.
struct BendingConstraintStruct {
    int index0, index1, index2, index3;
    float restAngle;  // radians
};

struct UInt3Struct {
    uint32_t deltaXInt, deltaYInt, deltaZInt;
};

struct CollidableSphereStruct {
    engine::Vector3 center;  // world
    float radius;
};

struct CollidableCubeStruct {
    engine::Vector3 center;  // world
    engine::Vector3 extent;  // half-sizes, world, axis-aligned
};

static_assert(sizeof(EdgeStruct) == 8 && sizeof(DistanceConstraintStruct) == 12);
static_assert(sizeof(BendingConstraintStruct) == 20 && sizeof(UInt3Struct) == 12);
static_assert(sizeof(CollidableSphereStruct) == 16 && sizeof(CollidableCubeStruct) == 24);
static_assert(sizeof(engine::Vector3) == 12);

}  // namespace forces
