#pragma once
// What the window draws this frame, gathered in one walk over the living objects: cameras,
// renderers, lights, overlays in drawing order, 3D texts, and the control states that change how
// graphics look (tints of pressed buttons, check marks of toggles that are off, focused fields,
// open drop-downs). The pointers are good for the frame they were gathered in.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class Dropdown;
class FormulaText;
class Graphic;
class InputField;
class Light;
class LineRenderer;
class ParticleSystem;
class Renderer;
class Mesh;
class Text;
class TrailRenderer;
}  // namespace engine

namespace engine::window {

struct MeshDraw {
    Renderer* renderer = nullptr;
    std::shared_ptr<Mesh> mesh;
};

// The colour the renderer is drawn in ("_Color", else "_BaseColor", else white); below full alpha
// it is drawn see-through, after the opaque meshes.
Color DrawnColor(Renderer* r);

class SceneContents {
  public:
    static SceneContents Collect();

    std::vector<Camera*> cameras;        // drawing order: depth, then enabling order
    std::vector<Canvas*> canvases;       // screen overlays in drawing order (lowest sorting order first)
    std::vector<Canvas*> worldCanvases;  // canvases placed in the 3D scene, farthest first
    std::vector<MeshDraw> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<TrailRenderer*> trails;  // those with a path of two points or more
    std::vector<ParticleSystem*> particles;  // those with living particles
    std::vector<Light*> lights;
    std::vector<Text*> worldTexts;
    std::vector<FormulaText*> formulaTexts;  // drawn as their readable text
    std::map<const Graphic*, Color> tints;
    std::set<const Graphic*> hidden;
    std::vector<InputField*> focusedFields;
    std::vector<Dropdown*> openDropdowns;
};

}  // namespace engine::window
