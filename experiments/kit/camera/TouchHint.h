#pragma once
// The one-time hint of how the view turns and zooms by touch ("Pinch to zoom ..."), offered by
// every orbit camera: it shows once per installation ("seenMobileInputInfo"), and only on a touch
// build, so a desktop student never reads about fingers; there the lab's mouse hints ("Drag ...
// the wheel ...") say how the view turns.
namespace engine {
class GameObject;
}

namespace kit {

// The app runs on a phone or a tablet, where the views are turned by fingers.
bool TouchBuild();

// Shows `hint` (none: nothing) if this is a touch build and the installation has not seen it yet,
// and remembers it was seen. True when it is shown.
bool OfferTouchHint(engine::GameObject* hint);

}  // namespace kit
