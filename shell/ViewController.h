#pragma once
// Which screen of the "UI" scene is shown: the first one, switching on request, the queue of views
// the back buttons walk, and the server environment of the whole app.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "shell/Environment.h"
#include "shell/StartScreen.h"
#include "shell/UIView.h"

namespace shell {

class SchoolSelectionScreen;
class LoadingScreen;
class MainScreen;
class PhysicsScreen;

class ViewController : public engine::Behaviour {
  public:
    static inline engine::Ref<ViewController> instance;
    std::vector<engine::Ref<UIView>> viewQueue;
    StartScreen startingScreen = StartScreen::LoadingScreen;
    Environment environment = Environment::SecureProduction;
    engine::Ref<::shell::SchoolSelectionScreen> SchoolSelectionScreen;
    engine::Ref<::shell::LoadingScreen> LoadingScreen;
    engine::Ref<::shell::MainScreen> MainScreen;
    engine::Ref<::shell::PhysicsScreen> PhysicsScreen;
    engine::Ref<UIView> currentView;
    engine::Ref<UIView> previousView;
    // The environment key every server call of the shell uses; kept across scene loads.
    static inline std::string envKey;

    void Awake() override;
    void Start() override;

    // Hides the current view (it becomes the previous one) and shows the target.
    void ChangeView(UIView* targetView);
    // Opens the address in the platform's browser.
    void VisitURL(std::string url);
};

}  // namespace shell
