#include "engine/scene/SceneBuilder.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    std::string where;
};

struct BuildState {
    Scene& scene;
    std::string source;
    std::unordered_map<long long, GameObject*> ids;
    std::vector<PendingFields> pending;
    std::vector<GameObject*> created;
    std::string error;

    bool Fail(const std::string& where, const std::string& msg) {
        if (error.empty()) error = "scene '" + source + "': " + where + ": " + msg;
        return false;
    }
};

const Json* Member(const Json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

bool BuildObject(BuildState& st, const Json& o, Transform* parent, const std::string& where, GameObject*& out) {
    if (!o.is_object()) return st.Fail(where, "an object must be a JSON object");
    std::string name = "GameObject";
    if (auto* n = Member(o, "name")) {
        if (!n->is_string()) return st.Fail(where, "name must be a text");
        name = n->get<std::string>();
    }
    bool rect = Member(o, "rect") != nullptr;
    World& w = World::Current();
    GameObject* go = w.NewObject(name, rect, &st.scene);
    st.created.push_back(go);
    out = go;
    if (parent) {
        std::erase(st.scene.roots, go);
        SceneBuilder::AttachChild(parent, go);
    }
    if (auto* a = Member(o, "active")) {
        if (!a->is_boolean()) return st.Fail(where, "active must be true or false");
        SceneBuilder::SetActiveSelf(go, a->get<bool>());
    }
    if (auto* t = Member(o, "tag")) {
        if (!t->is_string()) return st.Fail(where, "tag must be a text");
        go->tag = t->get<std::string>();
    }
    if (auto* l = Member(o, "layer")) {
        if (!l->is_number_integer() || l->get<int>() < 0 || l->get<int>() > 31)
            return st.Fail(where, "layer must be a whole number from 0 to 31");
        go->layer = l->get<int>();
    }
    if (auto* id = Member(o, "id")) {
        if (!id->is_number_integer()) return st.Fail(where, "id must be a whole number");
        if (!st.ids.emplace(id->get<long long>(), go).second)
            return st.Fail(where, "id " + std::to_string(id->get<long long>()) + " is used twice");
    }
    const TypeInfo* transformType = TypeRegistry::Get().Find(rect ? "RectTransform" : "Transform");
    if (auto* t = Member(o, "transform")) st.pending.push_back({go->transform(), transformType, t, where + ".transform"});
    if (auto* r = Member(o, "rect")) st.pending.push_back({go->transform(), transformType, r, where + ".rect"});
    if (auto* comps = Member(o, "components")) {
        if (!comps->is_array()) return st.Fail(where, "components must be a list");
        for (size_t i = 0; i < comps->size(); ++i) {
            const Json& c = (*comps)[i];
            std::string cw = where + ".components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return st.Fail(cw, "a component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const TypeInfo* t = TypeRegistry::Get().Find(type);
            if (!t || !t->isComponent) return st.Fail(cw, "unknown component type '" + type + "'");
            if (type == "Transform" || type == "RectTransform") {
                st.pending.push_back({go->transform(), transformType, &c, cw});
                continue;
            }
            if (!t->create) return st.Fail(cw, "component type '" + type + "' cannot be created from data");
            auto comp = t->create();
            Component* raw = comp.get();
            SceneBuilder::AttachComponent(go, std::move(comp));
            st.pending.push_back({raw, t, &c, cw});
        }
    }
    if (auto* kids = Member(o, "children")) {
        if (!kids->is_array()) return st.Fail(where, "children must be a list");
        for (size_t i = 0; i < kids->size(); ++i) {
            GameObject* child = nullptr;
            if (!BuildObject(st, (*kids)[i], go->transform(), where + ".children[" + std::to_string(i) + "]", child))
                return false;
        }
    }
    return true;
}

}  // namespace

bool ParseSceneText(const std::string& text, const std::string& sourceName, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        // Turn the byte offset into a line and column a content author can find.
        size_t pos = std::min(e.byte, text.size());
        int line = 1, col = 1;
        for (size_t i = 0; i + 1 < pos; ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        error = "scene '" + sourceName + "': line " + std::to_string(line) + ", column " + std::to_string(col) +
                ": not valid JSON";
        return false;
    } catch (const Json::exception& e) {
        // The reader also throws other errors, such as a number too large to hold ("3e33333").
        error = "scene '" + sourceName + "': not valid JSON (" + e.what() + ")";
        return false;
    }
}

BuildResult SceneBuilder::Build(Scene& scene, const Json& doc, const std::string& sourceName, Transform* parent) {
    BuildResult res;
    BuildState st{scene, sourceName, {}, {}, {}, {}};
    World& w = World::Current();
    const Json* objects = nullptr;
    if (doc.is_object()) objects = Member(doc, "objects");
    if (!objects || !objects->is_array()) {
        res.error = "scene '" + sourceName + "': expected an object with an \"objects\" list";
        return res;
    }
    w.BeginBuild();
    bool ok = true;
    for (size_t i = 0; ok && i < objects->size(); ++i) {
        GameObject* go = nullptr;
        ok = BuildObject(st, (*objects)[i], parent, "objects[" + std::to_string(i) + "]", go);
        if (go) res.roots.push_back(go);
    }
    ReadContext ctx;
    ctx.objectById = [&](long long id) -> GameObject* {
        auto it = st.ids.find(id);
        return it == st.ids.end() ? nullptr : it->second;
    };
    ctx.objectByInstanceId = [&](long long iid) -> Object* {
        Object* found = nullptr;
        w.ForEachObject(
            [&](GameObject* g) {
                if (found) return;
                if (g->GetInstanceID() == iid) found = g;
                for (auto& c : g->components())
                    if (c->GetInstanceID() == iid) found = c.get();
            },
            true);
        return found;
    };
    for (size_t i = 0; ok && i < st.pending.size(); ++i) {
        auto& p = st.pending[i];
        ctx.where = p.where;
        if (!ReadFields(*p.type, p.component, *p.fields, ctx)) {
            if (st.error.empty()) st.error = "scene '" + sourceName + "': " + ctx.FullError();
            ok = false;
        }
    }
    w.EndBuild();
    for (auto& warn : ctx.warnings) res.warnings.push_back("scene '" + sourceName + "': " + warn);
    if (!ok) {
        res.error = st.error;
        Discard(res.roots);
        res.roots.clear();
        return res;
    }
    res.ok = true;
    return res;
}

void SceneBuilder::AttachChild(Transform* parent, GameObject* go) {
    go->transform()->parent_ = parent;
    parent->children_.push_back(go->transform());
}

void SceneBuilder::SetActiveSelf(GameObject* go, bool active) { go->activeSelf_ = active; }

void SceneBuilder::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
    c->gameObject_ = go;
    go->components_.push_back(std::move(c));
}

void SceneBuilder::Discard(const std::vector<GameObject*>& roots) {
    World& w = World::Current();
    for (GameObject* r : roots) w.DestroyImmediate(r);
}

namespace {
void Collect(GameObject* go, std::unordered_map<const GameObject*, long long>& ids) {
    long long id = static_cast<long long>(ids.size()) + 1;
    ids.emplace(go, id);
    for (Transform* c : go->transform()->children()) Collect(c->gameObject(), ids);
}

Json WriteObject(GameObject* go, std::unordered_map<const GameObject*, long long>& ids, WriteContext& ctx) {
    Json o;
    o["id"] = ids.at(go);
    o["name"] = go->name;
    o["active"] = go->activeSelf();
    o["tag"] = go->tag;
    o["layer"] = go->layer;
    auto* tt = TypeRegistry::Get().TypeOf(go->transform());
    Json tj = tt ? WriteFields(*tt, go->transform(), ctx) : Json::object();
    if (dynamic_cast<RectTransform*>(go->transform())) o["rect"] = tj;
    else o["transform"] = tj;
    Json comps = Json::array();
    for (auto& c : go->components()) {
        if (c.get() == go->transform() || c->IsDestroyRequested()) continue;
        const TypeInfo* t = TypeRegistry::Get().TypeOf(c.get());
        if (!t) {
            Log::Warning("clone of '" + go->name + "' leaves out a component of an unregistered type");
            continue;
        }
        Json cj = WriteFields(*t, c.get(), ctx);
        cj["type"] = t->name;
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    Json kids = Json::array();
    for (Transform* c : go->transform()->children()) kids.push_back(WriteObject(c->gameObject(), ids, ctx));
    o["children"] = std::move(kids);
    return o;
}
}  // namespace

Json SceneBuilder::Write(GameObject* root) {
    std::unordered_map<const GameObject*, long long> ids;
    Collect(root, ids);
    WriteContext ctx;
    ctx.refOf = [&](const Object* o) -> Json {
        const GameObject* go = dynamic_cast<const GameObject*>(o);
        const Component* comp = dynamic_cast<const Component*>(o);
        if (comp) go = comp->gameObject();
        auto it = go ? ids.find(go) : ids.end();
        if (it == ids.end()) return Json{{"ext", o->GetInstanceID()}};
        if (!comp) return Json{{"ref", it->second}};
        const auto& list = go->components();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == comp) return Json{{"ref", it->second}, {"index", i}};
        return Json();
    };
    Json doc;
    doc["objects"] = Json::array({WriteObject(root, ids, ctx)});
    return doc;
}

}  // namespace engine
