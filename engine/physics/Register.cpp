// The physics classes as scene data and calls by name see them, and the physics service.
#include "engine/assets/Mesh.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MouseEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WaterVolume.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {
// A physics material file holds its fields as JSON ({"dynamicFriction": 0.4, ...}).
std::shared_ptr<Asset> LoadPhysicMaterial(const std::string& path, const std::optional<std::string>& bytes) {
    // Starts from a default-constructed material. When the file has no bytes it is returned as it
    // is, without a warning, so the caller gets a non-null material on every path and can't tell
    // an absent file from one that holds just the defaults.
    auto m = std::make_shared<PhysicMaterial>();
    if (!bytes) return m;
    // The false argument turns off exceptions in the JSON parser: malformed text comes back as a
    // discarded value, which is tested below. The nullptr means no parser callback.
    Json j = Json::parse(*bytes, nullptr, false);
    // Finds the field table by C++ type. It is looked up when a material is loaded, so the table
    // must have been registered by then.
    const TypeInfo* t = TypeRegistry::Get().Find(typeid(PhysicMaterial));
    ReadContext ctx;
    ctx.where = path;
    // The order of the tests matters: t is dereferenced and the fields are read only once the text
    // has parsed, is a JSON object and the type is known. A file holding [1, 2] parses but is no
    // object, so it stops at the second test.
    if (j.is_discarded() || !j.is_object() || !t || !ReadFields(*t, m.get(), j, ctx)) {
        // The detail comes from ctx, which is still empty when a test before ReadFields failed.
        // The [1, 2] file is therefore reported with its path alone.
        Log::Warning("physics material '" + path + "' could not be read" +
                     (ctx.error.empty() ? "" : ": " + ctx.error) + "; using the default surface");
        // A fresh material rather than m, so that values ReadFields stored before it failed don't
        // leak into the fallback.
        return std::make_shared<PhysicMaterial>();
    }
    return m;
}
}  // namespace

QUILLET_REGISTER(EnginePhysics) {
    // Registers factories, not objects: each call of a lambda makes a new system and hands its
    // ownership to the caller.
    World::RegisterSystemFactory([] { return std::make_unique<PhysicsWorld>(); });
    World::RegisterSystemFactory([] { return std::make_unique<MouseEvents>(); });
    // Keyed by the same type that LoadPhysicMaterial looks up. The loader may be registered ahead
    // of the PhysicMaterial fields below because it needs them only when it runs.
    Assets::RegisterLoader(typeid(PhysicMaterial), &LoadPhysicMaterial);

    // These lists give names without numbers, so a name's place is all that ties it to its
    // enumerator. A change of order in an enum has to be repeated here.
    EnumNames<PhysicMaterialCombine>({"Average", "Minimum", "Multiply", "Maximum"});
    EnumNames<ForceMode>({"Force", "Acceleration", "Impulse", "VelocityChange"});
    EnumNames<RigidbodyInterpolation>({"None", "Interpolate", "Extrapolate"});
    EnumNames<CollisionDetectionMode>(
        {"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"});

    // These names are also the keys of a material file, so renaming one changes which files can be
    // read.
    Class<PhysicMaterial>("PhysicMaterial")
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);

    // enabled goes through its setter, so a write by name runs set_enabled instead of just storing
    // a flag. material and sharedMaterial bind the same member: setting one changes the other, and
    // there is no separate copy per collider.
    Class<Collider, Component>("Collider")
        .Property("enabled", &Collider::enabled, &Collider::set_enabled)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("material", &Collider::material)
        .Field("sharedMaterial", &Collider::material)
        .Field("contactOffset", &Collider::contactOffset);
    // The second template argument names the base, so the shapes list only the fields they add to
    // Collider.
    Class<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
    Class<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
    Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    Class<MeshCollider, Collider>("MeshCollider")
        .Field("convex", &MeshCollider::convex)
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Field("size", &MeshCollider::size);

    // A Record names no base and here has only plain fields.
    Record<WheelFrictionCurve>("WheelFrictionCurve")
        .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
    Record<JointSpring>("JointSpring")
        .Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
    // Torques and steering are plain fields: a write by name only stores the number, which takes
    // effect when the wheel's code next reads it.
    Class<WheelCollider, Collider>("WheelCollider")
        .Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);

    Class<ConstantForce, Behaviour>("ConstantForce")
        .Field("force", &ConstantForce::force)
        .Field("relativeForce", &ConstantForce::relativeForce);
    Class<WaterVolume, Behaviour>("WaterVolume")
        .Field("density", &WaterVolume::density)
        .Field("surfaceHeight", &WaterVolume::surfaceHeight);
    // velocity, angularVelocity and centerOfMass are properties so that writes pass through the
    // Rigidbody setters; the other values are stored directly. Sleep, WakeUp and ResetCenterOfMass
    // are registered as methods, to be called by name.
    Class<Rigidbody, Component>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("detectCollisions", &Rigidbody::detectCollisions)
        .Field("constraints", &Rigidbody::constraints)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
        .Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("ResetCenterOfMass", &Rigidbody::ResetCenterOfMass);

    Record<JointMotor>("JointMotor")
        .Field("targetVelocity", &JointMotor::targetVelocity)
        .Field("force", &JointMotor::force)
        .Field("freeSpin", &JointMotor::freeSpin);
    Record<JointLimits>("JointLimits")
        .Field("min", &JointLimits::min)
        .Field("max", &JointLimits::max)
        .Field("bounciness", &JointLimits::bounciness);
    Class<Joint, Component>("Joint")
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("enableCollision", &Joint::enableCollision)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque);
    // Each use flag is separate from its settings, so clearing useMotor by name leaves the motor
    // values in place for when it is set again.
    Class<HingeJoint, Joint>("HingeJoint")
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motor", &HingeJoint::motor)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring);
    // Adds no fields to Joint, but still needs its entry to be known by name.
    Class<FixedJoint, Joint>("FixedJoint");
    // The key spring also occurs in JointSpring and HingeJoint. Keys belong to their own type, so
    // each binds a different member.
    Class<SpringJoint, Joint>("SpringJoint")
        .Field("spring", &SpringJoint::spring)
        .Field("damper", &SpringJoint::damper)
        .Field("minDistance", &SpringJoint::minDistance)
        .Field("maxDistance", &SpringJoint::maxDistance)
        .Field("tolerance", &SpringJoint::tolerance);
}

}  // namespace engine
