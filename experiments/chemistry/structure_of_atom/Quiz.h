#pragma once
// The shell and valency quiz: for elements drawn one by one from the scene's list the student sets
// the electrons of the K, L, M and N shells and then the valency on sliders; each right answer is 5
// points, the atom is drawn with its shells after the shell answer, a score screen lists every
// element at the end, and the list can be played again. The atom model is the kit's.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/structure_of_atom/LabFrame.h"
#include "experiments/kit/atoms/AtomModel.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace StructureOfAtom {

struct DataQuiz {
    std::string nameElements;
    std::string KLMN;
    std::vector<int> orbitSize;
    int Valency = 0;
    std::string selectableAtoms;
};

struct ResultList {
    std::string name;
    std::string score;
};

struct DataQuizReload {
    std::vector<DataQuiz> reloadContainer;
};

// The question list as the scene set it, kept for the life of the app (play again reads it back).
struct ReloadQuizData {
    static inline DataQuizReload reload;
};

struct DataOrbit {
    std::vector<int> orbitSize;
};

struct AtomsGeneration {
    engine::Vector3 posAtom, beforeSizeAtom, afterSizeAtom;
    std::string nameAtom, nameAtomAfter;
    engine::Color aColor;
};

// The shell answer: the four counts as whole numbers, written one after another ("2810").
std::string ShellAnswer(float k, float l, float m, float n);
// A slider's value as the quiz shows it: rounded to the nearest whole number, halves to even.
std::string SliderText(float v);

class UIQuiz : public Lab::Thin<UIQuiz, engine::Behaviour, "UIQuiz"> {
  public:
    std::vector<DataQuiz> dataQuiz;
    engine::Ref<engine::Text> questionText, resultText;
    engine::Ref<engine::Slider> KSlider, LSlider, MSlider, NSlider, ValSlider;
    engine::Ref<engine::Text> valueK, valueL, valueM, valueN, valueVal;
    engine::Ref<engine::Button> KLMNButton, ValButton;
    engine::Ref<engine::GameObject> ValencyObj;
    engine::Ref<engine::Text> ValAnswer, ScoreLabel;
    engine::Ref<engine::GameObject> atomicStruct, atomicObj, gamePlayPanel, gameOverPanel, scrollScoreObj,
        parentscrollText;
    std::string tempKLMN, tempName;
    int tempVal = 0;
    std::vector<int> tempCurrentOrbits;
    int tempOrbitCount = 0, tempScore = 0, scoreText = 0;
    std::string KLMN = "0000";
    std::vector<ResultList> resultList;
    std::vector<engine::Ref<engine::GameObject>> SpawnedResultObjs;

    void Awake() override;
    void Start() override;
    void FetchingQuestions();
    void NextButton() { FetchingQuestions(); }
    void ResetAll();
    // The camera where the quiz's atom is drawn in view.
    void PlaceCamera();
    void SubmitButtonKLMN();
    void SubmitButtonVal();
    void GeneratingOrbits();
    void SliderIntractivity(bool val, const std::string& type);
    void GameOverScreen(bool value);
    void LoadingToNewList();
    void FromContainerReload();
    void Restart();
    void SliderK(float v);
    void SliderL(float v);
    void SliderM(float v);
    void SliderN(float v);
    void SliderVal(float v);
    void SelectedElement(const std::string& name);
    void TextUpdate(float) {}
    static UIQuiz* Get() { return instance.get(); }

  private:
    void Score(int points);
};

// The atom drawn after a shell answer (the kit's model: rings in its x-y plane turning about their
// forward axis, electrons at a tenth of the ring's size).
class AtomicStructureScript : public Lab::Thin<AtomicStructureScript, kit::AtomModel, "AtomicStructureScript"> {
  public:
    engine::Ref<engine::GameObject> textName, objOrbit;
    AtomicStructureScript() { ringAxis = 1; }
};

class OrbitManager : public Lab::Thin<OrbitManager, kit::ElectronShell, "OrbitManager"> {
  public:
    OrbitManager() {
        plane = 1;
        electronScale = 0.1f;
    }
};

}  // namespace StructureOfAtom
