#pragma once
// A piece of cloth: the component turns its object's mesh (its own, or a generated grid) into
// particles joined by distance and bending constraints, and advances them every frame with a
// fixed-step position-based solver on the compute program "PBDClothSolver" (ClothSolver.h): forces,
// damping, integration, constraint projection, collisions with spheres and boxes, pinned particles,
// and a particle the student grabs with the pointer and moves with it or with the keys I K J L U O.
// A child "back" shows the other face (the same particles, every triangle turned over).
#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/compute/ComputeShader.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/forces/ClothRecords.h"
#include "experiments/physics/forces/LabFrame.h"
#include "experiments/physics/forces/Triangle.h"
#include "experiments/physics/forces/Utility.h"

namespace forces {

enum class DampingMethod { noDamping = 0, simpleDamping = 1, smartDamping = 2 };
enum class BendingMethod { DihedralBending = 0, isometricBending = 1 };
enum class PointConstraintType { none = 0, topRow = 1, topCorners_1 = 2, leftRow = 3, leftCorners = 4 };

class GPUClothSimulator : public Lab::Thin<GPUClothSimulator, engine::Behaviour, "GPUClothSimulator"> {
  public:
    // The mesh.
    bool useExistingMesh = false;
    int rows = 10, columns = 10;
    float vertexMass = 2;

    // The solver.
    float timestep = 0.02f;
    int iterationNum = 5;
    engine::Vector3 gravity;
    float distanceStretchStiffness = 0.8f;
    float distanceCompressionStiffness = 0.8f;
    float bendingStiffness = 0.1f;
    DampingMethod dampingMethod = DampingMethod::noDamping;
    BendingMethod bendingMethod = BendingMethod::DihedralBending;
    float dampingStiffness = 0.02f;
    PointConstraintType pointConstraintType = PointConstraintType::none;
    std::vector<int> pointConstraintCustomIndices;
    bool enableMouseInteraction = false;
    std::vector<engine::Ref<engine::GameObject>> collidableObjects;
    std::shared_ptr<engine::ComputeShader> PBDClothSolver;
    int workGroupSize = 8;

    // Built at start.
    float invMass = 0;
    std::shared_ptr<engine::Mesh> mesh, reverseMesh;
    int numParticles = 0;
    std::vector<engine::Vector3> positions, velocities, deltaPositionArray;
    std::vector<float> frictions;
    std::vector<UInt3Struct> deltaPosUintArray;
    std::vector<int> deltaCounterArray;
    std::vector<Triangle> triangles;
    std::vector<DistanceConstraintStruct> distanceConstraints;
    int numDistanceConstraints = 0;
    std::vector<BendingConstraintStruct> bendingConstraints;
    int numBendingConstraints = 0;
    // Per bending constraint, its isometric bending matrix (the "isometricBending" method's).
    std::vector<Matrix4x4> bendingQ;

    // Run-time state.
    int tempPointConstraint = -1;
    engine::Vector3 deltaPointConstraint, lastMousePos;
    float nextFrameTime = 0;
    int numCollidableSpheres = 0, numCollidableCubes = 0, numPointConstraints = 0;
    std::vector<int> pointConstraints;
    std::shared_ptr<engine::ComputeBuffer> positionsBuffer, projectedPositionsBuffer, velocitiesBuffer,
        frictionsBuffer, deltaPositionsBuffer, deltaPositionsUIntBuffer, deltaCounterBuffer,
        distanceConstraintsBuffer, bendingConstraintsBuffer, bendingQBuffer, collidableSpheresBuffer,
        collidableCubesBuffer, pointConstraintsBuffer;
    int applyExternalForcesKernel = -1, dampVelocitiesKernel = -1, applyExplicitEulerKernel = -1,
        projectConstraintDeltasKernel = -1, averageConstraintDeltasKernel = -1, updatePositionsKernel = -1,
        satisfySphereCollisionsKernel = -1, satisfyCubeCollisionsKernel = -1, satisfyPointConstraintsKernel = -1;
    int numGroups_Vertices = 0, numGroups_DistanceConstraints = 0, numGroups_BendingConstraints = 0,
        numGroups_AllConstraints = 0, numGroups_PointConstraints = 0;
    // The program this cloth runs: its own copy of PBDClothSolver, so two cloths keep their own bindings.
    std::shared_ptr<engine::ComputeShader> solver;
    // Solver steps run so far.
    long long stepsRun = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool StartUp();
    void CreateBackSide();
    void AddDistanceConstraints();
    void AddBendingConstraints();
    bool SetupComputeBuffers();
    void SetupCollisionComputeBuffers();
    void AddPointConstraints();
    void SolverStep();
    void PointerAndKeys();
    void ReleaseBuffers();

    bool running_ = false;
    engine::Ref<engine::GameObject> back_;
};

}  // namespace forces
