/*
 * Checks when a behaviour's hooks run, and what destroying, copying, finding and reparenting
 * objects does to the references and poses around them. Recorder writes a "label.Hook" line into a
 * shared list as each hook runs, and the fixture empties that list before each test. The tests
 * build objects in code or from scene text, advance time with Step or RunFor, and then compare the
 * list, the log or the objects themselves. Work put off to a later point of the frame, such as
 * Start or Destroy, shows only after such a step.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    // The default shows up in lines written before a test or a scene has given another label.
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override {
        // Off unless a test asks for it, so the lines of every frame do not bury the ones that
        // tests find with back().
        if (logUpdates) calls.push_back(label + ".Update");
    }
    void FixedUpdate() override {
        if (logUpdates) calls.push_back(label + ".FixedUpdate");
    }
    void LateUpdate() override {
        if (logUpdates) calls.push_back(label + ".LateUpdate");
    }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    void Ping() { calls.push_back(label + ".Ping"); }
    void Say(std::string s) { calls.push_back(label + ".Say " + s); }
    void Throw() { throw std::runtime_error("boom"); }
    bool logUpdates = false;
    Ref<GameObject> other;
    Ref<Recorder> peer;
};

// Only what is listed here can be set from scene text or called by name. The hooks are left out on
// purpose of the SendMessage test, which expects "Awake" to find no receiver.
QUILLET_REGISTER(LifecycleTest) {
    Class<Recorder, Behaviour>("Recorder")
        .Field("label", &Recorder::label)
        .Field("logUpdates", &Recorder::logUpdates)
        .Field("other", &Recorder::other)
        .Field("peer", &Recorder::peer)
        .Method("Ping", &Recorder::Ping)
        .Method("Say", &Recorder::Say)
        .Method("Throw", &Recorder::Throw);
}

struct LifecycleTest : ::testing::Test {
    void SetUp() override { calls.clear(); }
    testkit::TestWorld world;
};

TEST_F(LifecycleTest, FrameOrderOfOneBehaviour) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    r->label = "a";
    r->logUpdates = true;
    // AddComponent runs both hooks before it returns, so code that sets fields afterwards is too
    // late for Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // label set after Awake
    calls.clear();
    world.Step(0.02f);
    // Start waits for the first frame and comes before that frame's FixedUpdate. A frame of 0.02 s
    // holds exactly one fixed step here; another length could change the number of FixedUpdate
    // lines.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    calls.clear();
    Destroy(go);
    EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
    world.Step(0.02f);
    // The object still gets its updates in the frame that ends it, so just the last two lines are
    // compared: OnDisable, then OnDestroy.
    EXPECT_EQ(calls.back(), "a.OnDestroy");
    EXPECT_EQ(calls[calls.size() - 2], "a.OnDisable");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationWithSceneValues) {
    auto r = world.LoadSceneText(R"({"objects":[
        {"id":1,"name":"Hidden","active":false,"components":[{"type":"Recorder","label":"h"}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_TRUE(calls.empty());
    // Taken from the scene's roots because GameObject::Find passes over inactive objects.
    auto* hidden = SceneManager::GetActiveScene().GetRootGameObjects()[0];
    hidden->SetActive(true);
    // The label is already "h" in Awake: values from a scene are written before the object first
    // wakes, unlike those set after AddComponent. Both hooks run inside SetActive, while Start
    // waits for the next step.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    world.Step();
    EXPECT_EQ(calls.back(), "h.Start");
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroy) {
    auto* go = GameObject::Create("A");
    Ref<Recorder> ref = go->AddComponent<Recorder>();
    Ref<GameObject> goRef = go;
    Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    // Using a dead reference through the arrow throws, where a plain pointer would reach into
    // freed memory.
    EXPECT_THROW(ref->Ping(), MissingReferenceException);
}

TEST_F(LifecycleTest, HookThatThrowsIsLoggedAndFrameGoesOn) {
    struct Bad : Behaviour {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    auto* a = GameObject::Create("Bad");
    // Enabled before the good one, so the exception comes first and would cost "good" its update
    // if it ended the loop.
    a->AddComponent<Bad>();
    auto* b = GameObject::Create("Good");
    auto* r = b->AddComponent<Recorder>();
    r->logUpdates = true;
    r->label = "good";
    world.Step();
    EXPECT_TRUE(world.log().Contains("broken update"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
}

TEST_F(LifecycleTest, InvokeByNameAndCancel) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->Invoke("Ping", 1.0f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // 0.9 s stops short of the 1 s delay, and the 0.2 s that follow carry the clock past it to 1.1
    // s.
    world.RunFor(0.9f);
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "r.Ping") == calls.end());
    world.RunFor(0.2f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Ping"), 1);
    EXPECT_FALSE(r->IsInvoking("Ping"));

    calls.clear();
    r->InvokeRepeating("Ping", 0.5f, 0.5f);
    world.RunFor(1.6f);
    // First after 0.5 s and then every 0.5 s: calls fall at 0.5, 1.0 and 1.5 within the 1.6 s.
    // Stopping between two calls keeps rounding of the frame times from changing the count.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Ping"), 3);
    r->CancelInvoke("Ping");
    world.RunFor(2.f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Ping"), 3);

    // An unknown name does not throw at the caller; it ends as a line in the log.
    r->Invoke("NoSuchMethod", 0.f);
    world.Step();
    EXPECT_TRUE(world.log().Contains("no method 'NoSuchMethod'"));
}

TEST_F(LifecycleTest, SendMessageReachesDeclaredMethodsOnly) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    go->SendMessage("Say", std::string("hi"));
    EXPECT_EQ(calls.back(), "r.Say hi");
    go->SendMessage("Awake");  // not declared: never reachable by name
    EXPECT_EQ(calls.back(), "r.Say hi");
    EXPECT_TRUE(world.log().Contains("SendMessage Awake has no receiver"));
}

TEST_F(LifecycleTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    auto r = world.LoadSceneText(R"({"objects":[
        {"id":1,"name":"Outside"},
        {"id":2,"name":"Template","components":[{"type":"Recorder","label":"t","other":{"ref":1},"peer":{"ref":3,"component":"Recorder"}}],
         "children":[{"id":3,"name":"Inner","components":[{"type":"Recorder","label":"inner"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* tmpl = GameObject::Find("Template");
    auto* clone = Instantiate(tmpl);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Template(Clone)");
    auto* cr = clone->GetComponent<Recorder>();
    EXPECT_EQ(cr->label, "t");
    EXPECT_EQ(cr->other.get(), GameObject::Find("Outside"));
    ASSERT_TRUE(cr->peer);
    // The peer lay inside the template, so the clone's reference must lead to the clone's own
    // Inner. "Outside" was not copied, and the reference to it is kept as it is.
    EXPECT_EQ(cr->peer->gameObject(), clone->transform()->Find("Inner")->gameObject());
    EXPECT_NE(cr->peer.get(), tmpl->GetComponent<Recorder>()->peer.get());
}

// A copy is made of what the original held when it was asked for: one made inside its own original
// is not copied again, and a component being destroyed is left out without shifting the references
// to the components after it.
TEST_F(LifecycleTest, InstantiateCopiesWhatTheOriginalHeldWhenAsked) {
    auto r = world.LoadSceneText(R"({"objects":[
        {"id":1,"name":"Shelf","components":[{"type":"Recorder","label":"shelf","peer":{"ref":2,"component":"Recorder"}}],
         "children":[{"id":2,"name":"Jar","components":[{"type":"Recorder","label":"going"},{"type":"Recorder","label":"kept"}]},
                     {"id":3,"name":"Lid"}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* shelf = GameObject::Find("Shelf");
    auto* jar = shelf->transform()->Find("Jar")->gameObject();
    auto jarRecorders = jar->GetComponents<Recorder>();
    ASSERT_EQ(jarRecorders.size(), 2u);
    // The jar has two recorders and the scene's reference names just a type, so the second one is
    // set here explicitly.
    shelf->GetComponent<Recorder>()->peer = jarRecorders[1];
    // The dying recorder still occupies slot 0 while the copy is made. The kept one is second in
    // the original but first in the copy, so matching components by bare position would link the
    // peer wrongly.
    Destroy(jarRecorders[0]);  // asked for; gone at the frame's end

    // The copy becomes a child of the object being copied. Reading the children while adding to
    // them could find the copy itself, so the counts below expect 2 in the copy and 3 in the
    // shelf.
    auto* copy = Instantiate(shelf, shelf->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), shelf->transform());
    EXPECT_EQ(copy->transform()->childCount(), 2) << "the copy holds the jar and the lid, not itself";
    EXPECT_EQ(shelf->transform()->childCount(), 3);
    auto* jarCopy = copy->transform()->Find("Jar")->gameObject();
    auto copied = jarCopy->GetComponents<Recorder>();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0]->label, "kept");
    EXPECT_EQ(copy->GetComponent<Recorder>()->peer.get(), copied[0]);
}

// A panel template that names parts of a bench template: copied one by one, the panel's copy would
// still point at the bench template's parts; copied together, at the bench copy's.
TEST_F(LifecycleTest, InstantiateTogetherLinksTheCopiesToEachOther) {
    auto r = world.LoadSceneText(R"({"objects":[
        {"id":1,"name":"Outside"},
        {"id":2,"name":"Screen"},{"id":3,"name":"Bench"},
        {"id":4,"name":"PanelTemplate","components":[{"type":"Recorder","label":"panel","other":{"ref":1},"peer":{"ref":6,"component":"Recorder"}}]},
        {"id":5,"name":"BenchTemplate","transform":{"position":[0,2,0]},
         "children":[{"id":6,"name":"Wall","components":[{"type":"Recorder","label":"wall","other":{"ref":4}}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* panelT = GameObject::Find("PanelTemplate");
    auto* benchT = GameObject::Find("BenchTemplate");
    ASSERT_TRUE(panelT && benchT);
    auto* screen = GameObject::Find("Screen");
    auto* bench = GameObject::Find("Bench");
    // Each entry pairs a template with its new parent. A null template still takes a slot and
    // gives null, so results keep the index of their request and the bench stays at 2.
    auto copies = InstantiateTogether({{panelT, screen->transform()}, {nullptr, nullptr}, {benchT, bench->transform()}});
    ASSERT_EQ(copies.size(), 3u);
    auto* panel = copies[0];
    auto* benchCopy = copies[2];
    ASSERT_TRUE(panel && benchCopy);
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(panel->transform()->parent(), screen->transform());
    EXPECT_EQ(benchCopy->transform()->parent(), bench->transform());
    EXPECT_FLOAT_EQ(benchCopy->transform()->localPosition.y, 2) << "local values are kept under the parent";
    auto* wall = benchCopy->transform()->Find("Wall")->gameObject();
    auto* pr = panel->GetComponent<Recorder>();
    EXPECT_EQ(pr->other.get(), GameObject::Find("Outside")) << "a reference outside both stays";
    ASSERT_TRUE(pr->peer);
    // The panel comes first in the list, yet it refers to a part of the bench, and that part
    // refers back to the panel. Neither order of copying alone could satisfy both, so the links
    // need both copies to exist.
    EXPECT_EQ(pr->peer->gameObject(), wall) << "the panel's copy names the bench copy's wall";
    EXPECT_EQ(wall->GetComponent<Recorder>()->other.get(), panel) << "and the wall the panel's copy";
    EXPECT_TRUE(InstantiateTogether({{nullptr, nullptr}}).front() == nullptr);
}

TEST_F(LifecycleTest, FindByNamePathTagAndType) {
    auto r = world.LoadSceneText(R"({"objects":[
        {"name":"Canvas","children":[{"name":"Panel","tag":"Player","children":[{"name":"Button"}]},
                                     {"name":"Off","active":false,"children":[{"name":"Deep"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(GameObject::Find("Button"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/Panel/Button"), nullptr);
    // A path must match to its end; finding "Panel" is not enough.
    EXPECT_EQ(GameObject::Find("Panel/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr) << "inactive objects are not found by name";
    auto* canvas = GameObject::Find("Canvas");
    EXPECT_NE(canvas->transform()->Find("Off/Deep"), nullptr) << "but are through their parent";
    EXPECT_EQ(GameObject::FindWithTag("Player")->name, "Panel");
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    auto* a = GameObject::Create("A");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* b = GameObject::Create("B");
    b->transform()->SetPosition({11, 0, 0});
    // With no second argument the world pose is kept and the local one worked out again. B lies
    // one unit along world x from A, and A's 90 degree turn makes that its own forward, so the
    // local position becomes (0, 0, 1).
    b->transform()->SetParent(a->transform());
    Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition.z, 1, 1e-4) << "90 degrees about up turns forward into right";
    // With false the local values are kept instead: local (0, 0, 1) without a parent is world (0,
    // 0, 1), so the object moves.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().z, 1, 1e-4);
    // Angles turned into a quaternion and back must return as the same three, which depends on
    // both directions using one order of axes.
    Vector3 e = Quaternion::Euler(30, 45, 60).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

}  // namespace

namespace {

// Classes that have some hooks and not others, the loop learning which from the first of them.
class OnlyLate : public Behaviour {
  public:
    std::string label;
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
};
// Has Update itself and LateUpdate from its base, so what the loop learned about the base must not
// be taken to hold for this class.
class LateAndUpdate : public OnlyLate {
  public:
    void Update() override { calls.push_back(label + ".Update"); }
};

}  // namespace

TEST_F(LifecycleTest, EachHookReachesTheClassesThatHaveItInEnableOrder) {
    // Returns the pointer with its own type, so the caller can go on using it as the component it
    // added.
    auto add = [](auto* b, const char* label) {
        b->label = label;
        return b;
    };
    add(GameObject::Create("A")->AddComponent<OnlyLate>(), "a");
    world.Step(0.02f);  // the loop learns that OnlyLate has no Update
    add(GameObject::Create("B")->AddComponent<LateAndUpdate>(), "b");
    auto* c = add(GameObject::Create("C")->AddComponent<OnlyLate>(), "c");
    calls.clear();
    world.Step(0.02f);
    // All Update calls come before any LateUpdate, and within a hook the order is that of
    // enabling: a, b, c.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    // Disabled and enabled again, a behaviour goes to the end of each of its hooks' lists.
    c->set_enabled(false);
    world.Step(0.02f);
    c->set_enabled(true);
    GameObject::Find("A")->GetComponent<OnlyLate>()->set_enabled(false);
    // Switched off and on with no frame between, while c spent a frame disabled. Both move to the
    // end, and c was enabled again first, so the order becomes b, c, a.
    GameObject::Find("A")->GetComponent<OnlyLate>()->set_enabled(true);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "b.LateUpdate", "c.LateUpdate", "a.LateUpdate"}));
}
