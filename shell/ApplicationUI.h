#pragma once
// The app-wide controller of the "UI" scene: the connectivity probe, the sign-in road that every
// sign-in ends in (form, stored login, deep link) and the back step through the screens.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace shell {

class ApplicationUI : public engine::Behaviour {
  public:
    static inline engine::Ref<ApplicationUI> instance;
    // The refusal text of the sign-in form, set on the scene.
    std::string validationFailedMessage;
    // The result of the form's last probe.
    static inline bool internetAvailable = false;

    void Awake() override;

    // HEAD of the product web site with a 5 s time-out; syncResult gets true only for status 200.
    // Start it on a component of the caller's.
    static engine::Routine TestInternetConnection(std::function<void(bool)> syncResult);

    // The sign-in button: probe, then the login road with the typed texts.
    void Login();
    void IsInternetAvailable(bool status);
    // The login road: school check, user check with the device identifier, the catalogue written as
    // the local data file, then the catalogue screen; a refusal shows the form's refusal box.
    void CheckSchoolAndMacValidation(const std::string& uid, const std::string& userName);
    // The deep-link sign-in by its token.
    void VerificationWithCredentials(const std::string& token);
    // Stores the login values under "unique_id", "macAddress" and "userName".
    void StoreLoginValues(const std::string& uid, const std::string& macAddress, const std::string& userName);
    // The back buttons of the screens: one step back through the view queue.
    void GoToPreviousView();

  private:
    void Refuse(const std::string& text);
};

}  // namespace shell
