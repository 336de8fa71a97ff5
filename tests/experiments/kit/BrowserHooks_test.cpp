// The topic-browser family's pieces a browser module configures: the tree's button paths counted
// from the end, the transition cover's two halves, the relay's injection list, and a slide pressed
// while nobody listens.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/SlideControl.h"
#include "experiments/kit/browser/TopicBrowser.h"
#include "experiments/kit/browser/Wanderer.h"

namespace {

using engine::GameObject;

// Children keep the order in which they are made here, and that order is the index a button path
// counts, so reordering the calls below changes what the paths find. Passing false keeps the
// child's local transform when it is parented.
GameObject* Under(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST(BrowserHooks, APathStepBelowZeroCountsFromTheLastChild) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* bar = GameObject::Create("TopBar");
    for (const char* n : {"First", "Second", "Third"}) {
        auto* entry = Under(bar, n);
        // The holder comes before the button, so in each entry child 0 leads down to the submenu
        // and child 1 is the entry's own button. The submenu repeats the same pattern.
        auto* holder = Under(entry, std::string(n) + "Holder");
        Under(entry, std::string(n) + "Button")->AddComponent<engine::Button>();
        auto* sub = Under(holder, std::string(n) + "Sub");
        Under(sub, "SubHolder");
        Under(sub, std::string(n) + "SubButton")->AddComponent<engine::Button>();
    }
    auto* browser = GameObject::Create("Browser")->AddComponent<kit::TopicBrowser>();
    browser->showcaseTop = bar;
    struct Case {
        std::vector<int> path;
        const char* found;
    };
    // With three entries, -3 is index 0 and -1 is index 2. {-2, 0, 0, 1} goes through Second, its
    // holder and its sub to the sub's button. -4 and 3 fall just outside either end, and {-1, 0,
    // -2, 1} fails deeper down, because the holder has a single child.
    for (const Case& c : {Case{{-3, 1}, "FirstButton"}, Case{{-1, 1}, "ThirdButton"},
                          Case{{1, 1}, "SecondButton"}, Case{{-2, 0, 0, 1}, "SecondSubButton"},
                          Case{{-4, 1}, nullptr}, Case{{3, 1}, nullptr}, Case{{-1, 0, -2, 1}, nullptr}}) {
        engine::Button* b = browser->ButtonAt(c.path);
        if (c.found) {
            ASSERT_NE(b, nullptr) << c.found;
            EXPECT_EQ(b->gameObject()->name, c.found);
        } else {
            EXPECT_EQ(b, nullptr) << "a path past the children finds nothing";
        }
    }
    // Written through -1 and read back through 2: both paths must reach the same Third button.
    browser->SetInteractable({-1, 1}, false);
    EXPECT_FALSE(browser->ButtonAt({2, 1})->interactable);
}

TEST(BrowserHooks, TheTransitionCoverFadesInAndStaysThenFadesOutAndHides) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* cover = GameObject::Create("Cover");
    auto* image = cover->AddComponent<engine::Image>();
    image->color = {0, 0, 0, 0};
    cover->SetActive(false);
    auto* browser = GameObject::Create("Browser")->AddComponent<kit::TopicBrowser>();
    browser->transitionImg = image;
    // The two times add up to 1.5 s. The check at 0.4 s comes before the fade starts, and the one
    // at 1.7 s after it has ended. The cover starts inactive and must be switched on by the call
    // itself, since no frame runs before the first check.
    browser->DisplayTransitionScreen(1, 0.5f);
    EXPECT_TRUE(cover->activeSelf());
    world.RunFor(0.4f);
    EXPECT_NEAR(image->color.a, 0, 0.01f) << "the fade waits for its delay";
    world.RunFor(1.3f);
    EXPECT_NEAR(image->color.a, 1, 0.01f);
    world.RunFor(2);
    EXPECT_TRUE(cover->activeSelf()) << "shown, it stays";
    // Here the times add up to 0.75 s: at 0.5 s the cover must still be active, and at 0.9 s it is
    // both clear and switched off.
    browser->HideTransitionScreen(0.5f, 0.25f);
    world.RunFor(0.5f);
    EXPECT_TRUE(cover->activeSelf());
    world.RunFor(0.4f);
    EXPECT_NEAR(image->color.a, 0, 0.01f);
    EXPECT_FALSE(cover->activeSelf());
}

TEST(BrowserHooks, TheInjectionMomentTellsItsOwnListAndNotTheAnimationEnds) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* holder = GameObject::Create("Relay");
    auto* relay = holder->AddComponent<kit::AnimationRelay>();
    relay->bus = "BrowserHooksTest";
    int ends = 0, injections = 0;
    // Both subscriptions have the same owner, so only the list's name keeps the two counts apart.
    kit::AnimationRelay::Subscribe("BrowserHooksTest", relay, [&] { ++ends; });
    kit::AnimationRelay::Subscribe(kit::AnimationRelay::Injection("BrowserHooksTest"), relay,
                                   [&] { ++injections; });
    relay->OnInject();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(injections, 1);
    relay->OnAnimationComplete();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(injections, 1);
    kit::AnimationRelay::Unsubscribe(kit::AnimationRelay::Injection("BrowserHooksTest"), relay);
    relay->OnInject();
    EXPECT_EQ(injections, 1);
    // The callbacks hold references to this test's counters, so both are removed before those go
    // out of scope.
    kit::AnimationRelay::Unsubscribe("BrowserHooksTest", relay);
}

TEST(BrowserHooks, ASlidePressedWhileNobodyListensStaysUnplacedAndAnswersItsFirstListenerOnce) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* slide = GameObject::Create("Slide")->AddComponent<kit::SlideControl>();
    auto* listener = GameObject::Create("Topic")->AddComponent<kit::SlideControl>();
    slide->OnMouseDown();
    EXPECT_FALSE(slide->sliderIsSet());
    int told = 0;
    slide->AddSliderSet(listener, [&] { ++told; });
    // Of these two presses only the first is answered; by the second the slide is already set, so
    // the count stays at 1.
    slide->OnMouseDown();
    slide->OnMouseDown();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(slide->sliderIsSet());
}

}  // namespace

namespace {

// A wanderer that touches a wall never keeps a direction into it, however the draws fall.
TEST(BrowserHooks, AWandererTouchingAWallTurnsBackFromIt) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    auto* wall = GameObject::Create("Wall");
    wall->tag = "wall";
    auto* w = GameObject::Create("Amoeba")->AddComponent<kit::Wanderer>();
    engine::Collision hit;
    hit.gameObject = wall;
    engine::ContactPoint contact;
    // The normal points from the wall towards the wanderer, so a direction with positive x heads
    // into the wall.
    contact.normal = {-1, 0, 0};  // the wall lies on its +x side
    hit.contacts.push_back(contact);
    struct Case {
        std::vector<int> draws;
        engine::Vector3 before, after;
    };
    // The two draws give x and z. {1, 1} would head into the wall and is reversed as a whole to
    // {-1, 0, -1}, not just mirrored in x, while {-1, 1} already leads away and is kept. A draw of
    // {0, 0} must still end up leading away from the wall.
    for (const Case& c : {Case{{1, 0}, {0, 0, 1}, {-1, 0, 0}}, Case{{-1, 1}, {1, 0, 0}, {-1, 0, 1}},
                          Case{{1, 1}, {1, 0, 0}, {-1, 0, -1}}, Case{{0, 0}, {-1, 0, 0}, {-1, 0, 0}}}) {
        size_t i = 0;
        w->draw = [&] { return c.draws[i++]; };
        w->dir = c.before;
        w->OnCollisionEnter(hit);
        EXPECT_EQ(w->dir, c.after);
    }
    w->dir = {1, 0, 0};  // a timed change into the wall while it lies against it
    w->OnCollisionStay(hit);
    EXPECT_EQ(w->dir, (engine::Vector3{-1, 0, 0}));
    // The contact is unchanged and only the object touched differs, so the same heading that was
    // reversed above now stays.
    hit.gameObject = GameObject::Create("Stone");  // not a wall: nothing turns
    w->dir = {1, 0, 0};
    w->OnCollisionStay(hit);
    EXPECT_EQ(w->dir, (engine::Vector3{1, 0, 0}));
}

}  // namespace
