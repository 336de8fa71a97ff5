/*
 * Clears old input when a world's system is created, then starts each input frame with the
 * engine's frame number and unscaled time.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"

namespace engine {

InputSystem::InputSystem() { HeadlessInput::Reset(); }

void InputSystem::FrameStart() { HeadlessInput::BeginFrame(Time::frameCount, Time::unscaledDeltaTime); }

}  // namespace engine
