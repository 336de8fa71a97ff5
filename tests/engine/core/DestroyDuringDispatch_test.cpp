// An object destroyed by its own handler (a click, a listener, a message, a timer, a routine, a
// tween, a trigger) is gone at once, and the handler and the dispatch that called it go on safely.
// The handler below reads itself after destroying its object: on freed memory that virtual call
// crashes (the free lists reuse a block's first bytes) or is reported by the address checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Written by the handlers and by the listener lambdas, and shared by all tests here. It is cleared
// before each test and again before each case, since the comparisons are on the whole list.
std::vector<std::string> said;

class SelfRemover : public Behaviour {
  public:
    std::string label = "part";
    bool onTrigger = false;
    Ref<GameObject> alsoRemove;  // destroyed by this one's OnDestroy
    Event<> ring;                // its own event, whose first listener removes it

    void RemoveOwnObject() {
        // The object is gone from the scene when this returns, yet the next line still reads label
        // and GetName(). The component's memory therefore has to last until the handler has
        // returned.
        DestroyImmediate(gameObject());
        said.push_back(label + " went on, named " + GetName());
    }
    void UnloadOwnScene() {
        // Takes every object of the scene along, not just this one, so later listeners whose
        // targets lived in it are skipped.
        SceneManager::UnloadScene(gameObject()->scene()->name);
        said.push_back(label + " went on, named " + GetName());
    }
    void Hear(std::string s) { said.push_back(label + ":" + s); }
    Routine RemoveInARoutine() {
        co_await NextFrame();
        RemoveOwnObject();
        co_await NextFrame();
        // Must not be reached: the object is destroyed before the second wait, so the routine has
        // to be dropped there. If it were resumed, this extra line would break the comparison with
        // the expected list.
        said.push_back(label + " resumed after its object was destroyed");
    }
    void OnTriggerEnter(Collider*) override {
        if (onTrigger) RemoveOwnObject();
    }
    void OnDestroy() override {
        // The reference reads null once its object is destroyed, which ends a chain of removals
        // that leads back to an object already gone.
        if (GameObject* other = alsoRemove.get()) DestroyImmediate(other);
    }
};

// Scene text, SendMessage and the timer's Invoke reach members by these names, so a renamed entry
// must be renamed in the scene strings and cases too.
QUILLET_REGISTER(DestroyDuringDispatchTest) {
    Class<SelfRemover, Behaviour>("SelfRemover")
        .Field("label", &SelfRemover::label)
        .Field("alsoRemove", &SelfRemover::alsoRemove)
        .Method("RemoveOwnObject", &SelfRemover::RemoveOwnObject)
        .Method("UnloadOwnScene", &SelfRemover::UnloadOwnScene)
        .Method("Hear", &SelfRemover::Hear);
}

struct DestroyDuringDispatchTest : ::testing::Test {
    void SetUp() override { said.clear(); }
    bool Errors() {
        // Looks for two pieces of log text, one for a handler that threw and one for a use of a
        // null reference. Either one means a dispatch did not get through cleanly.
        return world.log().Contains("threw") || world.log().Contains("a reference that is null");
    }
    testkit::TestWorld world;
};

// A bench holding the control "New trip"; the control's first scene listener calls `method` on the
// remover of object `target` (2: the bench, 3: the control itself); a second scene listener and a
// code listener follow it.
std::string Bench(int target, const char* method) {
    // The probe stands outside the canvas, so it outlives the removal of the control or the bench
    // but not the unloading of the scene. The event system and its input module are there to carry
    // the click to the button.
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'},{'type':'GraphicRaycaster'}],'children':["
           "{'id':2,'name':'Bench','rect':{'sizeDelta':[600,400]},'components':[{'type':'SelfRemover',"
           "'label':'bench'}],'children':["
           "{'id':3,'name':'New trip','rect':{'sizeDelta':[200,100]},'components':[{'type':'Image'},"
           "{'type':'SelfRemover','label':'control'},{'type':'Button','onClick':["
           "{'target':{'ref':" +
           std::to_string(target) + ",'component':'SelfRemover'},'method':'" + method +
           "'},"
           "{'target':{'ref':9,'component':'SelfRemover'},'method':'Hear','argument':'second "
           "listener'}]}]}]}]},"
           "{'id':9,'name':'Probe','components':[{'type':'SelfRemover','label':'probe'}]},"
           "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'},{'type':'"
           "StandaloneInputModule'}"
           "]}]}";
}

TEST_F(DestroyDuringDispatchTest, AClickWhoseHandlerRemovesTheControlsOwnObject) {
    struct Case {
        const char* name;
        int target;
        const char* method;
        std::vector<std::string> heard;  // what the listeners said, in order
        const char* gone;
        const char* stays;  // null: nothing of the scene stays
    };
    const Case cases[] = {
        {"the control removes itself",
         3,
         "RemoveOwnObject",
         {"control went on, named New trip", "probe:second listener", "code listener"},
         "Canvas/Bench/New trip",
         "Canvas/Bench"},
        {"the control removes the bench it is on",
         2,
         "RemoveOwnObject",
         {"bench went on, named Bench", "probe:second listener", "code listener"},
         "Canvas/Bench",
         "Canvas"},
        // The probe goes with the scene, so the second scene listener has nobody to call.
        {"the control unloads its scene",
         3,
         "UnloadOwnScene",
         {"control went on, named New trip", "code listener"},
         "Canvas",
         nullptr},
    };
    for (const Case& c : cases) {
        said.clear();
        auto loaded = world.LoadSceneText(Bench(c.target, c.method));
        ASSERT_TRUE(loaded.ok) << c.name << ": " << loaded.error;
        world.Step();
        GameObject* control = GameObject::Find("Canvas/Bench/New trip");
        ASSERT_NE(control, nullptr) << c.name;
        // A Ref and not a plain pointer, because it is tested after the click to see that the
        // button was destroyed.
        Ref<Button> button = control->GetComponent<Button>();
        // Added at run time, this listener comes after both scene listeners, which fixes its place
        // at the end of each expected list.
        button->onClick.AddListener([] { said.push_back("code listener"); });
        // The driver is handed a callback that steps the world, so it can advance frames itself
        // while it carries out the click.
        UiTestDriver::ClickUI(control, [this] { world.Step(); });
        world.Step();
        EXPECT_EQ(said, c.heard) << c.name;
        EXPECT_FALSE(button) << c.name;
        EXPECT_EQ(GameObject::Find(c.gone), nullptr) << c.name;
        if (c.stays) {
            EXPECT_NE(GameObject::Find(c.stays), nullptr) << c.name;
        }
        EXPECT_FALSE(Errors()) << c.name;
    }
}

TEST_F(DestroyDuringDispatchTest, EveryOtherWayOfReachingAHandlerThatRemovesItsObject) {
    struct Case {
        const char* name;
        std::function<void(SelfRemover*)> start;
    };
    const Case cases[] = {
        {"a code listener of its own event",
         [](SelfRemover* r) {
             // The event is a member of the component being removed, so its first listener
             // destroys the owner of the very list being walked. The second listener must still be
             // called.
             r->ring.AddListener([r] { r->RemoveOwnObject(); });
             r->ring.AddListener([] { said.push_back("next listener"); });
             r->ring.Invoke();
         }},
        {"a message (the second receiver went with the object)",
         [](SelfRemover* r) {
             // Both components have the method. Were the message still delivered to the second
             // after the first removed the object, a "second receiver went on" line would appear.
             r->gameObject()->AddComponent<SelfRemover>()->label = "second receiver";
             r->gameObject()->SendMessage("RemoveOwnObject");
         }},
        {"a call by name on a timer", [](SelfRemover* r) { r->Invoke("RemoveOwnObject", 0.1f); }},
        {"a routine", [](SelfRemover* r) { r->StartCoroutine(r->RemoveInARoutine()); }},
        {"a tween's completion",
         [](SelfRemover* r) {
             Tweens::Get().Delay(
                 0.1f, [r] { r->RemoveOwnObject(); }, r);
         }},
        {"a trigger callback",
         [](SelfRemover* r) {
             r->onTrigger = true;
             r->gameObject()->AddComponent<BoxCollider>()->isTrigger = true;
             auto* ball = GameObject::Create("Ball");
             // The ball starts 3 units out and moves 6 units a second toward the origin, so it
             // arrives after about half a second, well inside the second the loop runs. With
             // gravity off it stays on that line.
             ball->transform()->SetPosition({0, 0, -3});
             ball->AddComponent<SphereCollider>()->radius = 0.25f;
             auto* body = ball->AddComponent<Rigidbody>();
             body->useGravity = false;
             body->SetVelocity({0, 0, 6});
         }},
    };
    for (const Case& c : cases) {
        said.clear();
        auto* part = GameObject::Create("Part");
        Ref<SelfRemover> remover = part->AddComponent<SelfRemover>();
        world.Step();
        c.start(remover.get());
        // One second covers the 0.1 s timer and tween, the routine's frames and the ball's flight.
        world.RunFor(1);
        std::vector<std::string> expected{"part went on, named Part"};
        // The expected list depends on the case's name: the extra line is wanted just where the
        // name contains "listener". Renaming a case, or using that word in a new one, changes what
        // is expected.
        if (std::string(c.name).find("listener") != std::string::npos) expected.push_back("next listener");
        EXPECT_EQ(said, expected) << c.name;
        EXPECT_FALSE(remover) << c.name;
        EXPECT_EQ(GameObject::Find("Part"), nullptr) << c.name;
        EXPECT_FALSE(Errors()) << c.name;
        // The ball is not part of the removed object, so it is taken away here to keep it out of
        // any case that follows.
        if (GameObject* ball = GameObject::Find("Ball")) DestroyImmediate(ball);
    }
}

TEST_F(DestroyDuringDispatchTest, ALiveObjectIsNotParentedUnderOneDestroyedThisFrame) {
    auto* part = GameObject::Create("Part");
    auto* remover = part->AddComponent<SelfRemover>();
    auto* pencil = GameObject::Create("Pencil");
    remover->ring.AddListener([remover, pencil] {
        remover->RemoveOwnObject();
        // transform() is asked of a component whose object was destroyed one line earlier.
        // SetParent has to notice this and refuse, or a live object would hang under a dead parent
        // and be lost from the scene.
        pencil->transform()->SetParent(remover->transform());
    });
    remover->ring.Invoke();
    world.Step();
    EXPECT_TRUE(world.log().Contains("'Pencil' not parented: its new parent was destroyed"));
    EXPECT_EQ(GameObject::Find("/Pencil"), pencil) << "still a root of the scene";
}

TEST_F(DestroyDuringDispatchTest, UnloadingASceneWhoseOnDestroyRemovesAnotherOfItsObjects) {
    auto loaded = world.LoadSceneText(
        "{'objects':[{'id':1,'name':'A','components':[{'type':'SelfRemover','alsoRemove':{'ref':3}}]},"
        "{'id':2,'name':'B','components':[{'type':'SelfRemover','alsoRemove':{'ref':1}}]},"
        "{'id':3,'name':'C','components':[{'type':'SelfRemover'}]}]}",
        "Removals");
    ASSERT_TRUE(loaded.ok) << loaded.error;
    world.Step();
    Ref<GameObject> c = GameObject::Find("C");
    // A's OnDestroy removes C and B's removes A. If A goes first, C vanishes before its own turn
    // and B then names an object already gone, so the unloading must cope with its set of objects
    // shrinking while it walks it.
    SceneManager::UnloadScene("Removals");
    EXPECT_FALSE(c);
    EXPECT_EQ(SceneManager::GetSceneByName("Removals"), nullptr);
    world.Step();
    EXPECT_FALSE(Errors());
}

}  // namespace
