#pragma once
// The module's bench scene, loaded headless at a fixed step, with what a student does and sees.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"

namespace pcc_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) +
    "/experiments/chemistry/physical_chemical_changes/scenes/PhysicalAndChemicalChanges.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::PressInteractable;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

template <class Base = ::testing::Test>
struct LabT : Base {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    bool Until(const std::function<bool()>& c, float limit) { return world.RunUntil(c, limit); }
    // The experiment button of the tab bar, pressed as the student does.
    void Choose(const std::string& experiment);
    // A click on a 3D part: its own click handler, as the pointer would call it.
    void ClickPart(const std::string& name);
    // Lowers a raised inference panel with a press anywhere.
    void LowerPanel();
};

using ChangesLab = LabT<>;

}  // namespace pcc_test

#include "engine/core/Behaviour.h"
#include "engine/input/HeadlessInput.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace pcc_test {

template <class Base>
void LabT<Base>::Choose(const std::string& experiment) {
    auto* ui = PhysicalAndChemicalChanges::UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    engine::Button* b = ui->ExperimentButton(experiment);
    ASSERT_NE(b, nullptr) << experiment;
    ASSERT_TRUE(b->interactable) << experiment;
    b->onClick.Invoke();
    world.Step();
}

template <class Base>
void LabT<Base>::ClickPart(const std::string& name) {
    engine::GameObject* go = Obj(name);
    ASSERT_NE(go, nullptr) << name;
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) b->OnMouseDown();
    world.Step();
}

template <class Base>
void LabT<Base>::LowerPanel() {
    engine::HeadlessInput::Click({5, 5});
    world.Step();
    world.Step();
}

}  // namespace pcc_test
