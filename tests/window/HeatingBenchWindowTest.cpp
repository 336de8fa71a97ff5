// The effects-of-heating lab in a window: the tab bar's buttons lie side by side and take the
// click at their laid-out place, and the bench is drawn where its parts are, which answer a click
// on what the student sees.
#include <gtest/gtest.h>

#include <filesystem>

#include "LabInWindow.h"
#include "engine/assets/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json";
const std::string kTabs = "UICanvas/TabBar/";
const std::string kBench = "Controller/Zinc Carbonate/ZincCarbonateBench(Clone)/";

Rect Box(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? engine::RectTransformUtility::ScreenRect(go->transform()) : Rect{};
}

Vector2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Vector2 Seen(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    Vector3 s = go ? engine::Camera::main()->WorldToScreenPoint(go->transform()->position()) : Vector3{};
    return {s.x, s.y};
}

using engine::testkit::Shown;

using HeatingBenchWindow = quillet_test::LabInWindow;

TEST_F(HeatingBenchWindow, TabsSitSideBySideAndTheBenchIsDrawnAndClickable) {
    ASSERT_TRUE(Load(kScene));

    // The lab's group tabs, built at run time, lie in one row without covering each other.
    const char* groups[] = {"Metallic Carbonates", "Oxides", "Nitrates"};
    Rect boxes[3];
    for (int i = 0; i < 3; ++i) boxes[i] = Box(kTabs + groups[i]);
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << groups[i] << " and " << groups[j];
            EXPECT_FLOAT_EQ(boxes[i].y, boxes[j].y);
        }

    // A click on a group opens its row below it; a click on an experiment there starts it.
    quillet_test::ClickAt(Centre(boxes[0]));
    world.RunFor(0.2f);
    const std::string row = kTabs + "Metallic Carbonates/subTab_Metallic Carbonates/";
    ASSERT_TRUE(Shown(row + "Zinc Carbonate"));
    Rect zinc = Box(row + "Zinc Carbonate"), copper = Box(row + "Copper Carbonate");
    EXPECT_LT(zinc.y + zinc.height, boxes[0].y) << "the row hangs below its tab";
    EXPECT_FALSE(Overlap(zinc, copper));
    quillet_test::ClickAt(Centre(zinc));
    world.RunFor(1.5f);
    ASSERT_TRUE(Shown(kBench + "ZincCarbonate"));

    // The bench: the brass burner and the wooden table where the camera sees them, not the wall.
    auto shot = engine::window::Capture();
    ASSERT_NE(shot, nullptr);
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / "window-test-effects-of-heating.png",
                            engine::Picture::EncodePng(*shot));
    auto at = [&](Vector2 s) { return shot->GetPixel(int(s.x), shot->height - 1 - int(s.y)); };
    auto burner = at(Seen(kBench + "Burner"));
    EXPECT_GT(burner[0], burner[2] + 60) << "no burner drawn";
    auto table = at(Seen("Table") + Vector2{0, 40});
    EXPECT_GT(table[0], table[2] + 40) << "no wooden table drawn";

    // The zinc carbonate takes the click on its tube: it goes on the stand and waits no longer.
    auto* part = GameObject::Find(kBench + "ZincCarbonate")->GetComponent<engine::CapsuleCollider>();
    ASSERT_TRUE(part && part->enabled()) << "the first step awaits the zinc carbonate";
    quillet_test::ClickAt(Seen(kBench + "ZincCarbonate"));
    world.RunFor(0.2f);
    EXPECT_FALSE(part->enabled());

    // The step's formula is on the board, drawn as a dark board where the board stands.
    world.RunFor(0.5f);
    auto after = engine::window::Capture();
    ASSERT_NE(after, nullptr);
    auto* board = GameObject::Find(kBench + "SoftBoard_Text")->GetComponent<engine::FormulaText>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->displayedText(), "ZnCO_{3}");
    const Vector2 boardAt = Seen(kBench + "SoftBoard_Text");
    int dark = 0;
    for (int dx = -30; dx <= 30; dx += 3)
        for (int dy = -8; dy <= 8; dy += 4) {
            auto p = after->GetPixel(int(boardAt.x) + dx, after->height - 1 - (int(boardAt.y) + dy));
            if (p[0] + p[1] + p[2] < 200) ++dark;
        }
    EXPECT_GT(dark, 10) << "no formula board drawn";
}

}  // namespace
