#pragma once
// Whether a screen control lies under the mouse: a pointer event at the mouse position cast
// against every screen control of the scene.
namespace framework {

bool IsPointerOverUIObject();

}  // namespace framework
