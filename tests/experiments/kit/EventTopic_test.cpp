// The event-driven browsers' topic: it hears the category and example events only while its object
// is enabled, and its calls without a name show and hide its own objects together.
#include "experiments/kit/browser/EventTopic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/browser/CategoryEvents.h"

namespace {

using kit::CategoryEvents;

class Heard : public kit::EventTopic {
  public:
    std::vector<std::string> names;
    void onEnter(const std::string& n) override { names.push_back("category " + n); }
    void enableExample(const std::string& n) override {
        if (Lists(n)) names.push_back("example " + n);
    }
};

TEST(EventTopic, HearsEventsWhileEnabledAndShowsItsObjectsTogether) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* holder = engine::GameObject::Create("Topic");
    auto* own = engine::GameObject::Create("Own");
    auto* other = engine::GameObject::Create("Other");
    auto* topic = holder->AddComponent<Heard>();
    topic->bus = "EventTopicTest";
    topic->stateObjects = own;
    topic->otherObjs = {other, nullptr};  // a missing entry is passed over
    topic->exampleNames = {"Sugar"};
    holder->SetActive(false);
    holder->SetActive(true);
    CategoryEvents::Raise("EventTopicTest", CategoryEvents::Kind::Category, "Preservation Methods");
    CategoryEvents::Raise("EventTopicTest", CategoryEvents::Kind::SubCategory, "Sugar");
    CategoryEvents::Raise("EventTopicTest", CategoryEvents::Kind::SubCategory, "Stored Foods");  // not its own
    EXPECT_EQ(topic->names, (std::vector<std::string>{"category Preservation Methods", "example Sugar"}));
    topic->onExit();
    EXPECT_FALSE(own->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    topic->resetState(true);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    holder->SetActive(false);
    CategoryEvents::Raise("EventTopicTest", CategoryEvents::Kind::Category, "Nitrogen Cycle");
    EXPECT_EQ(topic->names.size(), 2u);
    EXPECT_EQ(CategoryEvents::Subscribers("EventTopicTest", CategoryEvents::Kind::Category), 0);
}

}  // namespace
