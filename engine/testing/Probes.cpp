/*
 * Finds objects in the current world, reads their text and works them as a test needs. Path and
 * name lookups feed the text readers, which all end in one read of a registered "text" field, so
 * no text component class is named here. The input helpers assert their preconditions first, then
 * send headless input and step the given world so that frames can act on it. The sound probe
 * stands apart and needs only a file.
 */
#include "engine/testing/Probes.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/InputField.h"

namespace engine::testkit {

namespace {
// Null for a null component, for a type the registry does not know and for a type without such a
// field.
const FieldInfo* TextField(const Component* c) {
    const TypeInfo* t = c ? TypeRegistry::Get().TypeOf(c) : nullptr;
    return t ? t->FindField("text") : nullptr;
}

// Searches depth first: the object's own components win over its children, and an earlier child's
// whole subtree comes before the next sibling.
const Component* FirstText(const GameObject* go) {
    for (auto& c : go->components())
        if (TextField(c.get())) return c.get();
    for (Transform* child : go->transform()->children())
        if (const Component* t = FirstText(child->gameObject())) return t;
    return nullptr;
}
}  // namespace

GameObject* Obj(const std::string& path) { return GameObject::Find(path); }

bool Shown(const std::string& path) { return Obj(path) != nullptr; }

GameObject* Any(const std::string& path) {
    size_t slash = path.find('/');
    // "Canvas/Panel/Title" looks up "Canvas" here and "Panel/Title" below it; without a slash,
    // npos makes substr take the whole string.
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

GameObject* AnyNamed(const std::string& name) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            // The callback cannot end the walk, so the test on found is what keeps the first match
            // when names repeat.
            if (!found && go->name == name) found = go;
        },
        true);
    return found;
}

std::string TextOfComponent(const Component* c) {
    const FieldInfo* f = TextField(c);
    if (!f) return {};
    WriteContext ctx;
    ctx.refOf = [](const Object*) { return Json(); };
    Json j = f->write(c, ctx);
    // A field that holds something other than a string reads as empty, where get would throw.
    return j.is_string() ? j.get<std::string>() : std::string();
}

// An object without any text component gives an empty string, so "<missing>" always means that
// there was no object.
std::string TextOf(const GameObject* go) { return go ? TextOfComponent(FirstText(go)) : "<missing>"; }

std::string TextOf(const std::string& path) {
    GameObject* go = Any(path);
    return go ? TextOf(go) : "<missing " + path + ">";
}

std::string ShownTextOf(const std::string& path) {
    GameObject* go = Obj(path);
    return go ? TextOf(go) : "<missing " + path + ">";
}

std::string TextOfNamed(const std::string& name) {
    GameObject* go = AnyNamed(name);
    return go ? TextOf(go) : "<missing " + name + ">";
}

void Click(TestWorld& world, const std::string& path) {
    GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path << " is not shown";
    // The lambda makes the driver step this world instead of the current player.
    ASSERT_TRUE(UiTestDriver::ClickUI(go, [&world] { world.Step(); }))
        << path << " has no screen box or is covered";
    world.Step();
}

void PressPart(TestWorld& world, const std::string& path) {
    GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path << " is not shown";
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr) << "no main camera to press " << path << " through";
    Vector3 point = go->transform()->position();
    if (auto* c = go->GetComponent<Collider>()) point = c->bounds().center;
    Vector3 s = cam->WorldToScreenPoint(point);
    // A point behind the camera still projects to some x and y, so the depth must be checked
    // before clicking there.
    ASSERT_GT(s.z, 0) << path << " is behind the camera";
    HeadlessInput::Click({s.x, s.y});
    for (int i = 0; i < 3; ++i) world.Step();
}

void Type(TestWorld& world, const std::string& path, const std::string& text) {
    GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path << " is not shown";
    ASSERT_TRUE(UiTestDriver::TypeInto(go->GetComponent<InputField>(), text))
        << path << " cannot be typed into";
    world.Step();
}

std::pair<float, long long> SecondsHeard(const std::string& wavFile, long long from) {
    SF_INFO info{};
    SNDFILE* f = sf_open(wavFile.c_str(), SFM_READ, &info);
    if (!f) return {0.f, 0};
    std::vector<float> all(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    long long loud = 0;
    // Samples are interleaved, so in stereo the first channel of frame 3 is at index 6. Samples
    // are counted singly: those near a tone's zero crossings are left out. A start past the end
    // counts nothing.
    for (long long i = std::max(from, 0LL); i < info.frames; ++i)
        loud += std::abs(all[static_cast<size_t>(i) * info.channels]) > 0.001f;
    return {static_cast<float>(loud) / static_cast<float>(info.samplerate), info.frames};
}

}  // namespace engine::testkit
