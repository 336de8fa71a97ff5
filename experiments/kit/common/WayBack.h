#pragma once
// A lab's own close or quit control takes the app's way back (the app's back button, whose
// "GoBack" restores what the lab changed and shows the experiment list) instead of ending the app.
// False, with a warning naming the module, when the scene has none (the lab run on its own): the
// lab then stays open.
namespace kit {

bool TakeTheWayBack(const char* module);

}  // namespace kit
