// The small camera parts a states-of-matter scene can carry, on a fixture of three template cameras
// and the orbit camera they feed.
#include "experiments/chemistry/states_of_matter/CameraParts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"

using engine::GameObject;

namespace {

// Puts a few camera components on a small scene and checks what each one changes. Before each
// test, SetUp builds four named targets, three inactive template cameras and a main camera with an
// orbit component, then steps the world once. A test adds the component it checks to the main
// camera or to a panel, wires its fields by hand and calls its methods directly. No frame is
// stepped after that, so the checks read what the calls themselves left on the shared cameras,
// orbit and objects.
struct Rig : ::testing::Test {
    engine::testkit::TestWorld world;
    engine::Camera* templates[3] = {};
    engine::Camera* main = nullptr;
    StatesOfMatter::MouseMovement* orbit = nullptr;
    GameObject* targets[4] = {};

    void SetUp() override {
        const char* names[] = {"Water", "Ethanol", "Ice", "DryIce"};
        for (int i = 0; i < 4; ++i) {
            targets[i] = GameObject::Create(names[i]);
            targets[i]->transform()->SetPosition({float(i), 0, 0});
        }
        for (int i = 0; i < 3; ++i) {
            auto* go = GameObject::Create("Template " + std::to_string(i + 1));
            // Each template differs in position, pitch and field of view, so a mix-up between them
            // shows: the second sits at (0, 2, -4), pitched 20 degrees, with a field of view of
            // 50.
            go->transform()->SetPosition({0, 1.0f + i, -3.0f - i});
            go->transform()->SetEulerAngles({10.0f * (i + 1), 0, 0});
            templates[i] = go->AddComponent<engine::Camera>();
            templates[i]->fieldOfView = 40.0f + 10 * i;
            go->AddComponent<StatesOfMatter::MouseMovement>()->target = targets[i]->transform();
            go->SetActive(false);
        }
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        main = cam->AddComponent<engine::Camera>();
        orbit = cam->AddComponent<StatesOfMatter::MouseMovement>();
        world.Step();
    }
};

TEST_F(Rig, TheMainCameraTakesATemplatesPoseViewAndTargetByItsNumber) {
    auto* change = main->gameObject()->AddComponent<StatesOfMatter::ChangeCameraPosRotation>();
    change->statesCamera = templates[0];
    change->phaseChangeCamera = templates[1];
    change->experimentCamera = templates[2];
    // The numbers count from 1, so 2 means templates[1] and the Ethanol target. The order goes
    // down as well as up, and it must end on 3, because the check after the loop compares with the
    // third template.
    for (int i : {2, 1, 3}) {
        change->ChangeCameraPositionAndRotation(i);
        const engine::Camera* t = templates[i - 1];
        EXPECT_EQ(change->camIndex, i);
        EXPECT_NEAR((main->transform()->position() - t->transform()->position()).magnitude(), 0, 1e-4f) << i;
        EXPECT_NEAR(engine::Quaternion::Angle(main->transform()->rotation(), t->transform()->rotation()), 0,
                    0.01f);
        EXPECT_FLOAT_EQ(main->fieldOfView, t->fieldOfView);
        EXPECT_EQ(orbit->target.get(), targets[i - 1]->transform());
    }
    // Another number keeps the pose of the last one.
    change->ChangeCameraPositionAndRotation(4);
    // The third template's field of view is 60; falling back to another template would give 40 or
    // 50.
    EXPECT_FLOAT_EQ(main->fieldOfView, templates[2]->fieldOfView);
}

TEST_F(Rig, TheOrbitTargetFollowsTheSubstanceByNameOrIndex) {
    auto* sw = main->gameObject()->AddComponent<StatesOfMatter::SwitchCameraTarget>();
    sw->cam = orbit;
    // The push order fixes the indices the cases use: Water 0, Ethanol 1, Ice 2, DryIce 3.
    for (auto* t : targets) sw->targets.push_back(t);
    struct Case {
        const char* name;
        int index;
    };
    // "Air" shares DryIce's target, and a name that matches nothing goes to the first one. "Mud"
    // comes right after index 3, so its 0 proves a real switch.
    for (const Case& c : {Case{"Ethanol", 1}, Case{"Air", 3}, Case{"Ice", 2}, Case{"DryIce", 3},
                          Case{"Mud", 0}, Case{"", 0}}) {
        sw->SwitchTargetByName(c.name);
        EXPECT_EQ(orbit->target.get(), targets[c.index]->transform()) << c.name;
    }
    // Ice is a middle target, so clamping 9 or -1 to either end of the list would move the orbit
    // off it and fail the check below.
    sw->SwitchTarget(2);
    sw->SwitchTarget(9);  // no such target: the orbit keeps its own
    sw->SwitchTarget(-1);
    EXPECT_EQ(orbit->target.get(), targets[2]->transform());
}

TEST_F(Rig, AtMostOneCameraDrawsOutlines) {
    auto* outline = main->gameObject()->AddComponent<StatesOfMatter::ChangeCameraOutline>();
    outline->cam_1 = templates[0];
    outline->cam_2 = templates[1];
    outline->cam_3 = templates[2];
    // Lists the numbers of the templates that hold an outline component, so one comparison checks
    // both which and how many: two at once would read "13", say.
    auto drawing = [&] {
        std::string which;
        for (int i = 0; i < 3; ++i)
            if (templates[i]->GetComponent<engine::OutlineEffect>()) which += std::to_string(i + 1);
        return which;
    };
    outline->AddOutlinetoCamera(2);
    EXPECT_EQ(drawing(), "2");
    outline->AddOutlinetoCamera(3);
    EXPECT_EQ(drawing(), "3");
    outline->AddOutlinetoCamera(0);
    EXPECT_EQ(drawing(), "");
    // Gives the next call an outline to remove; after the 0 above there was none left.
    outline->AddOutlinetoCamera(1);
    outline->AddOutlinetoCamera(4);
    EXPECT_EQ(drawing(), "");
}

TEST_F(Rig, ThePointerOverAnObjectHoldsTheCameraAndTheEnlargedCopyIsATouchBuildsOnly) {
    auto* panel = GameObject::Create("Panel");
    auto* hold = panel->AddComponent<StatesOfMatter::DeactivateRotationOnUI>();
    hold->cam = orbit;
    hold->OnMouseEnter();
    EXPECT_FALSE(orbit->enabled());
    hold->OnMouseExit();
    EXPECT_TRUE(orbit->enabled());

    auto* enlarged = GameObject::Create("Enlarged");
    enlarged->SetActive(false);
    auto* drag = panel->AddComponent<StatesOfMatter::PointerDrag>();
    drag->EnlargedObj = enlarged;
    engine::PointerEventData event;
    // The platform is shared by the whole process, so it is saved here and put back at the end;
    // otherwise later tests would run as Android. A failed EXPECT doesn't leave the test, so the
    // restore still runs.
    const auto before = engine::Application::platform();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    drag->OnPointerEnter(event);
    EXPECT_FALSE(enlarged->activeSelf());
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    drag->OnPointerEnter(event);
    EXPECT_TRUE(enlarged->activeSelf());
    drag->OnPointerExit(event);
    EXPECT_FALSE(enlarged->activeSelf());
    engine::Application::SetPlatform(before);
}

}  // namespace
