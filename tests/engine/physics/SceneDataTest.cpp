// Every physics component and the camera written in a scene file with its fields, and loaded.
#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using engine::GameObject;
using engine::Vector3;
using physics_test::PhysicsTest;

// Writes a scene as JSON text, loads it through a test world and compares the components that come
// out with the values in the text. The first test loads a full scene, with one material served by
// an asset provider, and then steps the physics. The second gives a field a value of the wrong
// kind and expects the whole scene to be refused. The third loads a broken material file and
// expects a usable material plus a log message. Providers are registered with Assets and not with
// the world, so the tests that add one also remove it.
TEST_F(PhysicsTest, EveryComponentLoadsFromSceneData) {
    int provider = engine::Assets::AddProvider([](const std::string& path) -> std::optional<std::string> {
        if (path == "physics/ice.physicMaterial")
            return std::string(
                R"({"dynamicFriction": 0.05, "staticFriction": 0.1, "frictionCombine": "Minimum"})");
        // Any other path is declined, so this provider answers for the ice material alone.
        return std::nullopt;
    });
    engine::testkit::TestWorld world;
    // Objects 2 and 3 refer to each other's Rigidbody by id, so no order of the objects would let
    // each reference be resolved as it is read; the targets have to exist first.
    auto r = world.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 40,
        "orthographic": true, "orthographicSize": 3, "nearClipPlane": 0.1, "farClipPlane": 500, "depth": 2,
        "rect": [0, 0, 0.5, 0.5], "cullingMask": 255, "clearFlags": "SolidColor", "backgroundColor": "#FF0000",
        "targetTexture": {"width": 64, "height": 32}, "enabled": true}]},
      {"id": 2, "name": "Body", "transform": {"position": [0, 5, 0]}, "components": [
        {"type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 0.1, "useGravity": false, "isKinematic": false,
         "constraints": 112, "interpolation": "Interpolate", "collisionDetectionMode": "Continuous",
         "maxAngularVelocity": 50, "velocity": [1, 0, 0], "centerOfMass": [0, -0.5, 0]},
        {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 2, 3], "isTrigger": false,
         "material": {"dynamicFriction": 0.2, "staticFriction": 0.3, "bounciness": 0.4, "bounceCombine": "Maximum"}},
        {"type": "SphereCollider", "radius": 0.75, "center": [1, 0, 0], "isTrigger": true},
        {"type": "CapsuleCollider", "radius": 0.2, "height": 1.5, "direction": 2},
        {"type": "HingeJoint", "connectedBody": {"ref": 3, "component": "Rigidbody"}, "anchor": [0, 1, 0],
         "axis": [0, 0, 1], "useMotor": true, "motor": {"targetVelocity": 90, "force": 10},
         "useLimits": true, "limits": {"min": -30, "max": 45}, "useSpring": false,
         "spring": {"spring": 5, "damper": 1, "targetPosition": 10}}]},
      {"id": 3, "name": "Other", "transform": {"position": [0, 8, 0]}, "components": [
        {"type": "Rigidbody", "isKinematic": true},
        {"type": "MeshCollider", "convex": true, "size": [2, 2, 2], "sharedMaterial": {"asset": "physics/ice.physicMaterial"}},
        {"type": "FixedJoint", "enableCollision": true},
        {"type": "SpringJoint", "spring": 50, "damper": 2, "minDistance": 1, "maxDistance": 3,
         "connectedBody": {"ref": 2, "component": "Rigidbody"}}]},
      {"id": 4, "name": "Car", "components": [{"type": "Rigidbody", "mass": 1200}],
       "children": [{"id": 5, "name": "Wheel", "components": [{"type": "WheelCollider", "radius": 0.4,
         "suspensionDistance": 0.2, "mass": 15, "wheelDampingRate": 1, "motorTorque": 100, "brakeTorque": 5,
         "steerAngle": 12, "suspensionSpring": {"spring": 20000, "damper": 2000, "targetPosition": 0.3},
         "forwardFriction": {"stiffness": 1.5, "extremumSlip": 0.3}, "sidewaysFriction": {"stiffness": 0.8}}]}]}
    ]})");
    // Removed before the first ASSERT, which returns from the test on failure and would otherwise
    // leave the provider registered for later tests. The ice material is checked after this point,
    // so it must not need the provider any more.
    engine::Assets::RemoveProvider(provider);
    ASSERT_TRUE(r.ok) << r.error;
    // Covers the fields that have no check of their own below, such as the wheel's mass and
    // damping rate. As it looks for the absence of a text, it has to be kept in step with the
    // wording of the log message.
    EXPECT_FALSE(world.log().Contains("has no field"));

    auto* cam = GameObject::Find("Cam")->GetComponent<engine::Camera>();
    EXPECT_EQ(cam->fieldOfView, 40);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 3);
    // 0.1 has no exact float, so it is compared with a tolerance; values such as 0.5 and 40 are
    // exact and use EXPECT_EQ.
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.1f);
    EXPECT_EQ(cam->farClipPlane, 500);
    EXPECT_EQ(cam->depth, 2);
    // The outer parentheses keep the commas inside the braces from being taken as further macro
    // arguments.
    EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(cam->cullingMask, 255);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    // The text gives six hex digits and no alpha, which has to load as fully opaque: FF, 00, 00
    // become 1, 0, 0 with alpha 1.
    EXPECT_EQ(cam->backgroundColor, engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(cam->targetTexture);
    EXPECT_EQ(cam->targetTexture->width, 64);
    // The camera's object carries the MainCamera tag in the scene, and main() has to return this
    // very component.
    EXPECT_EQ(engine::Camera::main(), cam);

    GameObject* body = GameObject::Find("Body");
    auto* rb = body->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(rb->mass, 3);
    EXPECT_EQ(rb->drag, 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag, 0.1f);
    EXPECT_FALSE(rb->useGravity);
    // Constraints are written as the number 112 and have to equal the FreezeRotation value, while
    // the two settings after it are written by name.
    EXPECT_EQ(rb->constraints, engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rb->interpolation, engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rb->collisionDetectionMode, engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(rb->maxAngularVelocity, 50);
    // Must be read before the world runs below: with a drag of 0.5 the first steps would already
    // slow the body.
    EXPECT_EQ(rb->velocity(), Vector3(1, 0, 0));
    // The colliders listed after the Rigidbody must not replace the centre of mass given in the
    // scene.
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, -0.5f, 0));
    auto* box = body->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->size, Vector3(1, 2, 3));
    EXPECT_EQ(box->center, Vector3(0, 0.5f, 0));
    // This material is written inline as an object in the collider; the mesh collider further down
    // takes its own from a file.
    ASSERT_TRUE(box->material);
    EXPECT_FLOAT_EQ(box->material->bounciness, 0.4f);
    EXPECT_EQ(box->material->bounceCombine, engine::PhysicMaterialCombine::Maximum);
    auto* sphere = body->GetComponent<engine::SphereCollider>();
    EXPECT_EQ(sphere->radius, 0.75f);
    EXPECT_TRUE(sphere->isTrigger);
    auto* capsule = body->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_EQ(capsule->height, 1.5f);
    auto* hinge = body->GetComponent<engine::HingeJoint>();
    // A forward reference: object 2 names the body of object 3, which comes later in the text.
    EXPECT_EQ(hinge->connectedBody.get(), GameObject::Find("Other")->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(hinge->useMotor);
    EXPECT_EQ(hinge->motor.targetVelocity, 90);
    EXPECT_EQ(hinge->limits.max, 45);
    // The spring settings are kept even though useSpring is false.
    EXPECT_EQ(hinge->spring.targetPosition, 10);
    EXPECT_EQ(hinge->axis, Vector3(0, 0, 1));

    GameObject* other = GameObject::Find("Other");
    auto* mesh = other->GetComponent<engine::MeshCollider>();
    EXPECT_TRUE(mesh->convex);
    // The scene writes this one under the key sharedMaterial, and it has to arrive in the same
    // material field.
    ASSERT_TRUE(mesh->material);
    // Shows that the provider's text was really read: the default surface has 0.6 here, as the
    // last test checks.
    EXPECT_FLOAT_EQ(mesh->material->dynamicFriction, 0.05f);
    EXPECT_EQ(mesh->material->frictionCombine, engine::PhysicMaterialCombine::Minimum);
    EXPECT_TRUE(other->GetComponent<engine::FixedJoint>()->enableCollision);
    auto* spring = other->GetComponent<engine::SpringJoint>();
    EXPECT_EQ(spring->maxDistance, 3);
    // The reference back, from object 3 to the body of object 2, completes the circle.
    EXPECT_EQ(spring->connectedBody.get(), rb);

    // The path goes through the parent, so this also checks that the nested children entry became
    // a child of Car.
    auto* wheel = GameObject::Find("Car/Wheel")->GetComponent<engine::WheelCollider>();
    EXPECT_FLOAT_EQ(wheel->radius, 0.4f);
    EXPECT_EQ(wheel->motorTorque, 100);
    EXPECT_EQ(wheel->steerAngle, 12);
    EXPECT_EQ(wheel->suspensionSpring.spring, 20000);
    EXPECT_FLOAT_EQ(wheel->suspensionSpring.targetPosition, 0.3f);
    EXPECT_FLOAT_EQ(wheel->forwardFriction.stiffness, 1.5f);
    EXPECT_FLOAT_EQ(wheel->forwardFriction.extremumSlip, 0.3f);
    // Only the stiffness is given for this curve, so a partly written friction curve has to load
    // too.
    EXPECT_FLOAT_EQ(wheel->sidewaysFriction.stiffness, 0.8f);

    // And the world runs with all of it: three bodies and the trigger on the first.
    world.RunFor(0.5f, 0.02f);
    // The wheel collider has no Rigidbody of its own and adds nothing to the count; it belongs to
    // the car's body.
    EXPECT_EQ(engine::PhysicsWorld::Current()->bodyCount(), 4);
    EXPECT_FALSE(world.log().Contains("threw"));
}

// A value of the wrong kind fails the load, unlike an unknown field name, which the first test
// looks for in the log.
TEST_F(PhysicsTest, BadPhysicsFieldRefusesTheScene) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "B", "components": [
        {"type": "BoxCollider", "size": "big"}]}]})");
    EXPECT_FALSE(r.ok);
    // The error has to say which component is at fault by its index in the object, here the first
    // and only one.
    EXPECT_NE(r.error.find("components[0]"), std::string::npos) << r.error;
    // Refusal is all or nothing: the object must not be left behind without its collider.
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(PhysicsTest, UnreadableMaterialFileFallsBackToTheDefaultSurface) {
    int provider = engine::Assets::AddProvider([](const std::string& path) -> std::optional<std::string> {
        if (path == "physics/broken.physicMaterial") return std::string("{not json");
        return std::nullopt;
    });
    // The world has to exist before the load, because its log is where the message is looked for.
    engine::testkit::TestWorld world;
    auto m = engine::Assets::Load<engine::PhysicMaterial>("physics/broken.physicMaterial");
    engine::Assets::RemoveProvider(provider);
    // A file that cannot be read still gives a material, not null, so a collider using it keeps a
    // surface.
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->dynamicFriction, 0.6f);
    EXPECT_TRUE(world.log().Contains("physics material 'physics/broken.physicMaterial' could not be read"));
}
