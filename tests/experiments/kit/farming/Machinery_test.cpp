// The farm machines and hand tools on objects made for them, on virtual time: each pass ends and
// starts afresh at its second, a hidden card puts its machine back, the sowers sow on game time
// at the spacing's cadence whatever the frame rate, the pause stops everything and leaves other
// time scales alone, the water wheel's buckets pour in turn and it comes back to the pose the
// scene gave it.
#include "experiments/kit/farming/Machinery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioListener.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/farming/FarmGame.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each case makes its own Bench, so objects left by one case are not there in the next. Static
// fields such as ButtonClickReference do not belong to the world and have to be put back by hand.
struct Bench {
    engine::testkit::TestWorld world;
    Bench() { world.LoadSceneText("{'objects':[]}"); }
};

GameObject* Model(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

// The straight-line distance, so it has no sign: it tells how far the model has gone, not which
// way.
float Travelled(GameObject* go, Vector3 from) { return (go->transform()->position() - from).magnitude(); }

// A travelling machine or hand: the card object holding the component, and the model it moves.
struct Pass {
    GameObject* card;
    GameObject* model;
};

// T is deduced from the field pointer, so &kit::Tractor::TractorModel alone chooses the component
// to add. The field has to be declared in T itself: for an inherited one, T would come out as the
// base class. The model stands away from the origin, so a machine sent back to zero instead of its
// start would be noticed.
template <class T>
Pass Travelling(engine::Ref<GameObject> T::*modelField) {
    // Built hidden and then shown, as a scene loads it: the fields are set before it wakes.
    Pass p{GameObject::Create("Card"), Model("Model", {2, 0, 3})};
    p.card->SetActive(false);
    auto* c = p.card->AddComponent<T>();
    c->*modelField = engine::Ref<GameObject>(p.model);
    p.card->SetActive(true);
    return p;
}

}  // namespace

TEST(FarmMachinery, EachPassRestartsAtItsOwnSecondAndAHiddenCardPutsItsMachineBack) {
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to only because they capture
        // nothing.
        Pass (*make)();
        float speed;    // units a second
        float restart;  // the pass's length in seconds
    };
    const Case cases[] = {
        {"tractor", [] { return Travelling(&kit::Tractor::TractorModel); }, 1.f, 21},
        {"hoe",
         [] {
             Pass p = Travelling(&kit::ManualPloughHoe::ManualModel);
             // Set after Travelling has already shown the card, so the pass is expected to follow
             // a speed changed after waking.
             p.card->GetComponent<kit::ManualPloughHoe>()->ForwardSpeed = 0.5f;
             return p;
         },
         0.5f, 21},
    };
    for (const Case& c : cases) {
        Bench b;
        Pass p = c.make();
        const Vector3 start = p.model->transform()->position();
        b.world.RunFor(10);
        EXPECT_NEAR(Travelled(p.model, start), 10 * c.speed, 0.1f) << c.what;
        // This runs up to 0.1 s before the restart, at 20.9 s. The tractor should then be about
        // 20.9 units out, against a bound of 18, and the hoe about 10.45, against 9.
        b.world.RunFor(c.restart - 10 - 0.1f);
        EXPECT_GT(Travelled(p.model, start), 20 * c.speed * 0.9f) << c.what << " still out on its pass";
        // Now 0.1 s into the next pass: the tractor has gone about 0.1 units, under its bound of
        // 0.201. A pass that ran on would be 21.1 units away.
        b.world.RunFor(0.2f);
        EXPECT_LT(Travelled(p.model, start), 0.2f * c.speed + 1e-3f) << c.what << " starts its pass again";
        // Hidden mid-pass: back at once; shown again, a fresh pass from second 0.
        b.world.RunFor(5);
        // No frame runs between hiding the card and the check, so the model has to be put back
        // during SetActive itself.
        p.card->SetActive(false);
        EXPECT_LT(Travelled(p.model, start), 1e-4f) << c.what;
        p.card->SetActive(true);
        // The pass was about 5.1 s old when hidden. Three units for the tractor show that its
        // clock began again at 0; a clock that had gone on would give about 8.
        b.world.RunFor(3);
        EXPECT_NEAR(Travelled(p.model, start), 3 * c.speed, 0.1f) << c.what;
    }
    // The hands along a row of plants: cutting over 23 s, weeding over 25 s, moving left.
    struct HandCase {
        bool cutting;
        float speed, restart;
    };
    for (HandCase h : {HandCase{true, 0.3f, 23}, HandCase{false, 0.25f, 25}}) {
        Bench b;
        GameObject* card = GameObject::Create("Card");
        GameObject* hand = Model("Hand", {0, 0, 0});
        // The cast gives both branches of the conditional one type, since pointers to two sibling
        // classes have no common type of their own.
        kit::HandPass* pass = h.cutting ? static_cast<kit::HandPass*>(card->AddComponent<kit::HandCutting>())
                                        : card->AddComponent<kit::HandWeeding>();
        // Unlike in Travelling, the card is already active here, so the model is set after the
        // component is added but before the first frame.
        pass->HandModel = engine::Ref<GameObject>(hand);
        b.world.RunFor(h.restart - 0.1f);
        // The speeds are not set by the test, so these are the components' own. Cutting should
        // stand at -22.9 * 0.3 = -6.87 and weeding at -24.9 * 0.25 = -6.225.
        EXPECT_NEAR(hand->transform()->position().x, -(h.restart - 0.1f) * h.speed, 0.05f) << h.cutting;
        b.world.RunFor(0.2f);
        EXPECT_GT(hand->transform()->position().x, -0.1f) << "the hand starts its row again";
    }
}

TEST(FarmMachinery, SpacingBandsGiveTheSowersTheirCadence) {
    struct Case {
        float spacing;
        bool drillSows, handSows, broadcast;
        float period;  // seconds from drop to drop
    };
    // The values sit on the edges of the bands: 10 and 11 differ in period, 30 still sows and 31
    // does not. At 50 the hand alone sows, by broadcasting, and its neighbours 49 and 51 sow
    // nothing.
    const Case cases[] = {
        {0, true, true, false, 2.5f},    {10, true, true, false, 2.5f},  {11, true, true, false, 200 / 60.f},
        {21, true, true, false, 250 / 60.f}, {30, true, true, false, 250 / 60.f}, {31, false, false, false, 0},
        {49, false, false, false, 0},    {50, false, true, true, 250 / 60.f}, {51, false, false, false, 0},
        {-1, false, false, false, 0},
    };
    for (const Case& c : cases) {
        const auto drill = kit::SowingCadence::Drill(c.spacing), hand = kit::SowingCadence::Hand(c.spacing);
        EXPECT_EQ(drill.sows, c.drillSows) << c.spacing;
        EXPECT_EQ(hand.sows, c.handSows) << c.spacing;
        EXPECT_EQ(hand.broadcast, c.broadcast) << c.spacing;
        // The period is compared only where something is sown; the 0 in the other rows is a filler
        // and is not checked.
        if (c.handSows) {
            EXPECT_NEAR(hand.period, c.period, 1e-4f) << c.spacing;
        }
        if (c.drillSows) {
            EXPECT_NEAR(drill.period, c.period, 1e-4f) << c.spacing;
        }
    }
}

TEST(FarmMachinery, TheSeedDrillDropsAsOftenAtAnyFrameRateAndStandsWhilePaused) {
    int drops[2] = {0, 0};
    float driven[2] = {0, 0};
    const float steps[2] = {1 / 60.f, 1 / 25.f};
    for (int i = 0; i < 2; ++i) {
        Bench b;
        // A static field, shared by all drills, so it is set before the component is added and
        // cleared at the end of the test, as it would otherwise carry over into later ones.
        kit::SeedDrillTractor::ButtonClickReference = 12;
        GameObject* card = GameObject::Create("Drill");
        GameObject* model = Model("Tractor", {0, 0, 0});
        GameObject* seeds = Model("Seeds", {0, 0, 0});
        auto* d = card->AddComponent<kit::SeedDrillTractor>();
        d->TractorModel = engine::Ref<GameObject>(model);
        d->Particles = engine::Ref<GameObject>(seeds);
        bool shown = false;
        for (float t = 0; t < 20; t += steps[i]) {
            b.world.Step(steps[i]);
            // Counts only the change from hidden to shown, so seeds that stay visible for many
            // frames make one drop.
            if (seeds->activeSelf() && !shown) ++drops[i];
            shown = seeds->activeSelf();
        }
        driven[i] = model->transform()->position().z;
        // Paused: nothing moves and the seeds neither drop nor lift.
        engine::Time::timeScale = 0;
        const float z = model->transform()->position().z;
        const bool seedsNow = seeds->activeSelf();
        // 400 frames are about 6.7 s at the short step and 16 s at the long one, time enough for
        // seeds on an unscaled clock to drop or lift.
        for (int f = 0; f < 400; ++f) b.world.Step(steps[i]);
        EXPECT_EQ(model->transform()->position().z, z);
        EXPECT_EQ(seeds->activeSelf(), seedsNow);
        // The time scale is global, so it has to be back at 1 before the second frame rate is
        // tried.
        engine::Time::timeScale = 1;
    }
    // At the 200/60 s period expected above for a spacing of 11, 20 s hold six periods; the bound
    // of 5 leaves room for where the first drop falls.
    EXPECT_GE(drops[0], 5);
    EXPECT_EQ(drops[0], drops[1]) << "the spacing of the seeds does not follow the frame rate";
    EXPECT_NEAR(driven[0], driven[1], 0.2f);
    kit::SeedDrillTractor::ButtonClickReference = 0;
}

TEST(FarmMachinery, TheSowingHandThrowsEvenlyOrBroadcastsAtRandom) {
    for (float spacing : {5.f, 50.f}) {
        Bench b;
        kit::SowSeedsHandManually::ButtonClickReference = spacing;
        GameObject* card = GameObject::Create("Sowing");
        GameObject* hand = Model("Hand", {0, 0, 0});
        GameObject* even = Model("EvenSeeds", {0, 0, 0});
        GameObject* broad = Model("BroadSeeds", {0, 0, 0});
        auto* ps = broad->AddComponent<engine::ParticleSystem>();
        auto* s = card->AddComponent<kit::SowSeedsHandManually>();
        s->HandModel = engine::Ref<GameObject>(hand);
        s->Particles1 = engine::Ref<GameObject>(even);
        s->Particles2 = engine::Ref<GameObject>(broad);
        bool sawEven = false, sawBroadcast = false;
        for (int f = 0; f < 60 * 10; ++f) {
            b.world.Step();
            // The seeds may show for only part of the time, so both flags collect over all 600
            // frames instead of looking at the last one.
            sawEven |= even->activeSelf();
            // Broadcasting is read from the particle system's emission switch, whereas the even
            // seeds are judged by whether their object is active.
            sawBroadcast |= ps->emission.enabled;
        }
        EXPECT_EQ(sawEven, spacing != 50) << spacing;
        EXPECT_EQ(sawBroadcast, spacing == 50) << spacing;
        EXPECT_GT(hand->transform()->position().z, 1.f) << "the hand walks along the row";
    }
    kit::SowSeedsHandManually::ButtonClickReference = 0;
}

TEST(FarmMachinery, ANewGameStartsWithNoSpacingLeftFromThePreviousOne) {
    Bench b;
    kit::SeedDrillTractor::ButtonClickReference = 21;
    kit::SowSeedsHandManually::ButtonClickReference = 50;
    // No frame is run afterwards, so adding the component must itself clear both spacings.
    GameObject::Create("GameManager")->AddComponent<kit::FarmGame>();
    EXPECT_EQ(kit::SeedDrillTractor::ButtonClickReference, 0);
    EXPECT_EQ(kit::SowSeedsHandManually::ButtonClickReference, 0);
}

TEST(FarmMachinery, ThePauseStopsTheFarmOnceAndLeavesOtherTimeScalesAlone) {
    {
        Bench b;
        auto* pause = GameObject::Create("Pause")->AddComponent<kit::FarmPlayPause>();
        Pass p = Travelling(&kit::Tractor::TractorModel);
        b.world.Step();
        pause->ClickPlayPause();
        EXPECT_EQ(engine::Time::timeScale, 0);
        EXPECT_TRUE(engine::AudioListener::pause);
        // Taken after the click, so the exact comparison below covers only the time spent paused.
        const Vector3 at = p.model->transform()->position();
        b.world.RunFor(2);
        EXPECT_EQ(p.model->transform()->position(), at) << "nothing moves while paused";
        pause->ClickPlayPause();
        EXPECT_EQ(engine::Time::timeScale, 1);
        EXPECT_FALSE(engine::AudioListener::pause);
        // Another control slows the scene: the pause button does not force it back each frame.
        engine::Time::timeScale = 0.25f;
        b.world.RunFor(1);
        EXPECT_EQ(engine::Time::timeScale, 0.25f);
        engine::Time::timeScale = 1;
        // Left while paused: the next scene is not frozen and silent.
        pause->ClickPlayPause();
        // Destroyed at once, not at the end of a frame, so the checks that follow see what the
        // button's removal did to the global time scale and sound.
        engine::World::Current().DestroyImmediate(pause->gameObject());
        EXPECT_EQ(engine::Time::timeScale, 1);
        EXPECT_FALSE(engine::AudioListener::pause);
    }
}

TEST(FarmMachinery, TheWaterWheelsBucketsPourInTurnAndItComesBackToItsOwnPose) {
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(0), 0);
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(3), 1);
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(9), 2);
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(10), 3);
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(16), 4);
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(19), 5);
    // At 20 s no further bucket takes its turn, which -1 stands for. The last one is left as it
    // is, so the run below still expects bucket 5 at 20.2 s.
    EXPECT_EQ(kit::MoterRotateTraditional::PouringAt(20), -1) << "the sixth keeps pouring";

    Bench b;
    GameObject* card = GameObject::Create("Wheel");
    card->transform()->SetEulerAngles({0, 90, 0});  // a wheel turned to face the field
    GameObject* wheel = Model("Wheel", {0, 0, 0});
    // Neither the identity nor the card's rotation, so a wheel reset to either of those would miss
    // the check by far more than a degree.
    const engine::Quaternion pose = engine::Quaternion::Euler(0, 30, 80);
    wheel->transform()->localRotation = pose;
    auto* m = card->AddComponent<kit::MoterRotateTraditional>();
    m->MoterModel = engine::Ref<GameObject>(wheel);
    std::vector<GameObject*> water;
    for (int i = 0; i < 6; ++i) {
        GameObject* bucket = Model("Bucket" + std::to_string(i), {0, 0, 0});
        GameObject* w = Model("Water", {0, 0, 0});
        w->transform()->SetParent(bucket->transform());
        water.push_back(w);
        // The component is handed the buckets, but the test watches the water beneath them.
        // activeSelf tells only an object's own state, so the water itself must be switched, not
        // its bucket.
        m->Particle.emplace_back(bucket);
    }
    auto pouring = [&] {
        // Gives the bucket's index only when exactly one is pouring. None or several give -2,
        // which no row expects, so an overlap between two turns fails as well.
        int n = -1, count = 0;
        for (int i = 0; i < 6; ++i)
            if (water[i]->activeSelf()) n = i, ++count;
        return count == 1 ? n : -2;
    };
    const std::pair<float, int> at[] = {{1, 0}, {4, 1}, {8, 2}, {11, 3}, {15, 4}, {18, 5}, {20.2f, 5}};
    float t = 0;
    for (auto [second, bucket] : at) {
        // RunFor takes a length of time, so the difference from the previous row is run, not the
        // second itself.
        b.world.RunFor(second - t);
        t = second;
        EXPECT_EQ(pouring(), bucket) << second;
    }
    EXPECT_GT(engine::Quaternion::Angle(wheel->transform()->localRotation, pose), 100.f) << "the wheel turns";
    b.world.RunFor(0.4f);  // past 20.5 s: the turn ends
    EXPECT_LT(engine::Quaternion::Angle(wheel->transform()->localRotation, pose), 1.f);
    // The wheel is already back in its pose here, so this checks that hiding the card does not
    // turn it away again.
    card->SetActive(false);
    EXPECT_LT(engine::Quaternion::Angle(wheel->transform()->localRotation, pose), 1.f);
}

TEST(FarmMachinery, TheHarvesterTakesTheWheatItTouchesAndTheFieldStandsAgainEachTurn) {
    Bench b;
    GameObject* roller = GameObject::Create("Roller");
    auto* h = roller->AddComponent<kit::HarvesterMachineRoller>();
    GameObject* wheat = GameObject::Create("Wheat");
    wheat->tag = "Wheat";
    auto* r = wheat->AddComponent<engine::MeshRenderer>();
    GameObject* weed = GameObject::Create("Weed");
    auto* weedLook = weed->AddComponent<engine::MeshRenderer>();
    // The contact is built by hand and passed straight to the handler, so no colliders or physics
    // steps are needed. The same object serves for both touches, with only its gameObject changed.
    engine::Collision touch;
    touch.gameObject = engine::Ref<GameObject>(wheat);
    h->OnCollisionEnter(touch);
    touch.gameObject = engine::Ref<GameObject>(weed);
    h->OnCollisionEnter(touch);
    EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(weedLook->enabled()) << "only wheat is harvested";
    // The wheat must still be gone at 20 s and stand again by 21 s, which places the field's
    // return between the two.
    b.world.RunFor(20);
    EXPECT_FALSE(r->enabled());
    b.world.RunFor(1);
    EXPECT_TRUE(r->enabled());
}
