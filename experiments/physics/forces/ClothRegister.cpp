// The cloth's classes, by the names its scenes use ("forces.GPUClothSimulator"), and its compute
// program "PBDClothSolver", which a scene names as the asset "compute/PBDClothSolver.compute".
#include "engine/reflect/Reflect.h"
#include "experiments/physics/forces/ClothSolver.h"
#include "experiments/physics/forces/GPUClothSimulator.h"

using namespace forces;

QUILLET_REGISTER(forcesCloth) {
    // Defines the compute program under its name alongside the class whose PBDClothSolver field
    // refers to such a program.
    DefineClothSolver();
    // The order of these names matters. The solver compares plain numbers: DampVelocities scales
    // every velocity down when the method is 1, and ProjectConstraintDeltas takes the isometric
    // branch when the bending method is 1. Counted from zero, those are the places of
    // simpleDamping and isometricBending, so a new name belongs at the end of its list.
    engine::EnumNames<DampingMethod>({"noDamping", "simpleDamping", "smartDamping"});
    engine::EnumNames<BendingMethod>({"DihedralBending", "isometricBending"});
    engine::EnumNames<PointConstraintType>({"none", "topRow", "topCorners_1", "leftRow", "leftCorners"});
    // Each string is given separately from the member it stands for, so a member can be renamed in
    // C++ while its string stays as existing scenes spell it.
    kit::ClassOf<Lab, GPUClothSimulator>()
        .Field("useExistingMesh", &GPUClothSimulator::useExistingMesh)
        .Field("rows", &GPUClothSimulator::rows)
        .Field("columns", &GPUClothSimulator::columns)
        .Field("vertexMass", &GPUClothSimulator::vertexMass)
        .Field("timestep", &GPUClothSimulator::timestep)
        .Field("iterationNum", &GPUClothSimulator::iterationNum)
        .Field("gravity", &GPUClothSimulator::gravity)
        .Field("distanceStretchStiffness", &GPUClothSimulator::distanceStretchStiffness)
        .Field("distanceCompressionStiffness", &GPUClothSimulator::distanceCompressionStiffness)
        .Field("bendingStiffness", &GPUClothSimulator::bendingStiffness)
        .Field("dampingMethod", &GPUClothSimulator::dampingMethod)
        .Field("bendingMethod", &GPUClothSimulator::bendingMethod)
        .Field("dampingStiffness", &GPUClothSimulator::dampingStiffness)
        .Field("pointConstraintType", &GPUClothSimulator::pointConstraintType)
        .Field("pointConstraintCustomIndices", &GPUClothSimulator::pointConstraintCustomIndices)
        .Field("enableMouseInteraction", &GPUClothSimulator::enableMouseInteraction)
        .Field("collidableObjects", &GPUClothSimulator::collidableObjects)
        .Field("PBDClothSolver", &GPUClothSimulator::PBDClothSolver)
        .Field("workGroupSize", &GPUClothSimulator::workGroupSize);
}
