#pragma once
// The app-wide controller of the "UI" scene: the connectivity probe, the sign-in road that every
// sign-in ends in (form, stored login, deep link), the back step through the screens, the wipe of the
// store once per installation, the way back from an experiment, the physics reset, the logout.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"

namespace shell {

class ApplicationUI : public engine::Behaviour {
  public:
    static inline engine::Ref<ApplicationUI> instance;
    // The refusal text of the sign-in form, set on the scene.
    std::string validationFailedMessage;
    // The result of the form's last probe.
    static inline bool internetAvailable = false;

    // Publishes the controller and empties the store on the first run after installation.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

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

    // The way back from an experiment: loads scene 0 and, once "UI" is there, restores the physics
    // settings, unloads the bundle and shows the experiment list. Needs no controller: the experiment
    // scenes call it after the "UI" scene (and its controller) went away.
    static void GoBack();
    // The same, for scene bindings (which call components by name).
    void GoBackByName() { GoBack(); }
    static void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    // The global physics settings experiments change, back to the app's values.
    static void ResetPhysicsSettings();
    // Remembers the app's physics settings before an experiment's scenes load; the way back puts
    // them back whole before the reset.
    static void KeepPhysicsSettings();
    static void RestorePhysicsSettings();

    // On the first opening: clears the bundle cache and the cached pictures.
    void DestroyingCache();
    // Deletes the files directly in "/Icons" and "/SimulationImage"; folders stay.
    static void DeleteAllFiles();
    void Logout();
    void CloseMe();
    // The download's cancel button: aborts the download, unloads a loaded bundle, hides the bar.
    void CloseLoadingBar();
    void CloseComponentScreen();

  private:
    void Refuse(const std::string& text);
    static inline int goBackListener_ = 0;
    static inline std::optional<engine::PhysicsSettings> appPhysics_;
};

}  // namespace shell
