#pragma once
// The loading screen: probes the internet, fetches a token, reads the server configuration and
// compares the app's version, then signs in by deep link or stored login, or opens the sign-in form.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "shell/UIView.h"

namespace shell {

class LoadingScreen : public UIView {
  public:
    static inline engine::Ref<LoadingScreen> instance;
    engine::Ref<engine::Text> appErrorBoxText;
    engine::Ref<engine::GameObject> appErrorBox;  // its retry button is bound to ReloadLoadingPage
    std::string token_temp;
    std::string authHeader;  // "bearer " + token
    std::string localVersion;
    bool tokenStatusCheck = false;

    void Awake() override;
    void Show() override;

    // The error box's retry button: hides the box and starts the road again.
    void ReloadLoadingPage();
    void IsInternetAvailable(bool status);
    engine::Routine GetVersionCodeCall(std::function<void(bool)> versionCheck);
    engine::Routine GetToken();
    void VersionCheck(bool status);

    // Shows the error box with this text.
    void ShowError(const std::string& text);

  private:
    void StartRoad();
};

}  // namespace shell
