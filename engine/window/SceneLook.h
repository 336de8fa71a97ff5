#pragma once
// How the window makes the 3D scene look like objects on a bench: lighting per pixel with
// highlights, a shadow cast by the main light onto what the parts stand on, glass that is
// see-through with a bright rim and highlights, liquids with a surface, wood and paper with
// their grain, and smoothed edges. How much of that a frame pays for is the quality level,
// chosen from the OpenGL renderer: a software renderer gets a smaller shadow and no
// multisampling, which would multiply its frame.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace engine::window {

enum class Quality {
    Basic,     // the fixed pipeline: lit per vertex, no shadow, no smoothing
    Software,  // per-pixel lighting, a 1024 shadow map read once, no multisampling
    Full,      // per-pixel lighting, a 2048 shadow map read four times, 4 samples a pixel
};

struct QualitySettings {
    Quality level = Quality::Basic;
    bool shaders = false;
    int shadowSize = 0;  // 0: no shadow
    int shadowTaps = 1;
    int samples = 0;     // multisampling; 0: none
};

// The level for a renderer: Full for hardware, Basic for software ("llvmpipe", "softpipe",
// "SwiftShader" and the like), whose Software level is there when asked for;
// `setting` ("basic", "software", "full"; the variable QUILLET_WINDOW_QUALITY) overrides it, and
// an unknown setting is ignored.
QualitySettings QualityFor(const std::string& renderer, const std::string& setting);

// What a mesh's material is as a surface: named by the material's shader ("Glass", "Liquid",
// "Wood", "Paper", "Metal"), else by the object's name (a beaker's "…Glass", its "…Liquid", the
// "Table"), else see-through meshes are glass (unless they glow: a comet's tail, a flame's halo)
// and the rest plain.
enum class Surface { Plain = 0, Glass = 1, Liquid = 2, Wood = 3, Paper = 4, Metal = 5 };
Surface SurfaceOf(const Renderer& renderer, const Material* material, const Color& color,
                  const Color& emission);

// The light of its own a mesh gives (a sun, a comet's tail, a lit bulb): its material's emission
// colour ("_EmissionColor", a property block's first), added to what the lights give it at every
// quality; black when it has none.
Color EmissionOf(Renderer& renderer, const Material* material);

// The shader program the scene's meshes are drawn with, and where its values go.
struct SceneProgram {
    // False when the driver has no shaders or they do not compile (the reason in `error`).
    // `sided`: it draws only the side of a mesh that `facing` asks for (glass, far side first).
    bool Build(std::string& error, bool sided = false);
    void Release();
    unsigned id = 0;
    int lightCount = -1, surface = -1, shininess = -1, specular = -1, textured = -1, texture = -1;
    int shadowed = -1, shadowMap = -1, shadowMatrix = -1, shadowTexel = -1, shadowLight = -1,
        shadowStrength = -1, shadowTaps = -1, shadowDepth = -1;
    int facing = -1, model = -1, normalModel = -1, color = -1, lit = -1, emission = -1;
};

// The depth of the casters as the main light sees them, drawn into a texture.
class ShadowMap {
  public:
    ~ShadowMap();
    // Binds the map's framebuffer at `size` texels square (made when first asked or when its
    // size changes); false when the driver cannot draw into a depth texture.
    bool Begin(int size);
    // Back to the window's framebuffer.
    void End();
    void Release();
    unsigned texture() const { return texture_; }
    int size() const { return size_; }
    // Whether the map drawn last still holds (nothing that casts moved): `key` sums it up.
    bool Holds(uint64_t key) const { return valid_ && key == key_; }
    void Drawn(uint64_t key) {
        key_ = key;
        valid_ = true;
    }

  private:
    unsigned framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    uint64_t key_ = 0;
    bool valid_ = false;
};

// The multisampled buffer the 3D scene is drawn into, then resolved into the window's.
class SmoothTarget {
  public:
    ~SmoothTarget();
    // Binds it at the window's size; false (nothing bound) when it cannot be made.
    bool Begin(int width, int height, int samples);
    // Resolves what was drawn into the window's framebuffer and binds that again.
    void Resolve();
    void Release();

  private:
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool failed_ = false;
};

}  // namespace engine::window
