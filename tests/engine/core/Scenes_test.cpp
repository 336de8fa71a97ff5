#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MapCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using engine::Behaviour;
using engine::GameObject;
using engine::SceneManager;

namespace {

int awakes = 0;
std::vector<std::string> heard;

class Counter : public Behaviour {
  public:
    int value = 0;
    std::string note;
    engine::Event<> onFire;
    engine::Event<int> onNumber;
    void Awake() override { ++awakes; }
    void Hear(std::string s) { heard.push_back(note + ":" + s); }
    void HearNumber(int n) { heard.push_back(note + ":" + std::to_string(n)); }
    void Fire() { onFire.Invoke(); }
};

// Every kind of value written as a short list of numbers.
class Shape : public Behaviour {
  public:
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Vector4 weights;
    engine::Quaternion turn;
    engine::Color tint;
    engine::Rect area;
    engine::Vector3 viaSetter;
    engine::Vector3 GetViaSetter() const { return viaSetter; }
    void SetViaSetter(engine::Vector3 v) { viaSetter = v; }
};

// Fields of the kinds whose readers take a whole value: lists, named values, records, assets.
class Kinds : public Behaviour {
  public:
    std::string label;
    int count = 0;
    bool on = false;
    std::vector<int> numbers;
    std::map<std::string, engine::Color> colours;
    std::vector<engine::AnimationCurve> curves;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::AnimatorController> controller;
    engine::Ref<GameObject> target;
};

QUILLET_REGISTER(ScenesTest) {
    engine::Class<Kinds, Behaviour>("Kinds")
        .Field("label", &Kinds::label)
        .Field("count", &Kinds::count)
        .Field("on", &Kinds::on)
        .Field("numbers", &Kinds::numbers)
        .Field("colours", &Kinds::colours)
        .Field("curves", &Kinds::curves)
        .Field("material", &Kinds::material)
        .Field("controller", &Kinds::controller)
        .Field("target", &Kinds::target);
    engine::Class<Shape, Behaviour>("Shape")
        .Field("size", &Shape::size)
        .Field("offset", &Shape::offset)
        .Field("weights", &Shape::weights)
        .Field("turn", &Shape::turn)
        .Field("tint", &Shape::tint)
        .Field("area", &Shape::area)
        .Property("viaSetter", &Shape::GetViaSetter, &Shape::SetViaSetter);
    engine::Class<Counter, Behaviour>("Counter")
        .Field("value", &Counter::value)
        .Field("note", &Counter::note)
        .Field("onFire", &Counter::onFire)
        .Field("onNumber", &Counter::onNumber)
        .Method("Hear", &Counter::Hear)
        .Method("HearNumber", &Counter::HearNumber);
}

const char* kScene = R"({"objects":[
  {"id":1,"name":"Source","components":[{"type":"Counter","value":3,"note":"src",
     "onFire":[{"target":{"ref":2,"component":"Counter"},"method":"Hear","argument":"static"}],
     "onNumber":[{"target":{"ref":2,"component":"Counter"},"method":"HearNumber"}]}]},
  {"id":2,"name":"Sink","components":[{"type":"Counter","note":"sink"}]}]})";

struct ScenesTest : ::testing::Test {
    void SetUp() override {
        awakes = 0;
        heard.clear();
        std::ofstream(folder.path() / "Lab.json") << kScene;
        std::ofstream(folder.path() / "Other.json") << R"({"objects":[{"name":"OtherRoot"}]})";
        SceneManager::AddBuildScene("Lab", (folder.path() / "Lab.json").string());
        SceneManager::AddBuildScene("Other", (folder.path() / "Other.json").string());
    }
    engine::testkit::TestWorld world;
    engine::testkit::TempFolder folder;
};

TEST_F(ScenesTest, EventsCallSceneBoundAndCodeListeners) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
    auto* src = GameObject::Find("Source")->GetComponent<Counter>();
    int codeCalls = 0;
    src->onFire.AddListener([&] { ++codeCalls; });
    src->onFire.Invoke();
    src->onNumber.Invoke(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"sink:static", "sink:7"}));
    EXPECT_EQ(codeCalls, 1);

    src->onFire.RemoveAllListeners();
    src->onFire.Invoke();
    EXPECT_EQ(codeCalls, 1) << "code listeners are gone";
    EXPECT_EQ(heard.size(), 3u) << "the scene's listener stays";

    engine::Destroy(GameObject::Find("Sink"));
    world.Step();
    src->onFire.Invoke();
    EXPECT_EQ(heard.size(), 3u) << "a destroyed target is skipped";
}

TEST_F(ScenesTest, LoadByNameAndIndexReplacesAndReloads) {
    int loadedEvents = 0;
    std::string lastName;
    int id = SceneManager::AddSceneLoaded([&](engine::Scene& s, engine::LoadSceneMode) {
        ++loadedEvents;
        lastName = s.name;
        // Listeners run after the new objects woke.
        EXPECT_NE(GameObject::Find(s.name == "Lab" ? "Source" : "OtherRoot"), nullptr);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(0).ok);
    EXPECT_EQ(awakes, 2);
    GameObject::Find("Source")->GetComponent<Counter>()->value = 99;

    SceneManager::ReloadActiveScene();
    EXPECT_NE(GameObject::Find("Source"), nullptr) << "loads wait for the end of the frame";
    world.Step();
    EXPECT_EQ(GameObject::Find("Source")->GetComponent<Counter>()->value, 3)
        << "a reload brings the scene's values back";
    EXPECT_EQ(awakes, 4);

    SceneManager::LoadScene("Other");
    world.Step();
    EXPECT_EQ(GameObject::Find("Source"), nullptr);
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Other");
    EXPECT_EQ(loadedEvents, 3);
    EXPECT_EQ(lastName, "Other");
    SceneManager::RemoveSceneLoaded(id);
}

TEST_F(ScenesTest, KeptObjectsSurviveLoads) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
    auto* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Other");
    world.Step();
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(ScenesTest, MalformedScenesAreRefusedWholeWithThePlace) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"{\"objects\": [ {\"name\": \"A\",, } ]}", "line 1, column"},
        {R"({"objects":[{"name":"A","components":[{"type":"NoSuchType"}]}]})",
         "objects[0].components[0]: unknown component type 'NoSuchType'"},
        {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Counter","value":"x"}]}]}]})",
         "objects[0].children[0].components[0]"},
        {R"({"objects":[{"id":1,"name":"A","components":[{"type":"Counter","onFire":[{"target":{"ref":9},"method":"Hear"}]}]}]})",
         "which the scene lacks"},
        {R"({"objects":[{"id":1,"name":"A","components":[{"type":"Counter","onFire":[{"target":{"ref":1,"component":"Counter"},"method":"Awake"}]}]}]})",
         "no method 'Awake'"},
        {R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})", "id 1 is used twice"},
        {R"({"objects":[{"id":9000000000,"name":"A"},{"id":9000000000,"name":"B"}]})",
         "objects[1]: id 9000000000 is used twice"},
        {R"({"objects":[{"id":-3,"name":"A"},{"id":-3,"name":"B"}]})", "objects[1]: id -3 is used twice"},
        {R"([1,2,3])", "expected an object with an \"objects\" list"},
        {"{\"objects\": [3e33333]}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        int before = awakes;
        auto r = SceneManager::LoadSceneFromText(c.text, "Bad.json");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("Bad.json"), std::string::npos) << "names the file";
        EXPECT_EQ(awakes, before) << "no hook of a refused scene ran";
        EXPECT_NE(GameObject::Find("Source"), nullptr) << "the loaded scene stays";
        EXPECT_EQ(GameObject::Find("A"), nullptr) << "nothing half-loaded stays";
        EXPECT_EQ(SceneManager::sceneCount(), 1);
    }
}

TEST_F(ScenesTest, ABuildSceneThatIsNoFileIsRefusedAndTheLoadedOneStays) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
    SceneManager::AddBuildScene("Gone", (folder.path() / "Gone.json").string());
    SceneManager::AddBuildScene("Folder", folder.path().string());
    for (const char* name : {"Gone", "Folder"}) {
        auto r = SceneManager::LoadSceneNow(name);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_NE(r.error.find("could not be read"), std::string::npos) << r.error;
        EXPECT_NE(GameObject::Find("Source"), nullptr) << "the loaded scene stays";
    }
}

// A lab's scene file that has not changed for a while is kept between openings; once it changes,
// even to text of the same length, the next opening builds the file as it is now, and a file taken
// away is refused as any missing file is.
TEST_F(ScenesTest, AKeptSceneFileChangedOrGoneIsReadAgain) {
    const auto bench = folder.path() / "Bench.json";
    const auto write = [&](const char* name) {
        std::ofstream(bench) << R"({"objects":[{"name":")" << name << R"("}]})";
    };
    write("Beaker");
    SceneManager::AddBuildScene("Bench", bench.string());
    // Only a file last changed over a second before it is read is kept (a change within the file
    // system's clock tick would leave its times as they were).
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(SceneManager::LoadSceneNow("Bench").ok);
        EXPECT_NE(GameObject::Find("Beaker"), nullptr) << opening;
    }
    write("Flasks");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Bench").ok);
    EXPECT_EQ(GameObject::Find("Beaker"), nullptr);
    EXPECT_NE(GameObject::Find("Flasks"), nullptr) << "the file as it is now";

    std::filesystem::remove(bench);
    auto r = SceneManager::LoadSceneNow("Bench");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("could not be read"), std::string::npos) << r.error;
}

// Ids are mostly 1 to n, but any whole number names an object.
TEST_F(ScenesTest, ReferencesFindObjectsByAnyWholeNumberId) {
    const std::string scene = R"({"objects":[
      {"id":7,"name":"Source","components":[{"type":"Counter",
         "onFire":[{"target":{"ref":ID,"component":"Counter"},"method":"Hear","argument":"x"}]}]},
      {"id":ID,"name":"Sink","components":[{"type":"Counter","note":"sink"}]}]})";
    for (std::string id : {"0", "1500", "-3", "9000000000"}) {
        std::string text = scene;
        for (size_t at; (at = text.find("ID")) != std::string::npos;) text.replace(at, 2, id);
        heard.clear();
        auto r = SceneManager::LoadSceneFromText(text, "Ids.json");
        ASSERT_TRUE(r.ok) << r.error;
        GameObject::Find("Source")->GetComponent<Counter>()->Fire();
        EXPECT_EQ(heard, (std::vector<std::string>{"sink:x"})) << "id " << id;
    }
}

// Scene files go through the fast reader; what it turns down but JSON allows still loads, read the
// way a Json tree reads it.
TEST_F(ScenesTest, FilesTheFastReaderTurnsDownLoadAsTheTreeReadsThem) {
    struct Case {
        const char* text;
        const char* name;
        int value;
        const char* note;
    };
    const Case cases[] = {
        // a whole number beyond 64 bits in a field the component does not have
        {R"({"objects":[{"name":"Big","components":[{"type":"Counter","value":7,"huge":123456789012345678901234567890}]}]})",
         "Big", 7, ""},
        // a key given twice: the last one counts, for the object's own keys and for fields
        {R"({"objects":[{"name":"First","name":"Twice","components":[{"type":"Counter","value":1,"value":2,"note":"n"}]}]})",
         "Twice", 2, "n"},
    };
    for (const Case& c : cases) {
        auto r = SceneManager::LoadSceneFromText(c.text, "Odd.json");
        ASSERT_TRUE(r.ok) << r.error;
        GameObject* go = GameObject::Find(c.name);
        ASSERT_NE(go, nullptr) << c.text;
        auto* counter = go->GetComponent<Counter>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->value, c.value);
        EXPECT_EQ(counter->note, c.note);
    }
}

// `levels` objects, each the only child of the one before; the last is named "Leaf".
std::string NestedScene(size_t levels, const std::string& before = "") {
    std::string text = "{" + before + R"("objects":[)";
    for (size_t i = 1; i < levels; ++i) text += R"({"children":[)";
    text += R"({"name":"Leaf"})";
    for (size_t i = 1; i < levels; ++i) text += "]}";
    return text + "]}";
}

std::string ManyObjects(size_t count) {
    std::string text = R"({"objects":[{"name":"Leaf"})";
    for (size_t i = 1; i < count; ++i) text += ",{}";
    return text + "]}";
}

// A scene from a content bundle must not take the stack or the memory of the device: one nested
// too deep, holding too many objects or too much text is refused whole, like any other bad scene.
TEST_F(ScenesTest, ScenesBeyondTheLimitsAreRefusedWhole) {
    using engine::SceneLimits;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
    const std::string tooDeep = "objects[0]: its objects nest deeper than 256 levels";
    const std::string jsonTooDeep = "its JSON nests deeper than 1024 levels";
    // A whole number beyond 64 bits sends the text to the tree reader.
    const std::string big = R"("big":123456789012345678901234567890,)";
    std::string deepField = R"({"objects":[{"name":"A","components":[{"type":"Counter","note":)";
    deepField += std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
    std::string padded = R"({"objects":[{"name":"Leaf"}])";
    padded += std::string(SceneLimits::kMaxTextBytes, ' ') + "}";
    struct Case {
        const char* what;
        std::string text;
        std::string expect;  // empty: it loads
    };
    const Case cases[] = {
        {"as deep as allowed", NestedScene(SceneLimits::kMaxDepth), ""},
        {"one level deeper", NestedScene(SceneLimits::kMaxDepth + 1), tooDeep},
        {"13,400 levels", NestedScene(13400), jsonTooDeep},
        {"one level deeper, tree reader", NestedScene(SceneLimits::kMaxDepth + 1, big), tooDeep},
        {"13,400 levels, tree reader", NestedScene(13400, big), jsonTooDeep},
        {"a field nested 100,000 deep", deepField, jsonTooDeep},
        {"as many objects as allowed", ManyObjects(SceneLimits::kMaxObjects), ""},
        {"one object more", ManyObjects(SceneLimits::kMaxObjects + 1),
         "objects[50000]: the scene holds more than 50000 objects"},
        {"too much text", padded, "bytes, more than the 33554432 a scene may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = SceneManager::LoadSceneFromText(c.text, "Bad.json");
        if (c.expect.empty()) {
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_NE(GameObject::Find("Leaf"), nullptr);
            ASSERT_TRUE(SceneManager::LoadSceneNow("Lab").ok);
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find("Bad.json"), std::string::npos) << "names the file";
        EXPECT_LT(r.error.size(), 300u) << "the place of a deep object is not spelt out";
        EXPECT_NE(GameObject::Find("Source"), nullptr) << "the loaded scene stays";
        EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "nothing half-loaded stays";
        EXPECT_EQ(SceneManager::sceneCount(), 1);
    }
}

// The check a scene passes before it is built (and a content bundle's scenes before the bundle is
// kept) reads the same limits as the build, which holds to them on its own for clones.
TEST_F(ScenesTest, TheLimitCheckAgreesWithTheBuild) {
    using engine::SceneLimits;
    struct Case {
        std::string text;
        bool within;
        bool build;  // also built directly, without the check (a few objects only)
    };
    const Case cases[] = {
        {NestedScene(SceneLimits::kMaxDepth), true, true},
        {NestedScene(SceneLimits::kMaxDepth + 1), false, true},
        {ManyObjects(SceneLimits::kMaxObjects), true, false},
        {ManyObjects(SceneLimits::kMaxObjects + 1), false, false},
        {R"({"objects":[{"children":[{},{"children":[{}]}]},{"children":[]}]})", true, true},
    };
    for (const Case& c : cases) {
        engine::ParsedScene doc;
        std::string error;
        ASSERT_TRUE(doc.Parse(c.text, "Check.json", error)) << error;
        EXPECT_EQ(engine::SceneBuilder::CheckLimits(doc, "Check.json", error), c.within) << error;
        if (!c.build) continue;
        auto built = engine::SceneBuilder::Build(engine::World::Current().ActiveScene(), doc, "Check.json");
        EXPECT_EQ(built.ok, c.within) << built.error;
        engine::SceneBuilder::Discard(built.roots);
    }
}

TEST_F(ScenesTest, UnknownFieldIsAWarningOnly) {
    auto r = SceneManager::LoadSceneFromText(
        R"({"objects":[{"name":"A","components":[{"type":"Counter","colour":1}]}]})", "W");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(world.log().Contains("Counter has no field 'colour'"));
}

// A parsed file's component fields are read in name order whatever order the file gives them, as the
// tree reader reads them: the same warnings, in the same order, for names the class lacks, and the
// same first failure (names after it are not read). The place is the component's, deep in the file.
TEST_F(ScenesTest, FieldsAreReadInNameOrderWhateverTheFileGives) {
    struct Case {
        const char* fields;
        std::vector<std::string> warned;  // names the class lacks, in the order warned
        const char* error;                // empty: it loads
        int value;
    };
    const Case cases[] = {
        {R"("zeta":1,"value":2,"alpha":3,"note":"n")", {"alpha", "zeta"}, "", 2},
        {R"("zeta":1,"value":"two","alpha":3)", {"alpha"}, "components[1].value: expected a number", 0},
        {R"("value":"two","mid":1,"note":4,"aa":1)", {"aa", "mid"}, "components[1].note: expected a text", 0},
        // names the class lacks between the same two fields, and after the last
        {R"("x":1,"notb":1,"w":1,"nota":1,"value":4)", {"nota", "notb", "w", "x"}, "", 4},
        // a key given twice counts once, its last value
        {R"("b":1,"value":1,"b":2,"value":5)", {"b"}, "", 5},
    };
    const std::string place = "scene 'Order.json': objects[0].children[0].components[1]: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string text = std::string(R"({"objects":[{"name":"A","children":[{"name":"B","components":[)") +
                                 R"({"type":"Shape"},{"type":"Counter",)" + c.fields + "}]}]}]}";
        engine::ParsedScene parsed;
        std::string error;
        ASSERT_TRUE(parsed.Parse(text, "Order.json", error)) << error;
        const engine::Json tree = engine::Json::parse(text);
        auto& scene = engine::World::Current().ActiveScene();
        for (bool fromTree : {false, true}) {
            SCOPED_TRACE(fromTree ? "tree" : "parsed file");
            auto r = fromTree ? engine::SceneBuilder::Build(scene, tree, "Order.json")
                              : engine::SceneBuilder::Build(scene, parsed, "Order.json");
            std::vector<std::string> warnings;
            for (const std::string& name : c.warned) warnings.push_back(place + "Counter has no field '" + name + "'");
            EXPECT_EQ(r.warnings, warnings);
            if (*c.error) {
                EXPECT_FALSE(r.ok);
                EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
                continue;
            }
            ASSERT_TRUE(r.ok) << r.error;
            ASSERT_EQ(r.roots.size(), 1u);
            auto* counter = r.roots[0]->transform()->children()[0]->gameObject()->GetComponent<Counter>();
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->value, c.value);
            engine::SceneBuilder::Discard(r.roots);
        }
    }
}

// A scene file's short number lists skip the Json list; what they read, and what they refuse, must be
// what the tree reader makes of the same text.
TEST_F(ScenesTest, ShortNumberListsReadAsTheTreeReadsThem) {
    const char* cases[] = {
        R"("size": [1, -2])",
        R"("offset": [0.5, 3, -7.25])",
        R"("offset": [18446744073709551615, -9223372036854775808, 1e30])",
        R"("offset": {"y": 4})",
        R"("weights": [1, 2, 3, 4])",
        R"("turn": [0, 45, 90])",
        R"("turn": [0, 0, 1, 1])",
        R"("tint": [1, 0.5, 0])",
        R"("tint": [1, 0.5, 0, 0.25])",
        R"("tint": "#ff8000")",
        R"("area": [10, 20, 300, 40])",
        R"("viaSetter": [1, 2, 3])",
        R"("offset": [1, 2])",
        R"("offset": [1, 2, 3, 4])",
        R"("offset": [1, "2", 3])",
        R"("turn": [1, 2])",
        R"("tint": [1, 2, 3, 4, 5])",
        R"("offset": [])",
    };
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find("Shape");
    ASSERT_NE(type, nullptr);
    for (const char* fields : cases) {
        std::string text =
            std::string(R"({"objects":[{"name":"S","components":[{"type":"Shape",)") + fields + "}]}]}";
        auto r = SceneManager::LoadSceneFromText(text, "Shape.json");

        Shape tree;
        engine::ReadContext ctx;
        engine::Json j = engine::Json::parse("{" + std::string(fields) + "}");
        bool treeOk = engine::ReadFields(*type, &tree, j, ctx);
        ASSERT_EQ(r.ok, treeOk) << fields << ": " << r.error;
        if (!treeOk) {
            EXPECT_NE(r.error.find(ctx.error), std::string::npos) << fields << ": " << r.error;
            continue;
        }
        auto* read = GameObject::Find("S")->GetComponent<Shape>();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->size, tree.size) << fields;
        EXPECT_EQ(read->offset, tree.offset) << fields;
        EXPECT_EQ(read->weights, tree.weights) << fields;
        EXPECT_EQ(read->turn, tree.turn) << fields;
        EXPECT_EQ(read->tint, tree.tint) << fields;
        EXPECT_EQ(read->area, tree.area) << fields;
        EXPECT_EQ(read->viaSetter, tree.viaSetter) << fields;
    }
}

// Builds a scene text from its parse, read in place, and from its tree, expecting the same objects,
// warnings and failures of both; says whether it loaded.
bool BuildsAsTheTreeBuilds(const std::string& text) {
    std::string error;
    engine::ParsedScene parsed;
    EXPECT_TRUE(parsed.Parse(text, "Parsed.json", error)) << error;
    engine::Scene& inPlace = engine::World::Current().CreateScene("InPlace", "", -1);
    engine::Scene& fromTree = engine::World::Current().CreateScene("FromTree", "", -1);
    auto a = engine::SceneBuilder::Build(inPlace, parsed, "Parsed.json");
    auto b = engine::SceneBuilder::Build(fromTree, engine::Json::parse(text), "Parsed.json");
    EXPECT_EQ(a.ok, b.ok) << text << ": " << a.error << " / " << b.error;
    EXPECT_EQ(a.error, b.error) << text;
    EXPECT_EQ(a.warnings, b.warnings) << text;
    if (a.ok && b.ok) {
        EXPECT_EQ(a.roots.size(), b.roots.size()) << text;
        EXPECT_EQ(engine::SceneBuilder::Write(a.roots).dump(), engine::SceneBuilder::Write(b.roots).dump())
            << text;
    }
    const bool ok = a.ok;
    engine::SceneBuilder::Discard(a.roots);
    engine::SceneBuilder::Discard(b.roots);
    engine::World::Current().UnloadScene(inPlace);
    engine::World::Current().UnloadScene(fromTree);
    return ok;
}

// Values of every kind that scene fields hold (texts, numbers, lists, named colours, curves, inline
// materials and animator controllers, references), read from a parsed file in place: what they
// read, and what they refuse, must be what the tree reader makes of the same text.
TEST_F(ScenesTest, FieldsOfEveryKindReadAsTheTreeReadsThem) {
    struct Case {
        const char* fields;
        bool ok;
    };
    const Case cases[] = {
        {R"("label": "bench", "count": 3, "on": true, "numbers": [1, 2, 3])", true},
        {R"("colours": {"_Color": "#ff8000", "_EmissionColor": [0.5, 0.5, 0], "_Color": [1, 1, 1, 0.5]})",
         true},
        {R"("curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, [0, 1, 0]], [1.5, [1, 1, 0]]]},
                      {"property": "active", "interpolation": "constant", "keys": [{"time": 0, "value": false}]}])",
         true},
        {R"("material": {"name": "Glass", "colors": {"_Color": [1, 1, 1, 0.3]}, "floats": {"_Glossiness": 0.8}})",
         true},
        {R"("controller": {"parameters": [{"name": "Up", "type": "Bool", "defaultBool": true}],
                          "layers": [{"name": "Base", "defaultState": "Idle",
                                      "states": [{"name": "Idle", "length": 2}, {"name": "Lift", "loop": true}],
                                      "transitions": [{"from": "Idle", "to": "Lift", "duration": 0.25,
                                                       "conditions": [{"mode": "If", "parameter": "Up"}]}]}]})",
         true},
        {R"("target": {"ref": 1}, "label": null)", true},
        {R"("count": 2.5)", false},
        {R"("numbers": [1, "two"])", false},
        {R"("curves": [{"property": "localPosition", "keys": [[1, [0, 0, 0]], [0, [1, 1, 1]]]}])", false},
        {R"("curves": [{"property": "localPosition", "interpolation": "wobbly", "keys": [[0, [0, 0, 0]]]}])",
         false},
        {R"("colours": {"_Color": "#12"})", false},
        {R"("controller": {"layers": [{"states": [{"name": 4}]}]})", false},
        {R"("target": {"ref": 99})", false},
    };
    for (const auto& [fields, ok] : cases) {
        const std::string text =
            std::string(R"({"objects":[{"id":1,"name":"K","components":[{"type":"Kinds",)") + fields +
            "}]}]}";
        EXPECT_EQ(BuildsAsTheTreeBuilds(text), ok) << fields;
    }
}

// A renderer's material record and a filter's mesh, in every shape a scene gives them (the shapes a
// big lab gives thousands of times are read by quick ways of their own): what they read, warn and
// refuse must be what the tree reader makes of the same text.
TEST_F(ScenesTest, MaterialRecordsAndMeshPathsReadAsTheTreeReadsThem) {
    struct Case {
        const char* fields;
        bool ok;
    };
    const Case cases[] = {
        {R"("material": {"colors": {"_Color": [0.28, 0.62, 0.2, 1]}})", true},
        {R"("material": {"colors": {"_Color": [1, 0, 0]}})", true},
        {R"("material": {"colors": {"_Color": [1, 0, 0], "_Tint": [0, 0, 1, 0.5], "_Color": [0, 1, 0, 0.5]}})",
         true},
        {R"("material": {"colors": {}})", true},
        {R"("material": {"colors": {"_Color": "#ff8000"}})", true},
        {R"("material": {"colors": {"_Color": [1, 1, 1]}, "shine": 2})", true},
        {R"("material": {"name": "Glass", "colors": {"_Color": [1, 1, 1, 0.3]}})", true},
        {R"("material": {"colors": {"_Color": [1, 0, 0]}, "colors": {"_Tint": [0, 1, 0]}})", true},
        {R"("material": {"floats": {"_Glossiness": 0.5}})", true},
        {R"("material": {"asset": "materials/plain"})", true},
        {R"("material": "materials/plain")", true},
        {R"("material": {"colors": {"_Color": [1, 2]}})", false},
        {R"("material": {"colors": {"_Color": [1, 2, 3, 4, 5]}})", false},
        {R"("material": {"colors": {"_Color": [1, "x", 0]}})", false},
        {R"("material": {"colors": {"_Color": [true, 0, 0]}})", false},
        {R"("material": {"colors": 5})", false},
        {R"("material": 5)", false},
    };
    const char* meshes[] = {R"("cube")",
                            R"({"asset": "cube"})",
                            R"({"asset": "cube", "asset": "sphere"})",
                            R"({"asset": "cube", "bounds": {"extents": [2, 2, 2]}})",
                            R"(null)",
                            R"({"asset": 5})",
                            R"(7)",
                            R"({"name": "Made", "bounds": {"extents": [1, 1, 1]}})"};
    for (const auto& [fields, ok] : cases) {
        // The same record on two renderers, as a big lab gives it.
        const std::string renderer = std::string(R"({"type":"MeshRenderer",)") + fields + "}";
        EXPECT_EQ(BuildsAsTheTreeBuilds(R"({"objects":[{"name":"A","components":[)" + renderer +
                                        R"(]},{"name":"B","components":[)" + renderer + "]}]}"),
                  ok)
            << fields;
    }
    for (const char* mesh : meshes) {
        const std::string filter = std::string(R"({"type":"MeshFilter","sharedMesh":)") + mesh + "}";
        BuildsAsTheTreeBuilds(R"({"objects":[{"name":"A","components":[)" + filter +
                              R"(]},{"name":"B","components":[)" + filter + "]}]}");
    }
}

// Two renderers given the same material record have a material each, so painting one leaves the
// other; two filters naming the same mesh path share the one mesh loaded for it, and one given an
// override has a copy of its own.
TEST_F(ScenesTest, TheSameMaterialRecordTwiceGivesTwoMaterialsAndAMeshPathTwiceOneMesh) {
    auto r = SceneManager::LoadSceneFromText(R"({"objects":[
        {"name":"A","components":[{"type":"MeshFilter","sharedMesh":{"asset":"cube"}},
                                  {"type":"MeshRenderer","material":{"colors":{"_Color":[0.2, 0.4, 0.6, 1]}}}]},
        {"name":"B","components":[{"type":"MeshFilter","sharedMesh":"cube"},
                                  {"type":"MeshRenderer","material":{"colors":{"_Color":[0.2, 0.4, 0.6, 1]}}}]},
        {"name":"C","components":[{"type":"MeshFilter","sharedMesh":{"asset":"cube","bounds":{"extents":[3, 3, 3]}}}]}]})",
                                             "Shared.json");
    ASSERT_TRUE(r.ok) << r.error;
    auto* a = GameObject::Find("A");
    auto* b = GameObject::Find("B");
    auto* c = GameObject::Find("C");
    ASSERT_TRUE(a && b && c);
    auto ma = a->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    auto mb = b->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(ma && mb);
    EXPECT_NE(ma, mb);
    EXPECT_EQ(ma->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(ma->path.empty());
    ma->set_color(engine::Color::red());
    EXPECT_EQ(mb->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // Its own copy, made on first access and kept.
    auto* rendererA = a->GetComponent<engine::MeshRenderer>();
    auto own = rendererA->material();
    EXPECT_NE(own, ma);
    EXPECT_EQ(rendererA->sharedMaterial(), own);
    EXPECT_EQ(rendererA->material(), own);
    auto meshA = a->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_NE(meshA, nullptr);
    EXPECT_EQ(meshA, b->GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_EQ(meshA, engine::Assets::Load<engine::Mesh>("cube"));
    EXPECT_EQ(meshA->path, "cube");
    auto meshC = c->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_NE(meshC, nullptr);
    EXPECT_NE(meshC, meshA);
    EXPECT_EQ(meshC->bounds.extents, (engine::Vector3{3, 3, 3}));
    EXPECT_NE(meshA->bounds.extents, (engine::Vector3{3, 3, 3}));
}

}  // namespace
