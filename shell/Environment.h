#pragma once

namespace shell {

// The server environment chosen on the "UI" scene.
enum class Environment { Staging = 0, InsecureProduction = 1, SecureProduction = 2 };

}  // namespace shell
