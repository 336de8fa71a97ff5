/*
 * Checks the tween engine through its two sets of calls, the DOTween style and the LeanTween
 * style, which work on the same tweens: one can kill what the other started. A call starts a tween
 * and returns a handle for settings and callbacks, and nothing moves until the test world runs
 * frames. Most tests run to a point inside the tween, look, then run a little past the end. They
 * expect exact end values, one completion per finished tween, and none for a tween that was killed
 * or lost its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/LeanTween.h"
#include "engine/tween/TransformTweens.h"

using engine::Color;
using engine::DOTween;
using engine::Ease;
using engine::GameObject;
using engine::LeanTween;
using engine::LeanTweenType;
using engine::LoopType;
using engine::Quaternion;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

// A component whose method is reached by name, to test completion without a function object.
class Arrival : public engine::Behaviour {
  public:
    int arrived = 0;
    void Arrived() { ++arrived; }
};

// Makes the method findable under the text "Arrived", which CompletionByMethodName passes as a
// string.
QUILLET_REGISTER(TweensTest) {
    engine::Class<Arrival, engine::Behaviour>("TweensTestArrival").Method("Arrived", &Arrival::Arrived);
}

// Members are set up in the order written: the world comes before the object made in it, and go
// before t, which reads it.
struct TweensTest : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* go = GameObject::Create("Mover");
    engine::Transform* t = go->transform();
    int completed = 0;
    std::function<void()> count = [this] { ++completed; };
};

TEST_F(TweensTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum as numbers, so an ease is covered only if its value lies between Linear and
    // InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(engine::Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f) << "ease " << e;
        EXPECT_EQ(engine::Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f) << "ease " << e;
        // The range is wider than 0 to 1 because some eases overshoot on purpose.
        float mid = engine::Easing::Evaluate(static_cast<Ease>(e), 0.5f);
        EXPECT_TRUE(std::isfinite(mid) && mid > -0.5f && mid < 1.5f) << "ease " << e << " gives " << mid;
    }
    EXPECT_GT(engine::Easing::Evaluate(Ease::OutBack, 0.7f), 1.f) << "back overshoots";
    EXPECT_EQ(engine::Easing::FromLeanTween(LeanTweenType::easeOutQuad), Ease::OutQuad);
    EXPECT_EQ(engine::Easing::FromLeanTween(LeanTweenType::easeInOutBounce), Ease::InOutBounce);
}

TEST_F(TweensTest, EndsExactlyAtTargetAndCompletesOnce) {
    const Vector3 target{1.1f, -2.3f, 7.77f};
    // Ease::Unset stands for a tween whose ease was not chosen. The position and the count are
    // reset for each ease, so each run starts from the same place.
    for (Ease e : {Ease::Unset, Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic,
                   Ease::InOutBounce, Ease::OutExpo}) {
        t->localPosition = {0, 0, 0};
        completed = 0;
        DOMove(t, target, 1).SetEase(e).OnComplete(count);
        world.RunFor(0.5f);
        EXPECT_NE(t->position(), target) << "ease " << static_cast<int>(e);
        world.RunFor(1);
        EXPECT_EQ(t->position(), target) << "ease " << static_cast<int>(e);
        EXPECT_EQ(completed, 1) << "ease " << static_cast<int>(e);
    }
}

TEST_F(TweensTest, FollowsTimeScaleUnlessToldToIgnoreIt) {
    struct Case {
        float scale;
        bool independent;
        float realSeconds;  // when it should have ended (-1: never)
    };
    // The tween lasts 2 seconds of game time, so it takes 2 / scale real seconds: 8 at scale 0.25
    // and 0.5 at scale 4. At scale 0 it does not end, and an independent tween takes 2 whatever
    // the scale.
    for (Case c : {Case{1, false, 2}, Case{0.25f, false, 8}, Case{4, false, 0.5f}, Case{0, false, -1},
                   Case{0, true, 2}, Case{4, true, 2}}) {
        Time::timeScale = c.scale;
        t->localScale = {1, 1, 1};
        completed = 0;
        DOScale(t, 3, 2).SetUpdate(c.independent).OnComplete(count);
        float end = c.realSeconds < 0 ? 20.f : c.realSeconds;
        // Stops at nine tenths of the expected time, then goes just past it: for 0.5 seconds that
        // is 0.45 and then 0.55. The short 0.01 steps keep frame length from blurring the
        // difference.
        world.RunFor(end * 0.9f, 0.01f);
        EXPECT_EQ(completed, 0) << "scale " << c.scale << " independent " << c.independent;
        world.RunFor(end * 0.1f + 0.05f, 0.01f);
        EXPECT_EQ(completed, c.realSeconds < 0 ? 0 : 1)
            << "scale " << c.scale << " independent " << c.independent;
        if (c.realSeconds >= 0) {
            EXPECT_EQ(t->localScale, Vector3(3, 3, 3));
        }
        // At scale 0 the tween is still waiting, and without this it would carry over into the
        // next case.
        DOTween::KillAll();
    }
}

TEST_F(TweensTest, RestartAndYoyoLoops) {
    int steps = 0;
    DOLocalMoveX(t, 10, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete(count);
    // One and a half passes of 1 second: the first ended at 10, the second is half way from 0
    // again.
    world.RunFor(1.5f);
    EXPECT_NEAR(t->localPosition.x, 5, 0.2f) << "second pass starts again from the start";
    EXPECT_EQ(steps, 1);
    world.RunFor(2);
    // The step callback also runs at the end of the last pass, so three loops give three steps but
    // one completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->localPosition.x, 10);

    t->localPosition = {};
    completed = 0;
    DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    // At 1.5 seconds the second pass is half way back from 10 to 0.
    world.RunFor(1.5f);
    EXPECT_NEAR(t->localPosition.x, 5, 0.2f) << "going back";
    world.RunFor(1);
    EXPECT_EQ(t->localPosition.x, 0) << "a yoyo with an even count ends where it began";
    EXPECT_EQ(completed, 1);

    // A loop count of -1 repeats until the tween is killed.
    Tween forever = DOLocalMoveY(t, 4, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(count);
    world.RunFor(10);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
    EXPECT_EQ(completed, 1) << "killing calls no completion";
}

TEST_F(TweensTest, KillByTargetWithOrWithoutCompletion) {
    DOMove(t, {5, 0, 0}, 2).OnComplete(count);
    world.RunFor(0.5f);
    // Returns the number of tweens ended. Without the flag the object stays where it is and no
    // completion is called.
    EXPECT_EQ(DOTween::Kill(t), 1);
    Vector3 stopped = t->position();
    world.RunFor(3);
    EXPECT_EQ(t->position(), stopped);
    EXPECT_EQ(completed, 0);

    DOMove(t, {5, 0, 0}, 2).OnComplete(count);
    world.RunFor(0.5f);
    EXPECT_EQ(engine::DOKill(t, true), 1);
    EXPECT_EQ(t->position(), Vector3(5, 0, 0)) << "killed with completion: at the end at once";
    EXPECT_EQ(completed, 1);

    // Killing by the object reaches the transform's tweens, and the other way round.
    LeanTween::moveX(go, 9, 1).setOnComplete(count);
    DOScale(t, 2, 1).OnComplete(count);
    EXPECT_TRUE(LeanTween::isTweening(go));
    // One tween was started on the object and one on its transform, and both count as the same
    // target.
    EXPECT_EQ(DOTween::Kill(go), 2);
    EXPECT_FALSE(LeanTween::isTweening(go));
    LeanTween::moveX(go, 9, 1).setOnComplete(count);
    EXPECT_EQ(DOTween::Kill(t), 1);
    world.RunFor(2);
    // Still 1, from the kill with completion. The plain kills added nothing.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, DestroyedTargetEndsItsTweensWithoutCallbacks) {
    GameObject* other = GameObject::Create("Other");
    int updates = 0;
    // Both callbacks share the counter, so a call of either one for the destroyed object would
    // show in the final count.
    DOMove(t, {3, 0, 0}, 1).OnComplete(count).OnKill(count).OnUpdate([&] { ++updates; });
    LeanTween::value(go, 0.f, 1.f, 1).setOnUpdate([&](float) { ++updates; }).setOnComplete(count);
    // A tween of plain functions has no object of its own; SetLink ties its life to go.
    DOTween::To<float>([] { return 0.f; }, [](float) {}, 1.f, 1).SetLink(go).OnComplete(count);
    DOMove(other->transform(), {3, 0, 0}, 1).OnComplete(count);
    world.RunFor(0.3f);
    engine::Destroy(go);
    // One frame lets the destruction take effect. The update counter is cleared after it, so the
    // check covers what comes later.
    world.Step();
    updates = 0;
    world.RunFor(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completed, 1) << "only the other object's tween completes";
    EXPECT_EQ(engine::Tweens::Get().ActiveCount(), 0);
}

TEST_F(TweensTest, SequencePlaysInOrder) {
    std::vector<std::string> marks;
    Sequence s = DOTween::Sequence();
    s.Append(DOLocalMoveX(t, 2, 1).SetEase(Ease::Linear).OnComplete([&] { marks.push_back("moved x"); }));
    s.AppendCallback([&] { marks.push_back("callback"); });
    s.Append(DOLocalMoveY(t, 3, 1).SetEase(Ease::Linear));
    s.Join(DOScale(t, 2, 1).SetEase(Ease::Linear).OnComplete([&] { marks.push_back("scaled"); }));
    s.AppendInterval(1);
    s.OnComplete([&] { marks.push_back("done"); });
    // The move along x takes 1 second, the y move and the joined scale share the next one, and the
    // interval adds the third. The callback takes no time.
    EXPECT_FLOAT_EQ(s.Duration(), 3);

    world.RunFor(0.5f);
    EXPECT_NEAR(t->localPosition.x, 1, 0.05f);
    EXPECT_EQ(t->localPosition.y, 0) << "the second move waits its turn";
    // At 1.5 seconds x is finished, while y is half way to 3 and the scale half way from 1 to 2.
    world.RunFor(1);
    EXPECT_EQ(t->localPosition.x, 2);
    EXPECT_NEAR(t->localPosition.y, 1.5f, 0.05f);
    EXPECT_NEAR(t->localScale.x, 1.5f, 0.05f) << "joined: runs beside the second move";
    EXPECT_EQ(marks, (std::vector<std::string>{"moved x", "callback"}));
    world.RunFor(1);
    EXPECT_EQ(t->localPosition, Vector3(2, 3, 0));
    EXPECT_EQ(marks.back(), "scaled");
    // At 3.5 seconds the interval is over too, so "done" comes after the empty time and not right
    // after "scaled".
    world.RunFor(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"moved x", "callback", "scaled", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweensTest, SequenceLoopsRewindItsTweens) {
    Sequence s = DOTween::Sequence();
    s.Append(DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear));
    s.Append(DOLocalMoveX(t, 0, 1).SetEase(Ease::Linear));
    int calls = 0;
    // The time is counted from the start of a pass. Each pass lasts 2 seconds, so the callback is
    // due at 0.5 and 2.5.
    s.InsertCallback(0.5f, [&] { ++calls; });
    s.SetLoops(2).OnComplete(count);
    // Half a second into the second pass, x is half way from 0 to 4 again, so the first move has
    // been rewound.
    world.RunFor(2.5f);
    EXPECT_NEAR(t->localPosition.x, 2, 0.1f);
    world.RunFor(2);
    EXPECT_EQ(calls, 2) << "a callback runs once per pass";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->localPosition.x, 0);
}

TEST_F(TweensTest, DelayRelativeAndFrom) {
    t->localPosition = {1, 1, 1};
    DOLocalMove(t, {1, 0, 0}, 1).SetRelative().SetDelay(1).OnComplete(count);
    // 0.9 seconds is still inside the 1 second delay; the next run reaches 2.1, past the delay and
    // the move together.
    world.RunFor(0.9f);
    EXPECT_EQ(t->localPosition, Vector3(1, 1, 1)) << "waits its delay";
    world.RunFor(1.2f);
    EXPECT_EQ(t->localPosition, Vector3(2, 1, 1)) << "relative: an offset from where it started";

    // The given value becomes the start and the current scale the end. The jump happens in the
    // call itself, before any frame has run.
    DOScale(t, 0, 1).From();
    EXPECT_EQ(t->localScale, Vector3(0, 0, 0)) << "from: jumps to the given value at once";
    world.RunFor(1.1f);
    EXPECT_EQ(t->localScale, Vector3(1, 1, 1)) << "and comes back to where it was";
}

TEST_F(TweensTest, NewTweenOfTheSameKindReplacesTheRunningOne) {
    int first = 0;
    DOMove(t, {10, 0, 0}, 2).OnComplete([&] { ++first; });
    DOMoveY(t, 4, 2).OnComplete(count);
    world.RunFor(0.5f);
    // Replaces the first move, which is half a second old. This one ends at 1.5 seconds and the y
    // move at 2, so y is last set by the y move and comes to rest at 4.
    DOMove(t, {-3, t->position().y, 0}, 1).OnComplete(count);
    world.RunFor(2.5f);
    EXPECT_EQ(first, 0) << "the replaced move never completes";
    EXPECT_EQ(completed, 2) << "the y move is another kind and keeps running";
    EXPECT_EQ(t->position().x, -3);
    EXPECT_EQ(t->position().y, 4);
}

TEST_F(TweensTest, RotationTurnsTheShortWayAndEndsAtTheGivenAngles) {
    t->SetEulerAngles({0, 0, 350});
    DORotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    world.RunFor(0.5f);
    // From 350 to 10 degrees is a turn of 20 through 0. Half way the angle is close to 0 and may
    // read just above it or just below 360, so both sides are accepted. The long way would give
    // about 180.
    float z = t->eulerAngles().z;
    EXPECT_TRUE(z < 5 || z > 355) << "passes through 0, not 180: " << z;
    world.RunFor(1);
    EXPECT_EQ(t->rotation(), Quaternion::Euler(0, 0, 10));

    DORotateQuaternion(t, Quaternion::Euler(0, 90, 0), 1);
    world.RunFor(1.1f);
    // The end rotation is stored normalized, so the expected one must be normalized as well for an
    // exact comparison.
    EXPECT_EQ(t->rotation(), Quaternion::Euler(0, 90, 0).normalized());

    // Turns by an amount instead of to an angle: 180 more on top of 90 gives 270. The result is
    // computed, so it is compared with a tolerance.
    LeanTween::rotateAround(go, {0, 1, 0}, 180, 1).setEase(LeanTweenType::linear);
    world.RunFor(1.1f);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 270, 0)), 0, 0.1f);
}

TEST_F(TweensTest, PauseAndPlay) {
    Tween tw = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete(count);
    world.RunFor(0.5f);
    // Half of the 1 second is left. The 2 seconds spent paused do not count, and 0.6 after Play is
    // enough to finish.
    tw.Pause();
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    float x = t->localPosition.x;
    world.RunFor(2);
    EXPECT_EQ(t->localPosition.x, x);
    tw.Play();
    world.RunFor(0.6f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive()) << "a completed tween is gone";
    tw.Pause();  // on a dead handle: nothing
    // A handle that never belonged to a tween may be killed, with no effect.
    Tween().Kill();
}

TEST_F(TweensTest, AnchoredPositionAndSize) {
    GameObject* panel = GameObject::CreateUI("Panel");
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    DOAnchorPos(rect, {0, -1200}, 1).OnComplete(count);
    DOSizeDelta(rect, {300, 40}, 1);
    world.RunFor(0.5f);
    EXPECT_GT(rect->anchoredPosition.y, -1200);
    // The ease gives 1 - (1 - 0.5)² = 0.75 at half time, so y is near -900, where a linear move
    // would be at -600.
    EXPECT_LT(rect->anchoredPosition.y, -600) << "quadratic ease-out by default: past half way at half time";
    world.RunFor(0.6f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, -1200));
    EXPECT_EQ(rect->sizeDelta, Vector2(300, 40));
    EXPECT_EQ(completed, 1);

    // An anchored position has two axes, so z of the given vector is not used.
    LeanTween::move(rect, Vector3(0, 121, 0), 1).setOnComplete(count);
    world.RunFor(1.1f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 121));
}

TEST_F(TweensTest, StaticStyleEntryPoints) {
    t->localPosition = {0, 0, 0};
    LeanTween::moveLocal(go, {0, 2, 0}, 1)
        .setEase(LeanTweenType::easeInOutQuart)
        .setDelay(0.5f)
        .setOnComplete(count);
    // Still inside the 0.5 second delay. The next run brings the time to 1.6, past the 1.5 that
    // delay and move take together.
    world.RunFor(0.4f);
    EXPECT_EQ(t->localPosition, Vector3(0, 0, 0));
    world.RunFor(1.2f);
    EXPECT_EQ(t->localPosition, Vector3(0, 2, 0));
    EXPECT_EQ(completed, 1);

    std::vector<float> seen;
    // Without a setter the numbers go just to the update callback. They must not go backwards, and
    // the last one is exactly the end value.
    LeanTween::value(go, 5.f, 9.f, 1).setOnUpdate([&](float v) { seen.push_back(v); });
    world.RunFor(1.1f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 9.f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

    Vector3 last;
    LeanTween::value(
        go, [&](Vector3 v) { last = v; }, Vector3(0, 0, 0), Vector3(1, 2, 3), 0.5f);
    world.RunFor(0.6f);
    EXPECT_EQ(last, Vector3(1, 2, 3));

    Time::timeScale = 0;
    LeanTween::scale(go, {2, 2, 2}, 1).setIgnoreTimeScale(true).setOnComplete(count);
    // Game time stands still here, so only the scale that ignores it can finish. The call comes
    // once timeScale is back at 1 and 0.5 seconds have passed.
    LeanTween::delayedCall(0.5f, count);
    world.RunFor(1.1f);
    EXPECT_EQ(t->localScale, Vector3(2, 2, 2));
    EXPECT_EQ(completed, 2) << "the delayed call waits for game time";
    Time::timeScale = 1;
    world.RunFor(0.6f);
    EXPECT_EQ(completed, 3);

    t->localPosition = {};
    // One ping-pong is the way out and the way back, 0.5 seconds each, and it completes once.
    Tween pp = LeanTween::moveLocalX(go, 1, 0.5f).setLoopPingPong(1).setOnComplete(count);
    EXPECT_TRUE(LeanTween::isTweening(pp.id));
    world.RunFor(1.1f);
    EXPECT_EQ(t->localPosition.x, 0) << "one round trip";
    EXPECT_EQ(completed, 4);

    int id = LeanTween::moveLocalZ(go, 5, 1).setOnComplete(count).id;
    // Cancels by id before a frame has run, so the completion is not called.
    LeanTween::cancel(go, id);
    world.RunFor(1.1f);
    EXPECT_EQ(completed, 4);
}

TEST_F(TweensTest, CompletionByMethodName) {
    auto* a = go->AddComponent<Arrival>();
    DOMove(t, {1, 0, 0}, 0.5f).OnComplete(a, "Arrived");
    // Given the object and not a component, the name has to be found on one of its components.
    // Both calls reach the same Arrival, hence 2.
    LeanTween::scale(go, {2, 2, 2}, 0.5f).setOnComplete(go, "Arrived");
    world.RunFor(0.6f);
    EXPECT_EQ(a->arrived, 2);
}

TEST_F(TweensTest, ZeroDurationEndsOnTheNextFrame) {
    DOLocalMove(t, {4, 0, 0}, 0).OnComplete(count);
    // The call itself moves nothing, even with no time to wait. The value and the completion both
    // come with the next frame.
    EXPECT_EQ(t->localPosition, Vector3(0, 0, 0));
    world.Step();
    EXPECT_EQ(t->localPosition, Vector3(4, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, TweensOfValuesWithoutTargetEndWithTheScene) {
    float level = 0;
    // No object is behind this tween, so nothing that gets destroyed could end it; loading another
    // scene has to.
    DOTween::To<float>([&] { return level; }, [&](float v) { level = v; }, 1.f, 2).OnComplete(count);
    world.RunFor(0.5f);
    EXPECT_GT(level, 0);
    engine::SceneManager::LoadSceneFromText(R"({"objects": []})", "Next");
    world.RunFor(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::Tweens::Get().ActiveCount(), 0);
}

TEST_F(TweensTest, MissingTargetStartsNothing) {
    // The handle for a missing target accepts settings and callbacks without effect, so callers
    // may chain as usual. The namespace is written out because nullptr, unlike a Transform
    // pointer, does not lead the compiler to engine.
    Tween tw = engine::DOMove(nullptr, {1, 1, 1}, 1).SetEase(Ease::OutQuad).OnComplete(count);
    EXPECT_FALSE(tw.IsActive());
    // The cast picks the overload, since move also accepts a RectTransform.
    LeanTween::move(static_cast<GameObject*>(nullptr), {1, 1, 1}, 1);
    world.RunFor(1.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(world.log().Contains("missing object"));
}

}  // namespace
