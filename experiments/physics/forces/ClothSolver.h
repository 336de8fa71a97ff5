#pragma once
// The cloth's compute program, "PBDClothSolver": nine kernels of 8 threads a group, one thread per
// particle, constraint, or pinned particle (ids past the count do nothing).
//
//   ApplyExternalForces      velocity += "gravity" x "dt"
//   DampVelocities           "dampingMethod" 1: velocity x (1 - "dampingStiffness"); 2: only the part of
//                            each velocity that differs from the cloth's mean velocity is damped
//   ApplyExplicitEuler       projected position = position + velocity x "dt"
//   ProjectConstraintDeltas  threads below "numDistanceConstraints" pull an edge towards its rest
//                            length ("stretchStiffness" when longer, "compressionStiffness" when
//                            shorter); the rest bend a pair of triangles ("bendingStiffness"): with
//                            "bendingMethod" 0 towards its rest angle, with 1 towards flat by the
//                            isometric bending energy of its matrix in "bendingQ". Corrections are
//                            summed per particle and counted.
//   AverageConstraintDeltas  projected position += summed correction / count; the sums cleared
//   SatisfySphereCollisions  a projected position inside a sphere goes to its surface, slowed by friction
//   SatisfyCubeCollisions    one inside an axis-aligned box leaves by its nearest face, slowed the same way
//   SatisfyPointConstraints  a pinned particle stays where it is; the grabbed one ("hasTempPointConstraint",
//                            "tempPointConstraint") moves by "deltaPointConstraint"
//   UpdatePositions          velocity = (projected - position) / "dt" x friction; position = projected
//
// A GPU form sums the corrections with atomic adds on integers ("deltaPosAsInt"); here the threads
// run one after another and the sums are plain float sums in "deltaPos", which "deltaPosAsInt" mirrors
// as zero.
#include "engine/core/Math.h"
#include "experiments/physics/forces/Utility.h"

namespace forces {

inline constexpr char kClothSolverProgram[] = "PBDClothSolver";
inline constexpr int kClothSolverGroupSize = 8;
// What a particle touching a sphere or a box keeps of its velocity in that step.
inline constexpr float kContactFriction = 0.6f;

// The isometric bending matrix of a pair of triangles as it rests: corners p0 and p1 off the
// shared edge p2-p3. Q = 3 / (A0 + A1) K Kt with A0, A1 the triangles' areas and K the edge's
// cotangent weights, so that 1/2 sum Q(j, k) xj.xk is the pair's bending energy (zero when flat, for
// any stretch-free pose). All zero for a pair with no area.
Matrix4x4 IsometricBendingMatrix(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);

// Makes the program known to the compute layer (the module's registration calls it).
void DefineClothSolver();

}  // namespace forces
