#pragma once
// Draws the 3D scene once per camera (by depth, in its part of the screen, cleared as its clear
// flags say): meshes of mesh renderers with their material's colour and main texture under the
// scene's lights (a default light when it has none), line renderers as camera-facing strips, and
// the objects registered with the outline effect as a silhouette line in their line colour.
//
// Meshes are drawn from buffers uploaded once (MeshCache); each camera draws only the meshes
// its view holds, the solid ones grouped by texture and nearest first (what is hidden behind
// them costs no shading), the see-through ones farthest first; a built-in cylinder a few pixels
// across (a burette across the room) is drawn with fewer of its sides, its outline within half a
// pixel of the round one; what a box drawn opaque in front of a mesh hides from the eye (a
// floor's far part behind a wall, a part wholly behind a board) is left out, triangle by
// triangle. The lists it sorts are kept from frame to frame, so a frame allocates nothing once
// the scene has been drawn. KeyFor sums up what a frame would draw, so that a frame showing what
// the window shows already can be left as it is.
#include <array>
#include <optional>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/window/MeshCache.h"
#include "engine/window/SceneContents.h"
#include "engine/window/SceneLook.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace engine::window {

class TextureCache;

// What the last frame drew, for tests and benchmarks.
struct SceneDrawCounts {
    int meshes = 0;  // mesh draws, over all cameras
    int culled = 0;  // meshes a camera's view did not hold
    int closed = 0;  // mesh draws that left out the solid's far side
    int coarse = 0;  // cylinders drawn small with fewer sides
    int hiddenMeshes = 0;     // meshes left out whole, hidden behind a box drawn in front of them
    int hiddenTriangles = 0;  // triangles left out of the meshes drawn, hidden the same way
};

class SceneDrawer {
  public:
    explicit SceneDrawer(TextureCache& textures);
    ~SceneDrawer();
    // Draws into the current OpenGL framebuffer of `width` x `height` pixels.
    void Draw(const SceneContents& contents, int width, int height);
    // Sums up what Draw would draw now: the same sum, the same picture.
    uint64_t KeyFor(const SceneContents& contents, int width, int height);
    // Draw, right after KeyFor for the same contents (what it prepared is drawn).
    void DrawPrepared(const SceneContents& contents, int width, int height);
    const SceneDrawCounts& counts() const { return counts_; }
    const MeshCache& meshes() const { return meshes_; }
    // The level chosen for this driver (known once the scene has been drawn).
    const QualitySettings& quality() const { return quality_; }
    // QUILLET_WINDOW_REDRAW=every: every frame is drawn whole, none shown again (for measuring).
    bool redrawsEveryFrame() const { return redrawEvery_; }
    // Frees the copies of meshes that no longer exist, for frames that do not draw the scene.
    void Collect();
    // The level named as QUILLET_WINDOW_QUALITY names it ("basic", "software", "full") in its
    // place, chosen at the next frame drawn (for comparing).
    void AskQuality(const std::string& setting) {
        askedQuality_ = setting;
        qualityChosen_ = false;
    }
    // Off: cylinders are drawn with all their sides however small they are (for comparing).
    void SetCoarseCylinders(bool on) { coarseCylinders_ = on; }
    // Off: what a box hides is drawn all the same (for comparing).
    void SetHiddenCulling(bool on) { hiddenCulling_ = on; }
    // Whether the last frame drew the main light's shadow.
    bool shadowed() const { return shadowOn_; }
    // How many outlines a camera marks in the stencil before it clears it for the next ones.
    int stencilMarks() const { return stencilMarks_; }

  private:
    // A mesh as this frame draws it, the same for every camera.
    struct Prepared {
        const MeshDraw* draw = nullptr;
        const GpuMesh* gpu = nullptr;
        std::array<float, 16> model{};
        Vector3 centre;  // bounding sphere in the world
        float radius = 0;
        Color color;
        Color emission;  // the light of its own a lit mesh gives, whatever lights it (black: none)
        unsigned texture = 0;
        long long textureVersion = 0;
        bool tiled = false;
        Surface surface = Surface::Plain;
        float shininess = 24, specular = 0.25f;
        bool casts = true, receives = true;
    };
    // A prepared mesh in a camera's list, with its distance along the view.
    struct Queued {
        const Prepared* mesh = nullptr;
        float depth = 0;
        int step = 1;  // a cylinder's sides: every step-th drawn
        // The triangles drawn, when a box hides some: `shownCount` indices from `shownFirst` in
        // shown_ (-1: all of them).
        int shownFirst = 0, shownCount = -1;
    };
    // A box drawn opaque that hides what lies behind it from the camera's eye, in its own space
    // (shrunk a little, so what it hides lies well inside its outline and behind its face).
    struct Blocker {
        const Prepared* mesh = nullptr;
        float inv[3][3] = {};
        Vector3 origin, eye, lo, hi;
        float size = 0;  // how large it looks: its radius over its distance
    };
    // Finds the camera's blockers and leaves out of opaque_ and clear_ the meshes and triangles
    // one of them hides from `eye`.
    void LeaveOutHidden(Vector3 eye, Vector3 forward, float nearPlane, float farPlane, float pixels);
    bool Hides(const Blocker& b, Vector3 world) const;
    void ChooseQuality();
    void Prepare(const SceneContents& contents);
    // Sums up what this frame draws (after Prepare).
    uint64_t KeyOf(const SceneContents& contents, int width, int height);
    void DrawShadow(const SceneContents& contents);
    void DrawCamera(const SceneContents& contents, Camera* camera, int width, int height);
    void DrawMesh(const Prepared& p, const std::array<float, 16>& view, float facing = 0, int step = 1,
                  const Queued* queued = nullptr);
    // For a solid mesh the eye sees from outside: +1 when its faces towards the eye wind
    // anticlockwise on the screen, -1 clockwise; 0 when its far side may show (not closed,
    // textured, or the eye near or inside it).
    // `viewTurn` is the view's determinant (its sign says whether the view mirrors).
    int HiddenWinding(const Prepared& p, float viewTurn, Vector3 eye, float reach) const;

    TextureCache& textures_;
    MeshCache meshes_;
    SceneDrawCounts counts_;
    std::vector<Prepared> prepared_;
    std::vector<Queued> opaque_, clear_;
    std::vector<Vector3> linePoints_;
    std::vector<ParticleSystem::Drawn> particles_;

    bool qualityChosen_ = false;
    std::optional<std::string> askedQuality_;
    QualitySettings quality_;
    SceneProgram program_;  // both sides of a mesh
    SceneProgram sided_;    // one side (glass)
    const SceneProgram* bound_ = nullptr;
    // The fixed pipeline's emission as last set, set again only when a mesh gives another.
    Color emitted_{0, 0, 0, 0};
    void Emit(const Color& c);
    bool shading_ = false;  // meshes are drawn with the program
    ShadowMap shadow_;
    SmoothTarget smooth_;
    bool redrawEvery_ = false;
    bool coarseCylinders_ = true;
    bool hiddenCulling_ = true;
    std::vector<Blocker> blockers_;
    std::vector<uint32_t> shown_;
    std::vector<unsigned> hidden_;  // per vertex of the mesh at hand: the blockers that hide it
    std::vector<const Prepared*> casters_;
    bool shadowOn_ = false;
    const Light* shadowLight_ = nullptr;  // null: the default light, when the scene has none
    std::array<float, 16> shadowView_{};  // the world as the shadow map holds it
    float shadowStrength_ = 0.5f;
    float shadowDepth_ = 1;  // metres from the map's nearest depth to its farthest
    int shadowLightIndex_ = -1;  // the shadow light's place among the lights the camera uses
    int stencilMark_ = 0;        // the last outline's stencil value this frame (0: none yet)
    int stencilMarks_ = 255;     // how many values the stencil holds besides 0
    int lightCount_ = 0;
};

}  // namespace engine::window
