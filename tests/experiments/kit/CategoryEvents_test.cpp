// The event-driven browsers' category events: told in subscription order, each subscriber once,
// a left subscriber never, nothing without subscribers.
#include "experiments/kit/browser/CategoryEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

using kit::CategoryEvents;

TEST(CategoryEvents, SubscribersAreToldInOrderOnceAndNotAfterTheyAreGone) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    // The subscriber lists are reached through static calls by channel name, so a name used only
    // here keeps the counts at the end free of other subscribers.
    const std::string channel = "CategoryEventsTest";
    std::vector<std::string> heard;
    auto* a = engine::GameObject::Create("A")->AddComponent<CategoryEvents>();
    auto* b = engine::GameObject::Create("B")->AddComponent<CategoryEvents>();
    CategoryEvents::Raise(channel, CategoryEvents::Kind::Category, "Remedies");  // nobody listens yet
    CategoryEvents::Subscribe(channel, CategoryEvents::Kind::Category, a,
                              [&](const std::string& n) { heard.push_back("a:" + n); });
    CategoryEvents::Subscribe(channel, CategoryEvents::Kind::Category, b,
                              [&](const std::string& n) { heard.push_back("b:" + n); });
    // Subscribing a again under the same channel and kind replaces its first entry and puts it
    // behind b. That is why "Consequences" is heard as b then a, with a only once.
    CategoryEvents::Subscribe(channel, CategoryEvents::Kind::Category, a,
                              [&](const std::string& n) { heard.push_back("a:" + n); });
    // Each kind keeps its own list: b stays subscribed to Category as well, and the slash in "b/"
    // shows which of its two handlers ran.
    CategoryEvents::Subscribe(channel, CategoryEvents::Kind::SubCategory, b,
                              [&](const std::string& n) { heard.push_back("b/" + n); });
    CategoryEvents::Raise(channel, CategoryEvents::Kind::Category, "Consequences");
    CategoryEvents::Raise(channel, CategoryEvents::Kind::SubCategory, "Flora");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:Consequences", "a:Consequences", "b/Flora"}));
    heard.clear();
    // b is never unsubscribed by hand, so destroying its object has to end both of its
    // subscriptions. The step lets a frame pass before the next raise.
    engine::Destroy(b->gameObject());
    world.Step();
    CategoryEvents::Raise(channel, CategoryEvents::Kind::Category, "Migration");
    EXPECT_EQ(heard, std::vector<std::string>{"a:Migration"});
    EXPECT_EQ(CategoryEvents::Subscribers(channel, CategoryEvents::Kind::SubCategory), 0);
    // Leaving by an explicit call empties the list too, so no handler holding a reference to the
    // local heard stays subscribed.
    CategoryEvents::Unsubscribe(channel, CategoryEvents::Kind::Category, a);
    EXPECT_EQ(CategoryEvents::Subscribers(channel, CategoryEvents::Kind::Category), 0);
}

}  // namespace
