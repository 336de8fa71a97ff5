/*
 * Puts the product name and the application version into each linked caption at start.
 */
#include "shell/AppController.h"

#include "engine/platform/Application.h"

namespace shell {

void AppController::Start() {
    for (auto& t : versionText)
        if (t) t->text = "Quillet " + engine::Application::version();
}

}  // namespace shell
