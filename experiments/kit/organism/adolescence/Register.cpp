// The adolescence set: the sex-determination board, the age stages and labels, the close-ups, the
// butterfly's stages and the scene frame, as base classes of the modules' own names.
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/organism/adolescence/AgeStages.h"
#include "experiments/kit/organism/adolescence/CloseUp.h"
#include "experiments/kit/organism/adolescence/MetamorphosisStages.h"
#include "experiments/kit/organism/adolescence/SetFrame.h"
#include "experiments/kit/organism/adolescence/SexBoard.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Ties the set's C++ classes to string names for the engine's reflection. Each string stands apart
// from the member pointer beside it: renaming a C++ member without changing its pointer stops the
// build here, but the string keeps its old spelling until it is edited too, and whatever looks the
// member up by name goes by the string. The second template argument repeats the class's C++ base,
// so the two have to change together.
QUILLET_REGISTER(KitAdolescenceSet) {
    // The four chromosome click methods store their picks in m and f, and Resultcase adds them
    // into c: father's X (4) with mother's X1 (11) gives 15, which shows girl1. Inputcase is bound
    // as well, although Update already runs it every frame.
    Class<SexBoard, Behaviour>("kit.SexBoard")
        .Field("m", &SexBoard::m)
        .Field("f", &SexBoard::f)
        .Field("c", &SexBoard::c)
        .Field("i", &SexBoard::i)
        .Field("click", &SexBoard::click)
        .Field("MaleX", &SexBoard::MaleX)
        .Field("MaleY", &SexBoard::MaleY)
        .Field("FemaleX1", &SexBoard::FemaleX1)
        .Field("FemaleX2", &SexBoard::FemaleX2)
        .Field("girl1", &SexBoard::girl1)
        .Field("girl2", &SexBoard::girl2)
        .Field("boy1", &SexBoard::boy1)
        .Field("boy2", &SexBoard::boy2)
        .Method("MaleXclick", &SexBoard::MaleXclick)
        .Method("MaleYclick", &SexBoard::MaleYclick)
        .Method("FemaleX1click", &SexBoard::FemaleX1click)
        .Method("FemaleX2click", &SexBoard::FemaleX2click)
        .Method("Resultcase", &SexBoard::Resultcase)
        .Method("ClickReset", &SexBoard::ClickReset)
        .Method("Inputcase", &SexBoard::Inputcase);
    Class<AgeStages, Behaviour>("kit.AgeStages")
        .Field("ModelB", &AgeStages::ModelB)
        .Field("Model8", &AgeStages::Model8)
        .Field("Model10", &AgeStages::Model10)
        .Field("Model14", &AgeStages::Model14)
        .Field("Model18", &AgeStages::Model18)
        .Field("i", &AgeStages::i)
        .Field("AgeSlider", &AgeStages::AgeSlider)
        .Method("clickInc", &AgeStages::clickInc)
        .Method("clickDec", &AgeStages::clickDec)
        .Method("Cases", &AgeStages::Cases)
        .Method("ClickReset", &AgeStages::ClickReset);
    // AgeSlider here and AgeSlider in kit.AgeStages are members of two separate classes, so having
    // both follow one slider takes an assignment on each.
    Class<AgeLabels, Behaviour>("kit.AgeLabels")
        .Field("Labels", &AgeLabels::Labels)
        .Field("AgeSlider", &AgeLabels::AgeSlider)
        .Field("Button_", &AgeLabels::Button_)
        .Field("y", &AgeLabels::y)
        .Method("Label", &AgeLabels::Label)
        .Method("Selection", &AgeLabels::Selection)
        .Method("OnToggle", &AgeLabels::OnToggle);
    using Renderer = engine::Ref<engine::Renderer>;
    // The field rendererd comes from the base ModelTint, so the cast turns the base's member
    // pointer into one of GlandCloseUp, the class described here. The alias Renderer above stands
    // for a Ref to the engine's renderer, which is the field's real type, and not for the renderer
    // itself.
    Class<GlandCloseUp, ModelTint>("kit.GlandCloseUp")
        .Field("rendererd", static_cast<Renderer GlandCloseUp::*>(&ModelTint::rendererd))
        .Field("CameraHormonal", &GlandCloseUp::CameraHormonal)
        .Field("Model1", &GlandCloseUp::Model1)
        .Field("Model2", &GlandCloseUp::Model2)
        .Field("ModelMain", &GlandCloseUp::ModelMain)
        .Field("Canvas1", &GlandCloseUp::Canvas1)
        .Field("CanvasM", &GlandCloseUp::CanvasM)
        .Field("sceneCam", &GlandCloseUp::sceneCam)
        .Field("roomControls", &GlandCloseUp::roomControls);
    Class<CentreMove, Behaviour>("kit.CentreMove")
        .Field("targetEnd", &CentreMove::targetEnd)
        .Field("targetStart", &CentreMove::targetStart)
        .Field("speed", &CentreMove::speed)
        .Field("speed1", &CentreMove::speed1)
        .Field("click", &CentreMove::click)
        .Field("img", &CentreMove::img)
        .Field("Comb", &CentreMove::Comb)
        .Method("onClickX", &CentreMove::onClickX)
        .Method("OnExit", &CentreMove::OnExit);
    // The base is Behaviour and not CentreMove, so the four fields and OnExit that share their
    // names with that class are members of their own; a change to one class does not reach the
    // other.
    Class<CentreMoveUI, Behaviour>("kit.CentreMoveUI")
        .Field("targetEnd", &CentreMoveUI::targetEnd)
        .Field("targetStart", &CentreMoveUI::targetStart)
        .Field("speed", &CentreMoveUI::speed)
        .Field("speed1", &CentreMoveUI::speed1)
        .Method("OnExit", &CentreMoveUI::OnExit);
    // The flag longCaptions has no entry, so it cannot be set through these names and stays false
    // unless C++ code changes it.
    Class<MetamorphosisStages, Behaviour>("kit.MetamorphosisStages")
        .Field("anim", &MetamorphosisStages::anim)
        .Field("Stage", &MetamorphosisStages::Stage)
        .Field("i", &MetamorphosisStages::i)
        .Method("Onclickanim", &MetamorphosisStages::Onclickanim)
        .Method("Onclickprev", &MetamorphosisStages::Onclickprev)
        .Method("AnimReset", &MetamorphosisStages::AnimReset);
    Class<ScreenFrame, Behaviour>("kit.ScreenFrame").Field("backButton", &ScreenFrame::backButton);
    // Neither reloads nor module is bound: unless C++ code sets them, sceneReset takes the app's
    // way back with an empty module name.
    Class<SceneReset, Behaviour>("kit.SceneReset")
        .Field("parent", &SceneReset::parent)
        .Method("SetChildFalse", &SceneReset::SetChildFalse)
        .Method("sceneReset", &SceneReset::sceneReset);
    // Button_ may be left unset, since Start then looks for a toggle on the same object.
    Class<LabelSwitch, Behaviour>("kit.LabelSwitch")
        .Field("Label_", &LabelSwitch::Label_)
        .Field("Button_", &LabelSwitch::Button_);
    // Only the limit is bound; the running total is private and starts from 0.
    Class<HideAfter, Behaviour>("kit.HideAfter").Field("seconds", &HideAfter::seconds);
}
