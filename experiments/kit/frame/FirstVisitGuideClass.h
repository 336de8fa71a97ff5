#pragma once
// The registration of a module's one-load guided mode (kit/tour's FirstVisitGuide) under the names its
// profile gives the family's fields and operations. Here beside the module frame, which the tour does
// not include: the frame's families include the tour, not the other way round.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/FirstVisitGuide.h"

namespace kit {

// Registers a module's guided-mode class with the family's fields and operations under the names
// its profile gives them; the module adds its hints and chain operations to what this returns.
template <class Module, class T>
engine::ClassBuilder<T> FirstVisitGuideClassOf(const FirstVisitProfile& p) {
    auto b = ClassOf<Module, T>();
    const FirstVisitProfile::Names& n = p.names;
    b.Field(n.objectivePanel, &FirstVisitGuide::objectivePanel)
        .Field(n.objectiveRect, &FirstVisitGuide::objectiveRect)
        .Field(n.instructionButton, &FirstVisitGuide::instructionButton)
        .Field(n.exitControl, &FirstVisitGuide::exitControl)
        .Field(n.guidedImage, &FirstVisitGuide::guidedImage)
        .Field(n.imageEffect, &FirstVisitGuide::imageEffect)
        .Field(n.guidedProfile, &FirstVisitGuide::guidedProfile)
        .Method(n.enter, &FirstVisitGuide::EnterClick)
        .Method(n.exit, &FirstVisitGuide::ExitClick);
    return b;
}

}  // namespace kit
