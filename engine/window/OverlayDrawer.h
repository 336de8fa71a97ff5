#pragma once
// Draws the screen overlays from the UI state: canvases in sorting order; images (sprite or plain,
// filled horizontally, vertically or radially), raw images, texts with their rich-text styles,
// shadows and outlines, colour fills; control tints, toggles' check marks, the caret of a focused
// field, the open list of a drop-down; scroll views and masks clipped to their box; canvas groups'
// alpha. Also the 3D texts and world-space canvases, placed where the main camera sees them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/window/SceneContents.h"
#include "engine/window/TextLayout.h"

struct ImDrawList;
struct ImVec2;

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

namespace engine::window {

class ImGuiPainter;
class Occluders;
class TextureCache;

// What a frame drew, for the legibility check: boxes in window pixels from the top-left, each
// with the box its masks clip it to (open where no mask cuts it).
struct DrawnText {
    std::string path;
    std::string text;
    Rect box;
    Rect clip;
    Color color;
    size_t order = 0;
    float size = 0;  // the letters' height as drawn, in pixels (the font's size after any fitting)
};
struct DrawnControl {
    std::string path;
    GameObject* object = nullptr;
    Rect box;
    Rect clip;
    bool interactable = true;
    size_t order = 0;
};
// A plain (untextured) box of colour: what was drawn before it under it shows through it as much
// as its colour lets, blended with it.
struct DrawnCover {
    std::string path;
    Rect box;
    Rect clip;
    size_t order = 0;
    Color color;
};
struct FrameRecord {
    std::vector<DrawnText> texts;
    std::vector<DrawnControl> controls;
    std::vector<DrawnCover> covers;
    size_t next = 0;
};

class OverlayDrawer {
  public:
    OverlayDrawer(ImGuiPainter& painter, TextureCache& textures);
    ~OverlayDrawer();

    // Draws into the painter's current frame for a screen of `width` x `height` pixels.
    void Draw(const SceneContents& contents, int width, int height);
    // The next Draw also notes what it draws in `record`; with `withoutTexts` it draws everything
    // but the letters (what lies behind each text).
    void RecordNext(FrameRecord* record, bool withoutTexts) {
        record_ = record;
        withoutTexts_ = withoutTexts;
    }

    // The option of an open drop-down's list under a screen point (pixels from the bottom-left):
    // chooses it and answers true. The window asks before passing a press to the engine.
    bool ChooseDropdownOption(Vector2 screenPoint);

  private:
    struct OptionBox {
        Ref<Dropdown> dropdown;
        int index = 0;
        Rect box;  // screen pixels, bottom-left origin
    };
    void DrawCanvas(const SceneContents& contents, Canvas* canvas);
    void DrawWorldCanvas(const SceneContents& contents, Canvas* canvas);
    // The element's box on the screen (bottom-left, top-left, top-right, bottom-right) and its
    // pixels per canvas unit; false when it has no box there.
    bool Corners(Transform* t, Vector2 out[4], float& scale) const;
    void DrawSubtree(const SceneContents& contents, Transform* t, bool root);
    void DrawGraphic(const SceneContents& contents, Graphic* g);
    void DrawText(Text* text, const Vector2 corners[4], Color color, float scale, bool copy = false);
    // Writes a run of letters (and notes it when recording and `path` is given).
    void AddRun(const PlacedRun& r, ImVec2 at, const std::string* path);
    Rect CurrentClip() const;
    size_t NextOrder() { return record_ ? record_->next++ : 0; }
    // The input field whose one-line text or placeholder `text` is, if any.
    static InputField* SingleLineFieldOf(const Text* text);
    // How far a one-line field's text is moved left so that its end (where the caret is) shows.
    float FieldScroll(Text* text, const TextBlock& block, float width) const;
    void DrawWorldText(Text* text);
    // A formula board's text, on a dark board so that a light formula reads on any background.
    void DrawFormulaText(FormulaText* formula);
    // Text at a point of the 3D scene, `localHeight` world units tall per line in the text's own
    // space; with `board` a dark box is drawn behind it.
    void DrawTextAt(Transform* t, int layer, const std::string& text, TextStyle base, bool richText,
                    float localHeight, TextAnchor anchor, float lineSpacing, bool board);
    // The parts of a 3D text's runs (placed from `left`, `top`) whose letters no opaque mesh in
    // front of them covers, as the main camera sees them: the overlay draws over the scene, but a
    // student cannot see letters a part hides.
    std::vector<PlacedRun> Uncovered(Transform* t, Camera* cam, const std::vector<PlacedRun>& runs,
                                     float left, float top);
    void DrawCaret(InputField* field);
    void DrawDropdownList(Dropdown* dropdown);
    TextBlock LayoutText(Text* text, Color color, float pixelsPerUnit, float width, float height);

    ImGuiPainter& painter_;
    TextureCache& textures_;
    ImDrawList* list_ = nullptr;
    Transform* worldRoot_ = nullptr;  // while drawing a world-space canvas
    Camera* worldCamera_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<OptionBox> options_;
    FrameRecord* record_ = nullptr;
    bool withoutTexts_ = false;
    const SceneContents* contents_ = nullptr;  // while drawing
    std::unique_ptr<Occluders> occluders_;     // made when a 3D text first needs them
};

}  // namespace engine::window
