#pragma once
// Builds objects from scene data (files, bundles, clones) and writes them back.
// Building is all or nothing: on any error nothing of the new objects stays, and no hook has run.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
using Json = nlohmann::json;

// What one scene may hold, so that a scene from a content bundle cannot take a school tablet's memory
// or stack: the largest real scene is about 2 MB of text with 2,000 objects nested 9 deep. The JSON
// of a scene may nest at most 1024 levels (the fast reader's own limit, kept for the tree reader
// too); an object level takes two of them ({"children": [ ... ]}).
struct SceneLimits {
    static constexpr size_t kMaxTextBytes = size_t{32} << 20;
    static constexpr size_t kMaxObjects = 50000;
    static constexpr size_t kMaxDepth = 256;  // objects within objects through "children"
    static constexpr size_t kMaxJsonNesting = 1024;
};

// Room the fast reader wants after a scene's text: text with this much spare capacity
// (reserve(size + kSceneTextRoom)) is read where it lies, not copied first.
inline constexpr size_t kSceneTextRoom = 64;

// A scene file read by the fast reader, without a Json tree of the whole file.
class ParsedScene {
  public:
    ParsedScene();
    ~ParsedScene();
    ParsedScene(ParsedScene&&) noexcept;
    ParsedScene& operator=(ParsedScene&&) noexcept;
    // False, with a message naming the line and column, when the text is not a JSON document; also
    // when it is longer or nests deeper than SceneLimits allow.
    bool Parse(const std::string& text, const std::string& sourceName, std::string& error);
    // After a Parse that failed: true when the text was refused for its size or nesting, not its syntax.
    bool overLimits() const { return overLimits_; }

  private:
    friend class SceneBuilder;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool overLimits_ = false;
};

struct BuildResult {
    bool ok = false;
    std::string error;
    std::vector<GameObject*> roots;
    std::vector<std::string> warnings;
};

class SceneBuilder {
  public:
    // Builds the "objects" list of a scene document into `scene` without running any hook.
    // The caller activates the roots (World::Activate) once it is ready for Awake/OnEnable.
    static BuildResult Build(Scene& scene, const Json& doc, const std::string& sourceName,
                             Transform* parent = nullptr);
    static BuildResult Build(Scene& scene, const ParsedScene& doc, const std::string& sourceName,
                             Transform* parent = nullptr);
    // The same, with the i-th root of the list built under rootParents[i] (null: the scene's root).
    static BuildResult Build(Scene& scene, const Json& doc, const std::string& sourceName,
                             const std::vector<Transform*>& rootParents);
    // False, with the reason, when the scene holds more objects or nests them deeper than SceneLimits
    // allow; reads the objects' shape only, builds nothing (for checking a scene before it is kept).
    static bool CheckLimits(const ParsedScene& doc, const std::string& sourceName, std::string& error);
    // Copies subtrees of live objects into `scene` without running any hook, the i-th under
    // rootParents[i] (null: the scene's root), with what writing them and building them again would
    // give, but field by field through the type registry: a reference into the copied subtrees lands
    // on the copy. All or nothing, as a build is; the caller activates the roots.
    static BuildResult Copy(Scene& scene, const std::vector<GameObject*>& originals,
                            const std::vector<Transform*>& rootParents, const std::string& sourceName);
    // Writes a subtree in the scene format; references to objects outside it become {"ext": id}.
    static Json Write(GameObject* root);
    // Writes several subtrees into one document, so references from one to another stay references
    // ({"ref": id}) and a build of the document links the copies to each other.
    static Json Write(const std::vector<GameObject*>& roots);
    // Removes objects that were built but never activated.
    static void Discard(const std::vector<GameObject*>& roots);

    // Low-level steps of building, with no hooks and no activity changes.
    static void AttachChild(Transform* parent, GameObject* go);
    static void SetActiveSelf(GameObject* go, bool active);
    static void AttachComponent(GameObject* go, std::unique_ptr<Component> c);
};

// Parses scene text; a syntax error names the line and column.
bool ParseSceneText(const std::string& text, const std::string& sourceName, Json& out, std::string& error);

}  // namespace engine
