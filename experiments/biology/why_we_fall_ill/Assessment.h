#pragma once
// The assessment of the places the patient spent time in: each item judged clean or dirty with a
// short message, the hint that makes the items' pictures blink, the three items to be found before
// the case goes on, and the two questions whose wrong picks are marked in red.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/why_we_fall_ill/LabFrame.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace Why_We_Fall_Ill {

// The judgement's message, on the clean or the dirty panel, cleared 2 s after the latest judgement.
class CleanAndDirty_Check : public Lab::Thin<CleanAndDirty_Check, engine::Behaviour, "CleanAndDirty_Check"> {
  public:
    static constexpr float kShowSeconds = 2;
    engine::Ref<engine::GameObject> clean, dirty;
    engine::Ref<engine::Text> cleanMessage, dirtyMessage;
    engine::Ref<engine::GameObject> rawImage;  // not read

    void Awake() override;
    void CleanSelected(const std::string& msg);
    void DirtySelected(const std::string& msg);
    void Clear();

  private:
    void Say(engine::GameObject* panel, engine::Text* text, const std::string& msg);
};

// The judgement buttons locked and freed together, the items' pictures set blinking, the marks in
// the pictures shown again.
class Hint : public Lab::Thin<Hint, engine::Behaviour, "Hint"> {
  public:
    std::vector<engine::Ref<engine::Button>> cleanButtons, dirtyButtons;
    std::vector<engine::Ref<HighlightScript>> highlightObjects;
    std::vector<engine::Ref<engine::GameObject>> sceneHightlightObjects;

    void EnableButton_Intraction();
    void DiableButton_Intraction();
    void hintEnable_All();
    void hintEnable() {}
    void hintDisable() {}
    void ResetHighlight();
};

// The items found so far (each shown found once judged), the way on once all three are, and the
// resets of a case's assessment.
class UI_Manager : public Lab::Thin<UI_Manager, engine::Behaviour, "UI_Manager"> {
  public:
    engine::Ref<engine::GameObject> O1, O2, O3, I1, I2, I3;
    engine::Ref<Hint> hintScript;
    engine::Ref<engine::GameObject> nextButton, hintButton;
    engine::Ref<engine::Toggle> Toggle1, Toggle2, Toggle3, Toggle4, Toggle11, Toggle12, Toggle13, Toggle14;
    std::vector<engine::Ref<engine::Image>> mallImages, homeImages, footBallImages;
    std::vector<engine::Ref<HighlightScript>> mallScripts, homeScripts, footScripts;

    void Start() override;
    void Update() override;
    void mallReset();
    void toogleReset();
    void MallImageColorReset();
    void HomemageColorReset();
    void FootBallImageColorReset();
};

// Two questions of four options; a case's submit marks each ticked wrong option in red.
class UI_QA : public Lab::Thin<UI_QA, engine::Behaviour, "UI_QA"> {
  public:
    engine::Ref<engine::Toggle> Toggle1, Toggle2, Toggle3, Toggle4, Toggle21, Toggle22, Toggle23, Toggle24;
    engine::Ref<engine::GameObject> red1, red3, red4, red21, red22, red23;
    // Shown by a submit with the right option of both questions ticked and no wrong one, hidden by
    // any other: without it a right answer submitted changed nothing on the screen.
    engine::Ref<engine::GameObject> rightNote;

    void submit1();
    void submit2();
    void submit3();

  private:
    // For each of the three wrong options of a question: its toggle and the mark beside it.
    struct Wrong {
        engine::Ref<engine::Toggle> UI_QA::* toggle;
        engine::Ref<engine::GameObject> UI_QA::* mark;
    };
    void Mark(std::initializer_list<Wrong> wrongs);
};

}  // namespace Why_We_Fall_Ill
