// "Recoil of gun" on the bench's own scene, headless at a fixed step: each weapon chosen, shown and
// fired with its recoil and its inference, the rear-blast button only for the launcher, and the
// button of the weapon shown locked.
#include "experiments/physics/laws_of_motion/Recoil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

const std::string kRig = "Main/Recoil of gun/RecoilGun(Clone)/";
const std::string kPanel = kRig + "RecoilCanvas/RecoilPanels/RecoilPanel/";

TEST(RecoilOfGun, EachWeaponFiresWithItsRecoilAndItsInference) {
    engine::testkit::TestWorld world;
    lom_test::Open(world, "Third Law", kRecoilOfGun);
    Recoil* r = Recoil::instance.get();
    ASSERT_NE(r, nullptr);
    struct Case {
        const char* choose;  // "" for the weapon shown at the start
        const char* state;
        const char* set;
        const char* weapon;
        const char* fire;
        const char* heading;
        const char* velocity;
        bool rearBlast;
    };
    const Case cases[] = {
        {"", "RifleIdle", "RifleSet", "RifleSet/Rifle", "FireButton", "Gun", "Machine Gun: 2m/s", false},
        {"RocketLauncherButton", "LauncherIdle", "LauncherSet", "LauncherSet/Launcher", "FireButton",
         "Rocket Launcher", "rocket launcher: 2.5m/s", true},
        {"", "LauncherIdle", "LauncherSet", "LauncherSet/Launcher", "RearBlastButton", "Rocket Launcher",
         "fire on rear: 0.5 m/s", true},
        {"TankButton", "TankIdL", "TankSet", "TankSet/Tank", "FireButton", "Tank", "Tank : 4.2 m/s", false},
    };
    for (const Case& c : cases) {
        if (*c.choose) tk::PressInteractable(kPanel + c.choose);
        world.RunFor(1);
        EXPECT_EQ(r->checkActiveState(), c.state) << c.heading;
        EXPECT_TRUE(tk::Shown(kRig + c.set)) << c.heading;
        EXPECT_EQ(tk::Shown(kPanel + "RearBlastButton"), c.rearBlast) << c.heading;
        tk::PressInteractable(kPanel + c.fire);
        world.RunFor(0.1f);
        engine::Animator* a = tk::Obj(kRig + c.weapon)->GetComponent<engine::Animator>();
        EXPECT_NE(a->GetCurrentAnimatorStateInfo(0).name.find("Fire"), std::string::npos) << c.heading;
        world.RunFor(3.5f);
        EXPECT_EQ(tk::ShownTextOf("Canvas/InferencePanel/HeadingPlate/Heading"), c.heading);
        EXPECT_NE(tk::ShownTextOf("Canvas/InferencePanel/Tray/Message").find(c.velocity), std::string::npos)
            << c.heading;
        tk::Click(world, "Canvas/ObjectivePanel");  // any click puts the panel down
    }
    // The button of the weapon shown is locked, the others live.
    EXPECT_FALSE(tk::Obj(kPanel + "TankButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(tk::Obj(kPanel + "MachineGunButton")->GetComponent<engine::Button>()->interactable);
}

// The machine gun as the student sees it on its bench: a gun of its real size (about as long as a
// man is tall), much longer than the crate it is mounted on is wide, rather than a toy on a table.
TEST(RecoilOfGun, TheMachineGunIsLongerThanItsCrateIsWide) {
    engine::testkit::TestWorld world;
    lom_test::Open(world, "Third Law", kRecoilOfGun);
    auto drawn = [](const std::string& path) {
        engine::Bounds b;
        bool first = true;
        for (auto* r : tk::Obj(path)->GetComponentsInChildren<engine::Renderer>()) {
            if (first)
                b = r->bounds();
            else
                b.Encapsulate(r->bounds());
            first = false;
        }
        EXPECT_FALSE(first) << path << " draws nothing";
        return b;
    };
    const engine::Bounds gun = drawn(kRig + "RifleSet/Rifle"), crate = drawn(kRig + "RifleSet/RifleBench");
    const float length = gun.max().x - gun.min().x, width = crate.max().x - crate.min().x;
    EXPECT_GT(length, 1.5f) << "the gun is " << length << " m long";
    EXPECT_GT(length, 1.5f * width) << "the gun is " << length << " m long on a crate " << width << " m wide";
    EXPECT_GT(gun.min().y, crate.max().y) << "the gun stands on its mount above the crate";
}

}  // namespace
