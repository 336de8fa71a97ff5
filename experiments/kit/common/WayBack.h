#pragma once
// A lab's own close or quit control takes the app's way back (the app's back button, whose
// "GoBack" restores what the lab changed and shows the experiment list) instead of ending the app.
// False, with a warning naming the module, when the scene has none (the lab run on its own): the
// lab then stays open.
namespace engine {
class Component;
}  // namespace engine

namespace kit {

bool TakeTheWayBack(const char* module);
// The app's back button in the scene (its "ExperimentBackButton"), or none; inactive objects are
// searched too when asked (a Back set aside is still the app's).
engine::Component* FindAppBack(bool includeInactive = false);

}  // namespace kit
