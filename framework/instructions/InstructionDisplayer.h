#pragma once
// The on-scene card that shows one instruction: its text, a pointing hand, a Next button and an
// enlarged copy for phones.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/instructions/InstructionData.h"

namespace engine {
class Text;
class Button;
class RectTransform;
}  // namespace engine

namespace framework {

class EnlargedInstDisplayer;

class InstructionDisplayer : public engine::Behaviour {
  public:
    bool IsMobileEnv = false;
    engine::Ref<engine::Text> instruction_Text;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> handImage;
    engine::Ref<EnlargedInstDisplayer> enlargedInstructionDisplayer;
    std::vector<std::function<void()>> nextBtnOnClickActions_List;

    void Awake() override;
    void Start() override;
    void DisplayInstruction(const InstructionData* card);
    void AddNextButtonListener(std::function<void()> action);
    void SetNextButtonText(const std::string& text);
    void ShowHideEnlargedInstructionDisplayer(bool isShow);
    void GetDisplayePosHandPosRotEnlargedPos(engine::Vector3& displayerPos, engine::Vector3& handPos,
                                             engine::Quaternion& handRot, engine::Vector3& enlargedPos) const;
    engine::GameObject* GetHandImage() const { return handImage.get(); }
    engine::Transform* GetEnlargedDisplayer() const;
    // The anchored position, in `to`'s parent, that centres `to` on the centre of `from`.
    static engine::Vector2 SwitchToRectTransform(engine::RectTransform* from, engine::RectTransform* to);
    // The caption of the Next button (its first text among its children).
    engine::Text* NextButtonCaption() const;
};

}  // namespace framework
