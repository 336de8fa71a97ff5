/*
 * Pairs a chosen label with a clicked model part. An option button stores its index in
 * currentMatch; a later click is raycast from the main camera, and Pick highlights the hit part
 * and records it against that label. The verdict is settled at the pick and stored in Answer, so
 * ShowResult only displays it. QuizOnDNA separately switches the scene over to the quiz.
 */
#include "experiments/biology/heredity_and_evolution/DNAQuiz.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"

namespace Heredity_And_Evolution {

void DNAQuiz::InitOptionButtons() {
    engine::Ref<DNAQuiz> self(this);
    for (int i = 0; i < static_cast<int>(MixMatches.size()); ++i)
        if (MixMatches[i].OptionButton)
            MixMatches[i].OptionButton->onClick.AddListener([self, i] {
                // Captures the index, not the entry's address, so growth of the vector cannot
                // leave it dangling; the handler checks the range again.
                if (self) self->OnOptionButtonDown(i);
            });
}

void DNAQuiz::OnOptionButtonDown(int index) {
    if (index >= 0 && index < static_cast<int>(MixMatches.size())) currentMatch = index;
}

void DNAQuiz::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    // A click that hits nothing within 100 units returns here, leaving the current highlight and
    // recorded answer in place.
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100))
        return;
    Pick(hit.collider->gameObject());
}

void DNAQuiz::Pick(engine::GameObject* part) {
    // Both resets cover every model, so they must run before the new part is switched on or they
    // would undo its highlight. The panel's visibility decides only the highlight; the answer is
    // recorded either way.
    ResetHighlight();
    ResetModelMaterial();
    selectedObject = part;
    if (part && panel && panel->activeInHierarchy()) HighlightScript::Switch(part, true);
    SetSelectedObject();
}

void DNAQuiz::ResetHighlight() {
    for (auto& m : models) HighlightScript::Switch(m.get(), false);
}

void DNAQuiz::ResetModelMaterial() {
    for (size_t i = 0; i < modelsMaterials.size() && i < models.size(); ++i)
        GiveMaterial(models[i].get(), modelsMaterials[i]);
}

// Does nothing until a label is chosen. currentMatch is kept afterwards, so another click replaces
// the answer for the same label.
void DNAQuiz::SetSelectedObject() {
    if (currentMatch < 0 || currentMatch >= static_cast<int>(MixMatches.size())) return;
    MixMatch& m = MixMatches[currentMatch];
    m.AnswerInput = selectedObject;
    m.Answer = false;
    // Matching one accepted part is enough, and empty entries are skipped so that they cannot
    // match a null pick.
    for (auto& c : m.CorrectAnswer)
        if (c && c.get() == selectedObject.get()) {
            m.Answer = true;
            break;
        }
    selectedObject = nullptr;
}

// A label never answered is shown as wrong, since Answer starts false.
void DNAQuiz::ShowResult() {
    for (auto& m : MixMatches) {
        if (m.OptionButton)
            if (auto* img = m.OptionButton->gameObject()->GetComponent<engine::Image>())
                img->color = m.Answer ? correctColor : wrongColor;
        if (m.AnswerResult) {
            m.AnswerResult->gameObject()->SetActive(true);
            m.AnswerResult->sprite = m.Answer ? correctImage : wrongImage;
        }
    }
}

void DNAQuiz::ResetQuizOnDNA() {
    for (auto& m : MixMatches) {
        if (m.OptionButton)
            if (auto* img = m.OptionButton->gameObject()->GetComponent<engine::Image>())
                img->color = engine::Color::white();
        if (m.AnswerResult) {
            m.AnswerResult->sprite = nullptr;
            m.AnswerResult->gameObject()->SetActive(false);
        }
        m.AnswerInput = nullptr;
        m.Answer = false;
    }
}

void QuizOnDNA::TurnOnQuiz() {
    kit::Show(panelClose, false);
    kit::Show(panel1, true);
    kit::Show(dnaModel, true);
    kit::ShowAll(labAndTabsAndsideBtns, false);
    kit::ShowAll(turnOffMicroscopeSetUp, false);
    if (targetPosition) targetPosition->SetPosition(engine::Vector3(0.747f, 0.08f, -0.09f));
    if (mainCam) mainCam->fieldOfView = 60;
    kit::Show(labelsLogoBtn, false);
}

// Tests panel1's own active flag, so a reset while that panel is switched off leaves the camera's
// view alone.
void QuizOnDNA::ResetQuiz() {
    if (panel1 && panel1->activeSelf() && mainCam) mainCam->fieldOfView = 60;
}

}  // namespace Heredity_And_Evolution
