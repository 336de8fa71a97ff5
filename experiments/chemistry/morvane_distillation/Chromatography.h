#pragma once
// The paper chromatogram: the pen that draws the base line and the ink dot, the paper that flies
// into its holder, the holder that dips it into the solvent, the colours climbing the paper with the
// seconds counter, and the Rf table the student fills once the solvent front has arrived.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/morvane_distillation/LabFrame.h"

namespace engine {
class Image;
class InputField;
class Texture2D;
}  // namespace engine

namespace Morvane_Distillation {

// The distance (cm) from the base line the solvent front reaches; every Rf is measured against it.
inline constexpr float kSolventFront = 10;

// What one row's typed distance gives: the Rf with one decimal ("0.4" for 4), or why there is none.
struct RfReading {
    enum class Kind { Value, NotANumber, PastTheFront };
    Kind kind;
    std::string text;  // the Rf, for a Value
};
// Reads a distance as a student types it ("4", "9.50", " .5 "; "9.50" is 9.5) and divides it by
// the solvent front. A distance below 0 or beyond the front is no colour's distance.
RfReading RfFor(std::string_view typed);

// The colours on the paper as the solvent climbs: the wet part of the paper up to the front, and
// each colour's band at its share of the way.
class PaperGradient : public Lab::Thin<PaperGradient, engine::Behaviour, "PaperGradient"> {
  public:
    engine::Ref<engine::GameObject> wet;                // grows up from the paper's foot
    std::vector<engine::Ref<engine::GameObject>> bands;  // one per colour, from the base line
    std::vector<float> travel;                          // each band's distance (cm) at completion
    float wetFoot = -0.012f;  // the wet part's foot below the base line (m, the gradient's space)
    float wetStart = 0.003f;  // its top as the solvent starts, above the base line (m)
    float metresPerCm = 0.01f;

    // The picture at this share (0..1) of the climb.
    void Show(float fill);
};

class ChromatographyManager : public Lab::Thin<ChromatographyManager, engine::Behaviour, "ChromatographyManager"> {
  public:
    bool hasStarted = false, canCalculate = false, canClickOnPaper = false;
    engine::Ref<engine::GameObject> mainPaper, paper, inkDot, pencilLine, colorGradient;
    engine::Ref<engine::Image> gradientImage;
    engine::Ref<engine::GameObject> timerText;
    std::vector<engine::Ref<engine::InputField>> distanceValueText;
    std::vector<engine::Ref<engine::Component>> rfValueTexts;
    // The warnings a Find Rf gives for 2 s: too early, a distance past the front, one that is no number.
    engine::Ref<engine::GameObject> calculateRF, startBeforeCalculating, pastTheFront, notANumber;
    std::vector<engine::Ref<engine::GameObject>> clickOnPaper;
    engine::Ref<engine::GameObject> clickOnPenText, clickOnHolder;
    // The screen's hints for the steps the bench's own labels alone would leave unsaid: the paper
    // to hang once the pencil has drawn, and the measuring once the solvent has reached its front.
    engine::Ref<engine::GameObject> clickOnPaperText, measureText;
    // The words under the progress bar: "Solvent climbing" only while it climbs, then that the
    // front has arrived; none before the first dip.
    engine::Ref<engine::GameObject> progressCaption;
    std::vector<engine::Ref<engine::Component>> textsToReset;
    engine::Ref<engine::GameObject> pen, paperHolder;

    void Start() override;
    void Update() override;

    // The restart: the bench as the student first found it.
    void PrePrcoess();
    void CalculateRFValue(int i);
    // Shows a distance mark for 2 s, only while the colours are on the paper.
    void EnableScaleText(engine::GameObject* go);
    void EnableGradient();

    void EnablePencilLine();
    void EnableInkDot();
    // The paper may be used: its collider on, its prompts asking for it.
    void EnablePaperCollider();
    void DisableClickOnPen();
    // The holder's prompt, and its collider with it.
    void EnableClickOnHolderText(bool on);
    void StartProcess();
    engine::Routine DisableObjectAfterDelay(engine::Ref<engine::GameObject> go, float seconds);

    float timer() const { return timer_; }
    float gradientFill() const { return gradientfillValue_; }

  private:
    void ShowFill();
    float gradientfillValue_ = 0;
    float timer_ = 0;
};

class PenAnimation : public Lab::Thin<PenAnimation, engine::Behaviour, "PenAnimation"> {
  public:
    engine::Vector3 initialPos, initialRot;
    std::vector<engine::Vector3> positions, rotations;

    void OnMouseDown() override;
    // Back at rest at once, its drawing stopped (the restart).
    void Rest();

  private:
    engine::Routine Draw();
    void MoveTo(engine::Vector3 position, engine::Vector3 euler);
};

class PaperHolderAnimation : public Lab::Thin<PaperHolderAnimation, engine::Behaviour, "PaperHolderAnimation"> {
  public:
    engine::Vector3 initiaPos, finalPos;

    void OnMouseDown() override;
    void ResetPaperHolderPosition();

  private:
    engine::Routine Lower();
};

// A clickable object that swaps objects, optionally after flying to its place; the paper is one.
class EnableDisable3D : public Lab::Thin<EnableDisable3D, engine::Behaviour, "EnableDisable3D"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> toEnable, toDisable;
    bool isSelfDisable = false, isAnimation = false, isChromatography = false, isFractional = false;
    bool isSimpleDistillation = false, isCentrifugation = false, localFix = false;
    engine::Vector3 finalPos, initialPos;
    // The points the flight passes through on its way to finalPos (the same space), so that it can
    // go round what lies on the straight line (the paper over the jar's rim and in by its mouth).
    // The flight keeps its second, each leg a share of it by its length.
    std::vector<engine::Vector3> via;

    void OnEnable() override;
    void OnMouseDown() override;
    // Its flight and swap stopped, back at its start (the restart).
    void Halt();
    bool busy() const { return busy_; }

  private:
    void Swap();
    void ChromatographyHook();
    engine::Routine Fly(float seconds);
    engine::Routine AfterClick();
    bool busy_ = false;
};

// A hoverable object: the pointer's picture, objects shown while over it, and texts swapped in pairs.
class OnMouseHover : public Lab::Thin<OnMouseHover, engine::Behaviour, "OnMouseHover"> {
  public:
    bool isMouseCursorChange = false;
    std::shared_ptr<engine::Texture2D> mouseCursor;
    std::vector<engine::Ref<engine::GameObject>> toEnable, toEnableOnStart, toEnableOnHover;

    void OnEnable() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnDisable() override;

  private:
    void Hovered(bool over);
    bool over_ = false;
};

}  // namespace Morvane_Distillation
