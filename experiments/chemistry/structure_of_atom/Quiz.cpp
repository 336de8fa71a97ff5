/*
 * Runs a quiz in which a question is drawn, answered in two parts and recorded, until the list is
 * used up. FetchingQuestions takes a random entry out of dataQuiz and copies it into the temp
 * fields, which the two submit methods compare with the text of the value labels. Submitting the
 * shells draws the atom and reveals the valency group; submitting the valency records the result
 * row. Awake has to save the list before Start draws from it, because FromContainerReload refills
 * dataQuiz from that copy.
 */
#include "experiments/chemistry/structure_of_atom/Quiz.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/structure_of_atom/Frame.h"
#include "experiments/chemistry/structure_of_atom/Scattering.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace StructureOfAtom {

// With the default rounding mode 2.5 gives "2" and 3.5 gives "4".
std::string SliderText(float v) { return std::to_string(static_cast<int>(std::nearbyint(v))); }

std::string ShellAnswer(float k, float l, float m, float n) {
    return SliderText(k) + SliderText(l) + SliderText(m) + SliderText(n);
}

namespace {
// A slider the scene did not set is skipped, here and in Lock, so callers can pass their sliders
// unchecked.
void Set(engine::Slider* s, float v) {
    if (s) s->set_value(v);
}
void Lock(engine::Slider* s, bool usable) {
    if (s) s->interactable = usable;
}
}  // namespace

void UIQuiz::Awake() {
    Thin::Awake();
    ReloadQuizData::reload.reloadContainer = dataQuiz;  // a deep copy of the list as the scene set it
}

void UIQuiz::Start() {
    PlaceCamera();
    FetchingQuestions();
}

void UIQuiz::PlaceCamera() {
    if (auto* g = GameManagerSOA::Get(); g && engine::Camera::main()) {
        engine::Transform* c = engine::Camera::main()->transform();
        c->SetPosition(g->cameraStartPos);
        c->SetRotation(engine::Quaternion::Euler(12, 0, 0));
    }
}

void UIQuiz::FetchingQuestions() {
    // The reset comes before the empty check, so the last atom and result texts are cleared even
    // when no question is left.
    ResetAll();
    if (dataQuiz.empty()) {
        engine::Log::Info("END OF QUESTION LIST ");
        return;
    }
    // RandomInt leaves out its upper bound, so size() is the right limit: with 3 entries left the
    // index is 0, 1 or 2.
    const int i = RandomInt(0, static_cast<int>(dataQuiz.size()));
    const DataQuiz& q = dataQuiz[i];
    kit::SetText(questionText.get(), "Please enter the following for <b><i>" + q.nameElements + "</i></b>\n" +
                                         " 1) Number of electrons in K, L, M, N orbits.  2) Valency.");
    tempKLMN = q.KLMN;
    tempVal = q.Valency;
    tempName = q.nameElements;
    tempCurrentOrbits = q.orbitSize;
    tempOrbitCount = static_cast<int>(q.orbitSize.size());
    engine::Log::Info(" KLMN : " + tempKLMN + ": val : " + std::to_string(tempVal));
    // Erased only after the copies above, since q refers to this element. It also keeps a question
    // from being drawn twice in one run.
    dataQuiz.erase(dataQuiz.begin() + i);
}

void UIQuiz::ResetAll() {
    for (engine::Slider* s : {KSlider.get(), LSlider.get(), MSlider.get(), NSlider.get(), ValSlider.get()}) Set(s, 0);
    // tempScore counts this question alone; the running total in scoreText is left as it is.
    tempScore = 0;
    SliderIntractivity(true, "KLMN");
    SliderIntractivity(true, "Val");
    if (KLMNButton) KLMNButton->interactable = true;
    if (ValButton) ValButton->interactable = true;
    kit::SetText(resultText.get(), "");
    kit::SetText(ValAnswer.get(), "");
    if (atomicObj) {
        engine::Destroy(atomicObj.get());
        // The reference is emptied too, because GeneratingOrbits draws nothing while atomicObj is
        // set.
        atomicObj = {};
    }
}

// The shell sliders and the valency group work in opposition: unlocking the first hides the
// second, and locking them shows it. A type other than "KLMN" acts on the valency slider.
void UIQuiz::SliderIntractivity(bool val, const std::string& type) {
    if (type == "KLMN") {
        for (engine::Slider* s : {KSlider.get(), LSlider.get(), MSlider.get(), NSlider.get()}) Lock(s, val);
        kit::Show(ValencyObj, !val);
    } else {
        Lock(ValSlider.get(), val);
    }
}

void UIQuiz::Score(int points) {
    scoreText += points;
    tempScore += points;
    kit::SetText(ScoreLabel.get(), std::to_string(scoreText));
}

// The answer is the four label texts joined without separators and compared as a string, so
// tempKLMN must have the same form. Right or wrong, the atom is drawn and the controls lock, which
// allows one attempt per question.
void UIQuiz::SubmitButtonKLMN() {
    KLMN = kit::GetText(valueK.get()) + kit::GetText(valueL.get()) + kit::GetText(valueM.get()) +
           kit::GetText(valueN.get());
    engine::Log::Info("value KLMN : " + KLMN);
    if (KLMN == tempKLMN) {
        kit::SetText(resultText.get(), "Correct Answer. Please try Valency Or move to the next question. Correct "
                                       "atomic structure shown above.");
        Score(5);
    } else {
        kit::SetText(resultText.get(), "Incorrect Answer. Please try Valency Or move to the next question. Correct "
                                       "atomic structure shown above.");
    }
    GeneratingOrbits();
    SliderIntractivity(false, "KLMN");
    if (KLMNButton) KLMNButton->interactable = false;
}

void UIQuiz::SubmitButtonVal() {
    kit::SetText(ValAnswer.get(), "Valency : " + std::to_string(tempVal));
    engine::Log::Info("temp KLMN : " + tempKLMN);
    if (kit::GetText(valueVal.get()) == std::to_string(tempVal)) {
        kit::SetText(resultText.get(),
                     "Correct Answer. Please move to the next question. Correct Valency is shown above.");
        Score(5);
    } else {
        kit::SetText(resultText.get(),
                     "Incorrect Answer. Please move to the next question. Correct Valency is shown above.");
    }
    // Recorded after Score, so the row counts both parts: 0, 5 or 10 points. A question left
    // before its valency is submitted gets no row.
    resultList.push_back({tempName, std::to_string(tempScore)});
    SliderIntractivity(false, "Val");
    if (ValButton) ValButton->interactable = false;
    // The current question left the list when it was drawn, so an empty list here means that it
    // was the last.
    if (dataQuiz.empty()) GameOverScreen(true);
}

void UIQuiz::GeneratingOrbits() {
    if (atomicObj || !atomicStruct) return;
    engine::GameObject* a = engine::Instantiate(atomicStruct.get(), atomicStruct->transform()->parent(), false);
    a->transform()->localPosition = atomicStruct->transform()->localPosition;
    a->name = tempName;
    a->SetActive(true);
    atomicObj = a;
    if (auto* s = a->GetComponent<AtomicStructureScript>()) {
        s->set_enabled(true);
        s->numberOfOrbit = static_cast<int>(tempCurrentOrbits.size());
        s->orbitElectrons = tempCurrentOrbits;
        // Called once the shell count and electrons are set; orbits of {2, 8, 1} give
        // numberOfOrbit 3.
        s->ActivatingOrbits();
    }
}

void UIQuiz::GameOverScreen(bool value) {
    if (!value) return;
    dataQuiz.clear();
    kit::Show(gamePlayPanel, false);
    kit::Show(gameOverPanel, true);
    if (atomicObj) {
        engine::Destroy(atomicObj.get());
        atomicObj = {};
    }
    if (engine::GameObject* total = kit::ChildIfAny(gameOverPanel.get(), 3))
        kit::SetText(kit::FindTextComponent(total), "SCORE : " + std::to_string(scoreText));
    if (!scrollScoreObj || !parentscrollText) return;
    for (const ResultList& r : resultList) {
        engine::GameObject* row = engine::Instantiate(scrollScoreObj.get(), parentscrollText->transform(), false);
        row->SetActive(true);
        // Kept so that FromContainerReload can destroy the rows before another game.
        SpawnedResultObjs.push_back(row);
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(row, 0)), r.name);
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(row, 1)), r.score);
        row->transform()->localScale = engine::Vector3(1, 1, 1);
    }
}

void UIQuiz::LoadingToNewList() { dataQuiz = ReloadQuizData::reload.reloadContainer; }

void UIQuiz::FromContainerReload() {
    // GameOverScreen has emptied dataQuiz, so the list must be refilled before a question is
    // drawn. The saved copy stays whole and can serve again.
    LoadingToNewList();
    kit::Show(gamePlayPanel, true);
    kit::Show(gameOverPanel, false);
    FetchingQuestions();
    scoreText = 0;
    kit::SetText(ScoreLabel.get(), "0");
    resultList.clear();
    kit::SetText(resultText.get(), "");
    for (auto& o : SpawnedResultObjs)
        if (o) engine::Destroy(o.get());
    SpawnedResultObjs.clear();
    // Resets the controls and the question's score, but not the temp answer fields, so the
    // question drawn above stands.
    ResetAll();
}

void UIQuiz::Restart() { engine::SceneManager::LoadScene("StructureOfAtom"); }

// These handlers write the label texts that the submit methods read as the answer.
void UIQuiz::SliderK(float v) { kit::SetText(valueK.get(), SliderText(v)); }
void UIQuiz::SliderL(float v) { kit::SetText(valueL.get(), SliderText(v)); }
void UIQuiz::SliderM(float v) { kit::SetText(valueM.get(), SliderText(v)); }
void UIQuiz::SliderN(float v) { kit::SetText(valueN.get(), SliderText(v)); }
void UIQuiz::SliderVal(float v) { kit::SetText(valueVal.get(), SliderText(v)); }
void UIQuiz::SelectedElement(const std::string& name) { engine::Log::Info("clicked : " + name); }

}  // namespace StructureOfAtom
