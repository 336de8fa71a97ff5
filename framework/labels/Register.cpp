/*
 * Ties the label behaviours' members to the text names they are known by in reflection. Each entry
 * pairs a string with a member pointer, so renaming a C++ member leaves its string as it was, and
 * changing a string changes the name seen from outside. The ui headers supply the full types that
 * the managers' headers only forward-declare.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"
#include "framework/labels/PhysicalLabelManager.h"

using namespace framework;

QUILLET_REGISTER(FrameworkLabels) {
    // ShowAsTheButtonSays is not in this list, so this entry gives it no name to be called by; C++
    // code calls it directly.
    engine::Class<LabelsManager, engine::Behaviour>("LabelsManager")
        .Field("lineColor", &LabelsManager::lineColor)
        .Field("hideInStart", &LabelsManager::hideInStart)
        .Field("addLablesManually", &LabelsManager::addLablesManually)
        .Field("lineWidth", &LabelsManager::lineWidth)
        .Field("showHideText", &LabelsManager::showHideText)
        .Field("allLabels", &LabelsManager::allLabels)
        .Field("isShowingLabel", &LabelsManager::isShowingLabel)
        .Method("OnClick_ToggleShowHideLabels", &LabelsManager::OnClick_ToggleShowHideLabels)
        .Method("FindAllChildsLabels", &LabelsManager::FindAllChildsLabels)
        .Method("SetAllLabel", &LabelsManager::SetAllLabel);
    // The spelling "ToogleAppearDisappear" is part of the registered name and has to stay the same
    // wherever it is looked up by text.
    engine::Class<Label, engine::Behaviour>("Label")
        .Field("labelText", &Label::labelText)
        .Field("target", &Label::target)
        .Field("lookTowardsCamera", &Label::lookTowardsCamera)
        .Field("textComponent", &Label::textComponent)
        .Field("firstChild", &Label::firstChild)
        .Field("offset", &Label::offset)
        .Field("offSetCalculated", &Label::offSetCalculated)
        .Method("SetLabel", &Label::SetLabel)
        .Method("ToogleAppearDisappear", &Label::ToogleAppearDisappear)
        .Method("ShowHideMiddlePoint", &Label::ShowHideMiddlePoint);
    engine::Class<LabelLine, engine::Behaviour>("LabelLine")
        .Field("useMiddleBend", &LabelLine::useMiddleBend)
        .Field("lineRend", &LabelLine::lineRend)
        .Field("middlePoint", &LabelLine::middlePoint)
        .Field("endPoint", &LabelLine::endPoint)
        .Field("initialColor", &LabelLine::initialColor)
        .Method("ToggleMiddlePoint", &LabelLine::ToggleMiddlePoint);
    // Registered with no members: the class adds none to Behaviour, so only its presence on an
    // object carries meaning.
    engine::Class<camelLbale, engine::Behaviour>("camelLbale");
    // A value given to y lasts only until the next Update that finds a slider, which computes it
    // afresh.
    engine::Class<PhysicalLabelManager, engine::Behaviour>("PhysicalLabelManager")
        .Field("Labels", &PhysicalLabelManager::Labels)
        .Field("AgeSlider", &PhysicalLabelManager::AgeSlider)
        .Field("Button", &PhysicalLabelManager::Button)
        .Field("y", &PhysicalLabelManager::y)
        .Method("OnToggle", &PhysicalLabelManager::OnToggle);
}
