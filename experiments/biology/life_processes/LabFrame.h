#pragma once
// What every activity of the life-processes bench shares: showing and locking objects, the
// instruction mode (the instruction cards are running while their start button is gone), the
// guidance reports, screen slides, the main camera's field of view and background, and the
// camera classes the scene binds.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
class Button;
class Text;
class Slider;
class Animator;
class Collider;
class Image;
class Sprite;
}  // namespace engine

namespace LifeProcesses {

void Show(const engine::Ref<engine::GameObject>& go, bool on);
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on);
bool Shown(const engine::Ref<engine::GameObject>& go);
void Interactable(const engine::Ref<engine::Button>& b, bool on);
bool IsInteractable(const engine::Ref<engine::Button>& b);
void Tint(const engine::Ref<engine::Button>& b, engine::Color c);
// The picture of a button (its target graphic, else its own image), also before it was ever shown.
engine::Image* ImageOf(const engine::Ref<engine::Button>& b);
// A play/pause button: its picture, and its caption saying what a press does now.
void ShowPlayPause(const engine::Ref<engine::Button>& b, const std::shared_ptr<engine::Sprite>& picture,
                   bool paused);
void SetText(const engine::Ref<engine::Text>& t, const std::string& s);
std::string TextOf(const engine::Ref<engine::Text>& t);
void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on);
void EnableCollider(const engine::Ref<engine::Collider>& c, bool on);
// Slides a screen element to an anchored position.
void SlideTo(const engine::Ref<engine::RectTransform>& r, engine::Vector2 to, float seconds);

// The instruction cards are running: their start button is no longer active and enabled.
bool InInstructionMode();
// In instruction mode, asks for the next instruction card.
void NextCard();
// Guidance: step `k` is done (whatever the counter is).
void ReportStep(int k);
// Step `k` is done, only while the guidance counter still equals `k`.
void ReportStepIfCurrent(int k);
// The guidance jumps to step `g`; a reset later restarts it from `r`.
void ShowStep(int g);
void SaveRestartStep(int r);
int GuidanceCounter();

// The main camera (the camera switch's, else the scene's).
engine::Camera* MainCamera();
void SetFieldOfView(float degrees);  // and the zoom slider with it
void SetSolidBackground(bool solid);
void FrontView();

}  // namespace LifeProcesses
