#pragma once

namespace shell {

// The screen of the "UI" scene shown first.
enum class StartScreen { LoadingScreen = 0, SchoolSelectionScreen = 1, MainScreen = 2, PhysicsScreen = 3 };

}  // namespace shell
