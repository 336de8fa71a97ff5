// The step-driven topic's hooks a browser module overrides: its own judgement of a click (reached
// from the kit's clickable, whose click a module's copy follows with its own name reactions, whatever
// the answer, and precedes with its own part of an accepted one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/browser/StepTopic.h"

namespace {

using engine::GameObject;

struct Judging : kit::StepTopic {
    std::vector<std::string> asked;
    bool isCurrentObjectSelected(const std::string& objName) override {
        asked.push_back(objName);
        return objName == "Awaited";
    }
};

struct Reacting : kit::SpecimenClickable {
    std::vector<std::string> calls;
    void OnAcceptedClick() override { calls.push_back("accepted, list " + std::to_string(Shown())); }
    void AfterClick(bool accepted) override { calls.push_back(accepted ? "after yes" : "after no"); }
    int Shown() const { return activateObject[0]->activeSelf() ? 1 : 0; }
};

TEST(BrowserStepHooks, AClickAsksTheTopicsOwnJudgementAndTheCopysReactionsFollowEitherAnswer) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* topic = GameObject::Create("Topic")->AddComponent<Judging>();
    auto* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    struct Case {
        const char* name;
        std::vector<std::string> calls;
        bool listed;  // the click switched its list
    };
    for (const Case& c :
         {Case{"Awaited", {"accepted, list 0", "after yes"}, true}, Case{"Other", {"after no"}, false}}) {
        shown->SetActive(false);
        auto* part = GameObject::Create(c.name)->AddComponent<Reacting>();
        part->cellTopic = topic;
        part->objectName = c.name;
        part->isActivation = true;
        part->activateObject = {engine::Ref<GameObject>(shown)};
        part->Clicked();
        EXPECT_EQ(topic->asked.back(), c.name);
        EXPECT_EQ(part->calls, c.calls) << c.name;
        EXPECT_EQ(shown->activeSelf(), c.listed) << c.name;
    }
}

}  // namespace
