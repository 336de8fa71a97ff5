/*
 * Registers the instruction types with the engine's reflection, giving their fields and methods
 * names by which they can be reached. The codec at the top lets a shared member pass through that
 * layer as if it were a plain value. The registration block then describes the plain records first
 * and the components that use them after. Members left out of the lists are running state or
 * helpers called from C++.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/instructions/EnlargedInstDisplayer.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionEnhancer.h"
#include "framework/instructions/InstructionUI.h"
#include "framework/instructions/InstructionsManager.h"

using namespace framework;

// A shared member reads and writes as the value it holds, from a tree or in place from a parsed file.
namespace engine {
// Marks Shared as having its own codec, the one below. Both specialisations must stand above the
// registration block, because a field of such a type makes the compiler instantiate them.
template <class T>
struct HasOwnCodec<framework::Shared<T>> : std::true_type {};
// Each operation dereferences the Shared and hands the inner value on, so no extra level appears
// in the data. There is no null check, so a Shared must hold a value before it is read, written or
// copied.
template <class T>
struct Codec<framework::Shared<T>> {
    template <class J>
    static bool Read(const J& j, framework::Shared<T>& v, ReadContext& ctx) {
        // Reads into the value already held, and the result of the inner read is passed straight
        // back to the caller.
        return ReadValue(j, *v, ctx);
    }
    static Json Write(const framework::Shared<T>& v, WriteContext& ctx) { return WriteValue(*v, ctx); }
    static bool Copy(const framework::Shared<T>& from, framework::Shared<T>& to, CopyContext& ctx) {
        // Copies the inner value and not the handle, so `to` is not pointed at the object of
        // `from`.
        return CopyValue(*from, *to, ctx);
    }
};
}  // namespace engine

QUILLET_REGISTER(FrameworkInstructions) {
    engine::EnumNames<InstructionType>({"WORLD", "UI"});
    using U = UI_DisplayerData;
    // Three rectangles, for the displayer, the hand and the enlarged displayer, each with two
    // anchors and two offsets. SetForInstruction fills them for UI cards, usually with zero
    // offsets, because the anchors are moved to the corners first.
    engine::Record<U>("UI_DisplayerData")
        .Field("displayerAnchorMin", &U::displayerAnchorMin)
        .Field("displayerAnchorMax", &U::displayerAnchorMax)
        .Field("displayerMinOffset", &U::displayerMinOffset)
        .Field("displayerMaxOffset", &U::displayerMaxOffset)
        .Field("handAnchorMin", &U::handAnchorMin)
        .Field("handAnchorMax", &U::handAnchorMax)
        .Field("handMinOffset", &U::handMinOffset)
        .Field("handMaxOffset", &U::handMaxOffset)
        .Field("enlargedDisplayerAnchorMin", &U::enlargedDisplayerAnchorMin)
        .Field("enlargedDisplayerAnchorMax", &U::enlargedDisplayerAnchorMax)
        .Field("enlargedDisplayerMinOffset", &U::enlargedDisplayerMinOffset)
        .Field("enlargedDisplayerMaxOffset", &U::enlargedDisplayerMaxOffset);
    using D = InstructionData;
    // One card. SetInstructionsAsNumbered builds its name from the other fields, and
    // SetForInstruction records the positions and the hand's rotation, while waitDuration and
    // goToNextInstruction_Button steer how the manager shows the card and leaves it.
    engine::Record<D>("InstructionData")
        .Field("name", &D::name)
        .Field("instruction", &D::instruction)
        .Field("instructionType", &D::instructionType)
        .Field("displayerPosition", &D::displayerPosition)
        .Field("uiData", &D::uiData)
        .Field("handPosition", &D::handPosition)
        .Field("handRotation", &D::handRotation)
        .Field("largeInstPosition", &D::largeInstPosition)
        .Field("waitDuration", &D::waitDuration)
        .Field("goToNextInstruction_Button", &D::goToNextInstruction_Button)
        .Field("onClickFromButtons", &D::onClickFromButtons)
        .Field("onClickNextBtn_Events", &D::onClickNextBtn_Events);
    engine::Class<EnlargedInstDisplayer, engine::Behaviour>("EnlargedInstDisplayer")
        .Field("instText", &EnlargedInstDisplayer::instText)
        .Method("SetInstructionText", &EnlargedInstDisplayer::SetInstructionText)
        .Method("ToggleEnlargedInstruction", &EnlargedInstDisplayer::ToggleEnlargedInstruction);
    engine::Class<InstructionDisplayer, engine::Behaviour>("InstructionDisplayer")
        .Field("IsMobileEnv", &InstructionDisplayer::IsMobileEnv)
        .Field("instruction_Text", &InstructionDisplayer::instruction_Text)
        .Field("nextButton", &InstructionDisplayer::nextButton)
        .Field("handImage", &InstructionDisplayer::handImage)
        .Field("enlargedInstructionDisplayer", &InstructionDisplayer::enlargedInstructionDisplayer)
        .Method("SetNextButtonText", &InstructionDisplayer::SetNextButtonText)
        .Method("ShowHideEnlargedInstructionDisplayer",
                &InstructionDisplayer::ShowHideEnlargedInstructionDisplayer);
    // The field and the property reach the same integer under two names, so a change through
    // either is seen by the other.
    engine::Class<InstructionUI, engine::Behaviour>("InstructionUI")
        .Field("instructionIndex", &InstructionUI::instructionIndex)
        .Property("InstructionIndex", &InstructionUI::InstructionIndex, &InstructionUI::SetInstructionIndex);
    // These markers have no data, so their names are all there is to register.
    engine::Class<InstructionObject, engine::Behaviour>("InstructionObject");
    engine::Class<InstructionPivot, engine::Behaviour>("InstructionPivot");
    engine::Class<InstructionStep, engine::Behaviour>("InstructionStep");
    using M = InstructionsManager;
    // The listed fields are the scene references, the counter and the two card lists. The marker
    // list, the action slots and the current displayer are left out because they are built at run
    // time. The listed methods take no arguments; those that need functions or a card, such as
    // DelayedCallTheMethod, are reachable from C++ only. The counter can be stored, but Start sets
    // it back to -1.
    engine::Class<M, engine::Behaviour>("InstructionsManager")
        .Field("worldInstructionDisplayer", &M::worldInstructionDisplayer)
        .Field("uIInstructionDisplayer", &M::uIInstructionDisplayer)
        .Field("startInstruction_Btn", &M::startInstruction_Btn)
        .Field("endInstruction_Btn", &M::endInstruction_Btn)
        .Field("instructionBackground", &M::instructionBackground)
        .Field("objectivePanel", &M::objectivePanel)
        .Field("instructionCounter", &M::instructionCounter)
        .Field("allInstructions", &M::allInstructions)
        .Field("endingInstructions", &M::endingInstructions)
        .Method("ShowNextInstruction", &M::ShowNextInstruction)
        .Method("OnClick_StartToShowInstruction", &M::OnClick_StartToShowInstruction)
        .Method("OnClick_ShowNextInst_FromObjectivePanel", &M::OnClick_ShowNextInst_FromObjectivePanel)
        .Method("OnClick_EndToShowInstruction", &M::OnClick_EndToShowInstruction)
        .Method("SetToSeeCurrentInstruction", &M::SetToSeeCurrentInstruction)
        .Method("AppearObjectivePanel", &M::AppearObjectivePanel)
        .Method("DisAppearObjectivePanel", &M::DisAppearObjectivePanel)
        .Method("CheckForRuntimeNextButtonEventsAndAdd", &M::CheckForRuntimeNextButtonEventsAndAdd)
        .Method("SetInstructionsAsNumbered", &M::SetInstructionsAsNumbered)
        .Method("GetInsDispHandleEnlargePosRotEtc", &M::GetInsDispHandleEnlargePosRotEtc);
    engine::Class<InstructionEnhancer, engine::Behaviour>("InstructionEnhancer")
        .Field("targetScript", &InstructionEnhancer::targetScript)
        .Field("newEntry", &InstructionEnhancer::newEntry)
        .Field("Index", &InstructionEnhancer::Index)
        .Field("backup", &InstructionEnhancer::backup);
}
