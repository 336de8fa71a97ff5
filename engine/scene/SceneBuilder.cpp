#include "engine/scene/SceneBuilder.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/ParsedFields.h"
#include "engine/reflect/ParsedValue.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Where in the file a thing is: one step per object, component or transform ("objects[3]",
// ".children[1]", ".components[0]"), spelt out only when a warning or a failure names it, so a big
// scene builds no place texts.
struct PlaceStep {
    enum Kind : uint8_t { kObject, kChild, kComponent, kTransform, kRect };
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t parent;
    Kind kind;
    uint32_t index;
};

// Fields are read once every object exists, so references between objects resolve.
struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* fields;                  // from a Json tree
    simdjson::dom::element parsed = {};  // or from a parsed file, read in place
    uint32_t place;
};

// The objects of a file by their ids. Ids are nearly always the small whole numbers 1 to n: those
// index a list (no node per object); others, kept within what the file can reach, go in a map.
class IdTable {
  public:
    // False when the id is taken.
    bool Add(long long id, GameObject* go, size_t objectsSoFar) {
        if (Find(id)) return false;
        if (id >= 0 && static_cast<size_t>(id) < 2 * objectsSoFar + 1024) {
            auto at = static_cast<size_t>(id);
            if (at >= small_.size()) small_.resize(std::max(at + 1, 2 * small_.size()));
            small_[at] = go;
        } else {
            other_.emplace(id, go);
        }
        return true;
    }
    GameObject* Find(long long id) const {
        if (id >= 0 && static_cast<size_t>(id) < small_.size() && small_[static_cast<size_t>(id)])
            return small_[static_cast<size_t>(id)];
        if (other_.empty()) return nullptr;
        auto it = other_.find(id);
        return it == other_.end() ? nullptr : it->second;
    }

  private:
    std::vector<GameObject*> small_;
    std::unordered_map<long long, GameObject*> other_;
};

struct BuildState {
    BuildState(Scene& s, std::string src) : scene(s), source(std::move(src)) {}
    Scene& scene;
    std::string source;
    IdTable ids;
    std::vector<PendingFields> pending;
    std::vector<GameObject*> created;
    std::vector<PlaceStep> places;
    std::string error;
    const TypeInfo* transformType = TypeRegistry::Get().Find("Transform");
    const TypeInfo* rectTransformType = TypeRegistry::Get().Find("RectTransform");

    uint32_t AddPlace(uint32_t parent, PlaceStep::Kind kind, size_t index) {
        places.push_back({parent, kind, static_cast<uint32_t>(index)});
        return static_cast<uint32_t>(places.size() - 1);
    }
    // Writes the place into `out`, reusing its buffer.
    void Spell(uint32_t at, std::string& out) {
        chain.clear();
        for (uint32_t p = at; p != PlaceStep::kNone; p = places[p].parent) chain.push_back(p);
        out.clear();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const PlaceStep& step = places[*it];
            static constexpr const char* kWords[] = {"objects[", ".children[", ".components[", ".transform",
                                                     ".rect"};
            out += kWords[step.kind];
            if (step.kind == PlaceStep::kTransform || step.kind == PlaceStep::kRect) continue;
            char digits[12];
            auto end = std::to_chars(digits, digits + sizeof digits, step.index).ptr;
            out.append(digits, end);
            out += ']';
        }
    }
    std::string Where(uint32_t at) {
        std::string out;
        Spell(at, out);
        return out;
    }
    bool Fail(uint32_t at, const std::string& msg) {
        if (error.empty()) error = "scene '" + source + "': " + Where(at) + ": " + msg;
        return false;
    }
    // For a limit: names the top-level object only, since the full place of a deep object is long.
    bool FailLimit(uint32_t at, const std::string& msg) {
        uint32_t root = at;
        while (places[root].parent != PlaceStep::kNone) root = places[root].parent;
        return Fail(root, msg);
    }

  private:
    std::vector<uint32_t> chain;
};

// The two document shapes a scene is built from, behind one small interface: a Json tree (clones,
// and the rare file the fast reader turns down) and a parsed file that was never made into a tree.
// The field readers take either: a parsed file's fields are read in place.
struct TreeNode {
    const Json* j;
    bool IsObject() const { return j->is_object(); }
    bool IsArray() const { return j->is_array(); }
    bool IsString() const { return j->is_string(); }
    bool IsBool() const { return j->is_boolean(); }
    bool IsInteger() const { return j->is_number_integer(); }
    size_t Size() const { return j->is_array() ? j->size() : 0; }
    std::string String() const { return j->get<std::string>(); }
    std::string_view Text() const { return j->get_ref<const std::string&>(); }
    bool Bool() const { return j->get<bool>(); }
    long long Integer() const { return j->get<long long>(); }
    std::optional<TreeNode> Member(const char* key) const {
        auto it = j->find(key);
        if (it == j->end()) return std::nullopt;
        return TreeNode{&*it};
    }
    template <size_t N>
    std::array<std::optional<TreeNode>, N> Members(const std::array<std::string_view, N>& keys) const {
        std::array<std::optional<TreeNode>, N> out;
        for (size_t k = 0; k < N; ++k) out[k] = Member(std::string(keys[k]).c_str());
        return out;
    }
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < j->size(); ++i) f(i, TreeNode{&(*j)[i]});
    }
    void AddPending(BuildState& st, Component* c, const TypeInfo* t, uint32_t place) const {
        st.pending.push_back({c, t, j, {}, place});
    }
};

// A parsed component's fields, read from the parsed file itself: no tree of the component or of
// any of its values. Its keys and values are gathered here in one walk of the elements, with the
// numbers of each short list (a position, a rotation, a scale), rather than by a cursor's step each.
bool ReadParsedFields(const TypeInfo& t, void* self, simdjson::dom::element e, ReadContext& ctx) {
    if (!e.is_object()) return ReadFields(t, self, ParsedValue::Of(&e), ctx);  // which names the fault
    const simdjson::dom::object object = e.get_object().value_unsafe();
    // In place for a component of a handful of fields, left unset until each is gathered.
    constexpr size_t kInline = 16;
    static_assert(std::is_trivially_copyable_v<ParsedField> && std::is_trivially_destructible_v<ParsedField>);
    alignas(ParsedField) unsigned char inlineFields[sizeof(ParsedField) * kInline];
    std::vector<ParsedField> many;
    ParsedField* fields = reinterpret_cast<ParsedField*>(inlineFields);
    size_t capacity = kInline;
    if (object.size() > kInline) {
        many.resize(object.size());
        fields = many.data();
        capacity = many.size();
    }
    size_t count = 0;
    for (auto member : object) {
        if (count == capacity) {  // the reader counts no further than 2^24 - 1 members: room as they come
            if (many.empty()) many.assign(fields, fields + count);
            many.resize(2 * count);
            fields = many.data();
            capacity = many.size();
        }
        ParsedField& f = *::new (static_cast<void*>(fields + count++)) ParsedField{
            member.key, ParsedValue::Of(&member.value), {}, ParsedField::kNoNumbers};
        if (!member.value.is_array()) continue;
        // As a tree gives each number as a float; a list of anything else, or of more, has none.
        int n = 0;
        const simdjson::dom::array items = member.value.get_array().value_unsafe();
        for (auto item : items) {
            if (n == 4) {
                n = ParsedField::kNoNumbers;
                break;
            }
            using Type = simdjson::dom::element_type;
            const Type type = item.type();
            if (type == Type::INT64)
                f.numbers[n++] = static_cast<float>(item.get_int64().value_unsafe());
            else if (type == Type::UINT64)
                f.numbers[n++] = static_cast<float>(item.get_uint64().value_unsafe());
            else if (type == Type::DOUBLE)
                f.numbers[n++] = static_cast<float>(item.get_double().value_unsafe());
            else {
                n = ParsedField::kNoNumbers;
                break;
            }
        }
        f.numberCount = n;
    }
    return ReadFields(t, self, fields, count, ctx);
}

// Two keys the same, their lengths and first letters compared in place: nearly every key differs
// there from the few an object's walk looks for, and a call to compare the rest is what it spends.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

struct ParsedNode {
    simdjson::dom::element e;
    bool IsObject() const { return e.is_object(); }
    bool IsArray() const { return e.is_array(); }
    bool IsString() const { return e.is_string(); }
    bool IsBool() const { return e.is_bool(); }
    bool IsInteger() const { return e.is_int64() || e.is_uint64(); }
    size_t Size() const { return e.is_array() ? e.get_array().value().size() : 0; }
    std::string String() const { return std::string(e.get_string().value()); }
    std::string_view Text() const { return e.get_string().value(); }
    bool Bool() const { return e.get_bool().value(); }
    long long Integer() const {
        return e.is_int64() ? e.get_int64().value() : static_cast<long long>(e.get_uint64().value());
    }
    std::optional<ParsedNode> Member(std::string_view key) const {
        // As in the tree reader, a key given twice keeps its last value. The key is a view, so it
        // is not measured again at every field it is compared with.
        std::optional<ParsedNode> found;
        for (auto field : e.get_object())
            if (SameKey(field.key, key)) found = ParsedNode{field.value};
        return found;
    }
    // The members named by keys, in one pass over the object's fields.
    template <size_t N>
    std::array<std::optional<ParsedNode>, N> Members(const std::array<std::string_view, N>& keys) const {
        std::array<std::optional<ParsedNode>, N> out;
        for (auto field : e.get_object())
            for (size_t k = 0; k < N; ++k)
                if (SameKey(field.key, keys[k])) {
                    out[k] = ParsedNode{field.value};  // a key given twice keeps its last value
                    break;
                }
        return out;
    }
    template <class F>
    void ForEach(F&& f) const {
        size_t i = 0;
        for (auto v : e.get_array()) f(i++, ParsedNode{v});
    }
    void AddPending(BuildState& st, Component* c, const TypeInfo* t, uint32_t place) const {
        st.pending.push_back({c, t, nullptr, e, place});
    }
};

std::string TooDeep() {
    return "its objects nest deeper than " + std::to_string(SceneLimits::kMaxDepth) + " levels";
}
std::string TooMany() {
    return "the scene holds more than " + std::to_string(SceneLimits::kMaxObjects) + " objects";
}

// `depth` is 1 for an object of the "objects" list. The recursion goes no deeper than the limit.
template <class Node>
bool BuildObject(BuildState& st, const Node& o, Transform* parent, uint32_t where, size_t depth,
                 GameObject*& out) {
    if (depth > SceneLimits::kMaxDepth) return st.FailLimit(where, TooDeep());
    if (st.created.size() >= SceneLimits::kMaxObjects) return st.FailLimit(where, TooMany());
    if (!o.IsObject()) return st.Fail(where, "an object must be a JSON object");
    enum { kName, kRect, kActive, kTag, kLayer, kId, kTransform, kComponents, kChildren };
    static constexpr std::array<std::string_view, 9> keys{
        "name", "rect", "active", "tag", "layer", "id", "transform", "components", "children"};
    auto members = o.Members(keys);
    std::string name = "GameObject";
    if (auto& n = members[kName]) {
        if (!n->IsString()) return st.Fail(where, "name must be a text");
        name = n->String();
    }
    auto& rectNode = members[kRect];
    bool rect = rectNode.has_value();
    World& w = World::Current();
    auto& comps = members[kComponents];
    GameObject* go = w.NewObject(std::string(), rect, &st.scene, comps ? comps->Size() : 0);
    go->name = std::move(name);  // taken, not copied again
    st.created.push_back(go);
    out = go;
    if (parent) {
        // Made a root last: taken off the end, not searched for along all the roots.
        auto& roots = st.scene.roots;
        if (!roots.empty() && roots.back() == go)
            roots.pop_back();
        else
            std::erase(roots, go);
        SceneBuilder::AttachChild(parent, go);
    }
    if (auto& a = members[kActive]) {
        if (!a->IsBool()) return st.Fail(where, "active must be true or false");
        SceneBuilder::SetActiveSelf(go, a->Bool());
    }
    if (auto& t = members[kTag]) {
        if (!t->IsString()) return st.Fail(where, "tag must be a text");
        go->tag = t->String();
    }
    if (auto& l = members[kLayer]) {
        if (!l->IsInteger() || l->Integer() < 0 || l->Integer() > 31)
            return st.Fail(where, "layer must be a whole number from 0 to 31");
        go->layer = static_cast<int>(l->Integer());
    }
    if (auto& id = members[kId]) {
        if (!id->IsInteger()) return st.Fail(where, "id must be a whole number");
        if (!st.ids.Add(id->Integer(), go, st.created.size()))
            return st.Fail(where, "id " + std::to_string(id->Integer()) + " is used twice");
    }
    const TypeInfo* transformType = rect ? st.rectTransformType : st.transformType;
    if (auto& t = members[kTransform])
        t->AddPending(st, go->transform(), transformType, st.AddPlace(where, PlaceStep::kTransform, 0));
    if (rectNode)
        rectNode->AddPending(st, go->transform(), transformType, st.AddPlace(where, PlaceStep::kRect, 0));
    if (comps) {
        if (!comps->IsArray()) return st.Fail(where, "components must be a list");
        bool ok = true;
        comps->ForEach([&](size_t i, const Node& c) {
            if (!ok) return;
            uint32_t cw = st.AddPlace(where, PlaceStep::kComponent, i);
            std::optional<Node> typeNode = c.IsObject() ? c.Member("type") : std::nullopt;
            if (!typeNode || !typeNode->IsString()) {
                ok = st.Fail(cw, "a component needs a \"type\"");
                return;
            }
            const std::string_view type = typeNode->Text();
            const TypeInfo* t = TypeRegistry::Get().Find(type);
            if (!t || !t->isComponent) {
                ok = st.Fail(cw, "unknown component type '" + std::string(type) + "'");
                return;
            }
            if (type == "Transform" || type == "RectTransform") {
                c.AddPending(st, go->transform(), transformType, cw);
                return;
            }
            if (!t->create) {
                ok = st.Fail(cw, "component type '" + std::string(type) + "' cannot be created from data");
                return;
            }
            auto comp = t->create();
            Component* raw = comp.get();
            SceneBuilder::AttachComponent(go, std::move(comp));
            c.AddPending(st, raw, t, cw);
        });
        if (!ok) return false;
    }
    if (auto& kids = members[kChildren]) {
        if (!kids->IsArray()) return st.Fail(where, "children must be a list");
        bool ok = true;
        kids->ForEach([&](size_t i, const Node& k) {
            GameObject* child = nullptr;
            if (ok)
                ok = BuildObject(st, k, go->transform(), st.AddPlace(where, PlaceStep::kChild, i), depth + 1,
                                 child);
        });
        if (!ok) return false;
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
        error = "scene '" + sourceName + "': line " + std::to_string(line) + ", column " +
                std::to_string(col) + ": not valid JSON";
        return false;
    } catch (const Json::exception& e) {
        // The reader also throws other errors, such as a number too large to hold ("3e33333").
        error = "scene '" + sourceName + "': not valid JSON (" + e.what() + ")";
        return false;
    }
}

namespace {

template <class Node>
BuildResult BuildDocument(Scene& scene, const Node& doc, const std::string& sourceName, Transform* parent,
                          const std::vector<Transform*>* rootParents = nullptr) {
    BuildResult res;
    BuildState st{scene, sourceName};
    World& w = World::Current();
    std::optional<Node> objects = doc.IsObject() ? doc.Member("objects") : std::nullopt;
    if (!objects || !objects->IsArray()) {
        res.error = "scene '" + sourceName + "': expected an object with an \"objects\" list";
        return res;
    }
    w.BeginBuild();
    bool ok = true;
    objects->ForEach([&](size_t i, const Node& o) {
        if (!ok) return;
        GameObject* go = nullptr;
        Transform* p = rootParents && i < rootParents->size() ? (*rootParents)[i] : parent;
        ok = BuildObject(st, o, p, st.AddPlace(PlaceStep::kNone, PlaceStep::kObject, i), 1, go);
        if (go) res.roots.push_back(go);
    });
    ReadContext ctx;
    ctx.objectById = [&](long long id) -> GameObject* { return st.ids.Find(id); };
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
        // Spelt only when a warning or a failure names it.
        ctx.spellWhere = [&st, place = p.place](std::string& out) { st.Spell(place, out); };
        bool read = p.fields ? ReadFields(*p.type, p.component, *p.fields, ctx)
                             : ReadParsedFields(*p.type, p.component, p.parsed, ctx);
        if (!read) {
            if (st.error.empty()) st.error = "scene '" + sourceName + "': " + ctx.FullError();
            ok = false;
        }
    }
    w.EndBuild();
    for (auto& warn : ctx.warnings) res.warnings.push_back("scene '" + sourceName + "': " + warn);
    if (!ok) {
        res.error = st.error;
        SceneBuilder::Discard(res.roots);
        res.roots.clear();
        return res;
    }
    res.ok = true;
    return res;
}

// The objects' shape only: how many there are and how deep they nest, one list at a time from an
// explicit stack, so no input can make it recurse.
template <class Node>
bool CheckDocumentLimits(const Node& doc, const std::string& sourceName, std::string& error) {
    std::optional<Node> objects = doc.IsObject() ? doc.Member("objects") : std::nullopt;
    if (!objects || !objects->IsArray()) return true;  // the build says what is wrong with it
    struct Level {
        Node list;
        size_t depth;
        size_t root;  // the index in "objects" the list lies under
    };
    std::vector<Level> todo{{*objects, 1, 0}};
    size_t count = 0;
    const auto fail = [&](size_t root, const std::string& why) {
        error = "scene '" + sourceName + "': objects[" + std::to_string(root) + "]: " + why;
        return false;
    };
    while (!todo.empty()) {
        Level level = std::move(todo.back());
        todo.pop_back();
        bool ok = true;
        level.list.ForEach([&](size_t i, const Node& o) {
            if (!ok) return;
            const size_t root = level.depth == 1 ? i : level.root;
            if (++count > SceneLimits::kMaxObjects) {
                ok = fail(root, TooMany());
                return;
            }
            std::optional<Node> kids = o.IsObject() ? o.Member("children") : std::nullopt;
            if (!kids || !kids->IsArray() || kids->Size() == 0) return;
            if (level.depth + 1 > SceneLimits::kMaxDepth) {
                ok = fail(root, TooDeep());
                return;
            }
            todo.push_back({*kids, level.depth + 1, root});
        });
        if (!ok) return false;
    }
    return true;
}

// How deep the lists and objects of a JSON text nest, counted no further than `stopAfter`.
size_t JsonNesting(std::string_view text, size_t stopAfter) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAfter) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

struct ParsedScene::Impl {
    std::unique_ptr<simdjson::dom::parser> parser;
    simdjson::dom::element root;
    std::optional<Json> tree;  // set when the fast reader turned the text down and the tree reader took it
    // Set once the objects were found within the limits: a kept parse is not walked for them again
    // at each opening.
    mutable bool withinLimits = false;
};

namespace {
// A parser's buffers grow to fit the file it reads. Scenes load one after another, so the last
// parser is kept for the next file rather than made, and its memory touched, anew for each (a load
// during a load takes a new one). Only parsers grown for files of up to 4 MB are kept.
std::unique_ptr<simdjson::dom::parser>& SpareParser() {
    thread_local std::unique_ptr<simdjson::dom::parser> spare;
    return spare;
}
constexpr size_t kKeptParserCapacity = 4 << 20;
}  // namespace

ParsedScene::ParsedScene() = default;
ParsedScene::~ParsedScene() {
    if (impl_ && impl_->parser && impl_->parser->capacity() <= kKeptParserCapacity && !SpareParser())
        SpareParser() = std::move(impl_->parser);
}
ParsedScene::ParsedScene(ParsedScene&&) noexcept = default;
ParsedScene& ParsedScene::operator=(ParsedScene&&) noexcept = default;

bool ParsedScene::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    impl_.reset();
    overLimits_ = true;
    if (text.size() > SceneLimits::kMaxTextBytes) {
        error = "scene '" + sourceName + "': " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(SceneLimits::kMaxTextBytes) + " a scene may hold";
        return false;
    }
    const std::string tooDeep = "scene '" + sourceName + "': its JSON nests deeper than " +
                                std::to_string(SceneLimits::kMaxJsonNesting) + " levels";
    impl_ = std::make_unique<Impl>();
    impl_->parser = SpareParser() ? std::move(SpareParser()) : std::make_unique<simdjson::dom::parser>();
    static_assert(kSceneTextRoom >= simdjson::SIMDJSON_PADDING);
    static_assert(SceneLimits::kMaxJsonNesting == simdjson::DEFAULT_MAX_DEPTH);
    const simdjson::error_code read = impl_->parser->parse(text).get(impl_->root);
    if (read == simdjson::SUCCESS) {
        overLimits_ = false;
        return true;
    }
    if (read == simdjson::DEPTH_ERROR) {
        impl_.reset();
        error = tooDeep;
        return false;
    }
    // The fast reader refuses a few texts the tree reader takes (whole numbers beyond 64 bits); the
    // tree reader decides, and its error names the line and column. It is held to the same nesting.
    if (JsonNesting(text, SceneLimits::kMaxJsonNesting) > SceneLimits::kMaxJsonNesting) {
        impl_.reset();
        error = tooDeep;
        return false;
    }
    overLimits_ = false;
    Json tree;
    if (!ParseSceneText(text, sourceName, tree, error)) {
        impl_.reset();
        return false;
    }
    impl_->tree = std::move(tree);
    return true;
}

BuildResult SceneBuilder::Build(Scene& scene, const Json& doc, const std::string& sourceName,
                                Transform* parent) {
    return BuildDocument(scene, TreeNode{&doc}, sourceName, parent);
}

BuildResult SceneBuilder::Build(Scene& scene, const Json& doc, const std::string& sourceName,
                                const std::vector<Transform*>& rootParents) {
    return BuildDocument(scene, TreeNode{&doc}, sourceName, nullptr, &rootParents);
}

BuildResult SceneBuilder::Build(Scene& scene, const ParsedScene& doc, const std::string& sourceName,
                                Transform* parent) {
    if (!doc.impl_) {
        BuildResult res;
        res.error = "scene '" + sourceName + "': nothing was read";
        return res;
    }
    if (doc.impl_->tree) return BuildDocument(scene, TreeNode{&*doc.impl_->tree}, sourceName, parent);
    return BuildDocument(scene, ParsedNode{doc.impl_->root}, sourceName, parent);
}

bool SceneBuilder::CheckLimits(const ParsedScene& doc, const std::string& sourceName, std::string& error) {
    if (!doc.impl_ || doc.impl_->withinLimits) return true;
    doc.impl_->withinLimits = doc.impl_->tree ? CheckDocumentLimits(TreeNode{&*doc.impl_->tree}, sourceName, error)
                                              : CheckDocumentLimits(ParsedNode{doc.impl_->root}, sourceName, error);
    return doc.impl_->withinLimits;
}

namespace {
// One object to copy: its original and its parent's place in the list (kNone for a root).
struct CopyStep {
    static constexpr uint32_t kNone = UINT32_MAX;
    GameObject* original;
    uint32_t parent;
    uint32_t root;  // the index of its root among the originals
};

// The objects to copy, parents before children, listed before any copy is made, so a copy built
// inside its own original is not copied again. False when there are more or they nest deeper than
// a scene may hold.
bool ListCopies(GameObject* go, uint32_t parent, uint32_t root, size_t depth, std::vector<CopyStep>& out,
                std::string& error) {
    if (depth > SceneLimits::kMaxDepth) return error = TooDeep(), false;
    if (out.size() >= SceneLimits::kMaxObjects) return error = TooMany(), false;
    const auto at = static_cast<uint32_t>(out.size());
    out.push_back({go, parent, root});
    for (Transform* c : go->transform()->children())
        if (!ListCopies(c->gameObject(), at, root, depth + 1, out, error)) return false;
    return true;
}
}  // namespace

BuildResult SceneBuilder::Copy(Scene& scene, const std::vector<GameObject*>& originals,
                               const std::vector<Transform*>& rootParents, const std::string& sourceName) {
    BuildResult res;
    std::vector<CopyStep> steps;
    for (size_t i = 0; i < originals.size(); ++i) {
        if (!originals[i]) continue;
        std::string error;
        if (!ListCopies(originals[i], CopyStep::kNone, static_cast<uint32_t>(i), 1, steps, error)) {
            res.error = "scene '" + sourceName + "': objects[" + std::to_string(i) + "]: " + error;
            return res;
        }
    }
    World& w = World::Current();
    TypeRegistry& registry = TypeRegistry::Get();
    struct Fields {
        Component* to;
        const Component* from;
        const TypeInfo* type;
    };
    std::vector<Fields> fields;
    std::vector<GameObject*> made(steps.size(), nullptr);
    CopyContext ctx;
    ctx.copies.reserve(steps.size() * 4);
    w.BeginBuild();
    bool ok = true;
    for (size_t i = 0; ok && i < steps.size(); ++i) {
        GameObject* o = steps[i].original;
        Transform* parent = steps[i].parent != CopyStep::kNone   ? made[steps[i].parent]->transform()
                            : steps[i].root < rootParents.size() ? rootParents[steps[i].root]
                                                                 : nullptr;
        const bool rect = dynamic_cast<RectTransform*>(o->transform()) != nullptr;
        GameObject* go = w.NewObject(o->name, rect, &scene, o->components().size() - 1);
        made[i] = go;
        if (steps[i].parent == CopyStep::kNone) res.roots.push_back(go);
        if (parent) {
            std::erase(scene.roots, go);
            AttachChild(parent, go);
        }
        SetActiveSelf(go, o->activeSelf());
        go->tag = o->tag;
        go->layer = o->layer;
        ctx.copies.try_emplace(o, go);
        ctx.copies.try_emplace(o->transform(), go->transform());
        if (const TypeInfo* tt = registry.TypeOf(o->transform()))
            fields.push_back({go->transform(), o->transform(), tt});
        for (auto& c : o->components()) {
            if (c.get() == o->transform()) continue;
            if (c->IsDestroyRequested()) {
                ctx.copies.try_emplace(c.get(), nullptr);
                continue;
            }
            const TypeInfo* t = registry.TypeOf(c.get());
            if (!t) {
                Log::Warning("clone of '" + o->name + "' leaves out a component of an unregistered type");
                ctx.copies.try_emplace(c.get(), nullptr);
                continue;
            }
            if (!t->isComponent || !t->create) {
                res.error = "scene '" + sourceName + "': '" + o->name + "': component type '" + t->name +
                            "' cannot be created from data";
                ok = false;
                break;
            }
            auto comp = t->create();
            Component* raw = comp.get();
            AttachComponent(go, std::move(comp));
            ctx.copies.try_emplace(c.get(), raw);
            fields.push_back({raw, c.get(), t});
        }
    }
    // Fields are copied once every copy exists, so references among them land on the copies.
    for (size_t i = 0; ok && i < fields.size(); ++i) {
        if (CopyFields(*fields[i].type, fields[i].to, fields[i].from, ctx)) continue;
        res.error = "scene '" + sourceName + "': '" + fields[i].from->gameObject()->name + "': " + ctx.error;
        ok = false;
    }
    w.EndBuild();
    if (!ok) {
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
    if (dynamic_cast<RectTransform*>(go->transform()))
        o["rect"] = tj;
    else
        o["transform"] = tj;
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

Json SceneBuilder::Write(GameObject* root) { return Write(std::vector<GameObject*>{root}); }

Json SceneBuilder::Write(const std::vector<GameObject*>& roots) {
    std::unordered_map<const GameObject*, long long> ids;
    for (GameObject* r : roots)
        if (r) Collect(r, ids);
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
    Json objects = Json::array();
    for (GameObject* r : roots)
        if (r) objects.push_back(WriteObject(r, ids, ctx));
    Json doc;
    doc["objects"] = std::move(objects);
    return doc;
}

}  // namespace engine
