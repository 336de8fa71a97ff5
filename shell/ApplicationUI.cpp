/*
 * Runs the app-wide flows around the screens: sign-in, back steps, the return from an experiment,
 * the first-run wipe and the logout. The form's road goes from Login through
 * TestInternetConnection and IsInternetAvailable to CheckSchoolAndMacValidation; a deep link joins
 * at that last step, through VerificationWithCredentials. The login is kept in Prefs and written
 * only after the checks and the catalogue fetch. The kept physics settings and the scene
 * listener's id are static, so the return from an experiment works without a live controller.
 */
#include "shell/ApplicationUI.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/PhysicsScreen.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/ViewController.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/Authentication.h"
#include "shell/dataaccess/CatalogueFiles.h"
#include "shell/dataaccess/School.h"
#include "shell/dataaccess/SchoolClass.h"

namespace shell {

using engine::Prefs;
using Morvane::DataAccess::APIUrlHelper;

namespace {

const char* kNotAuthorized = "We are not able to authorize you! Please try again.";

void ChangeTo(UIView* view) {
    if (ViewController::instance) ViewController::instance->ChangeView(view);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void ApplicationUI::Awake() {
    instance = this;
    // A missing key counts as "Yes", so a new store is wiped once. The wipe also removes
    // FIRSTTIMEOPENING, so DestroyingCache, run later from Start, treats the same launch as a
    // first opening.
    if (!Prefs::HasKey("ResettingPlayerPrefs")) Prefs::SetString("ResettingPlayerPrefs", "Yes");
    if (Prefs::GetString("ResettingPlayerPrefs") == "Yes") {
        Prefs::DeleteAll();
        // Has to follow DeleteAll, which would remove this key as well; the next launch would then
        // wipe the store again.
        Prefs::SetString("ResettingPlayerPrefs", "No");
    }
}

void ApplicationUI::Start() { DestroyingCache(); }

void ApplicationUI::Update() {
    // Android delivers its back button as Escape; on other platforms the key does nothing here.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Debug::Log("back key pressed: quitting");
    ResetPhysicsSettings();
    PhysicsScreen::UnloadBundle();
    engine::Application::Quit();
}

void ApplicationUI::OnApplicationQuit() { PhysicsScreen::UnloadBundle(); }

void ApplicationUI::DestroyingCache() {
    if (!Prefs::HasKey("FIRSTTIMEOPENING")) Prefs::SetInt("FIRSTTIMEOPENING", 1);
    if (Prefs::GetInt("FIRSTTIMEOPENING") != 1) return;
    engine::Debug::Log(engine::ContentBundle::ClearCache() ? "bundle cache cleared"
                                                           : "bundle cache not cleared");
    DeleteAllFiles();
    // Set whether or not ClearCache succeeded, so a failed clearing is logged and not tried again
    // at the next launch.
    Prefs::SetInt("FIRSTTIMEOPENING", 0);
}

void ApplicationUI::DeleteAllFiles() {
    namespace fs = std::filesystem;
    for (const char* name : {"Icons", "SimulationImage"}) {
        const fs::path folder = fs::path(engine::AppFolders::PersistentDataPath()) / name;
        // The error_code forms let a folder that does not exist yet, or a file that cannot be
        // removed, pass without an exception.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (!entry.is_directory(ec)) fs::remove(entry.path(), ec);
    }
}

void ApplicationUI::GoBack() {
    engine::Debug::Log("inside go back ");
    engine::SceneManager::LoadScene(0);
    // Dropping the former listener first keeps a single registration however often GoBack runs;
    // otherwise OnSceneLoaded would run several times for one load. The listener stays on after
    // the return, which is why OnSceneLoaded filters by scene name.
    engine::SceneManager::RemoveSceneLoaded(goBackListener_);
    goBackListener_ = engine::SceneManager::AddSceneLoaded(&ApplicationUI::OnSceneLoaded);
}

void ApplicationUI::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    engine::Debug::Log(scene.name + " is loaded");
    if (scene.name != "UI") return;
    RestorePhysicsSettings();
    PhysicsScreen::UnloadBundle();
    if (!scene.isLoaded) return;
    auto* vc = ViewController::instance.get();
    // Index 3 is the fourth entry of the queue, the experiment list; with three entries or fewer
    // the current view stays.
    if (vc && vc->viewQueue.size() > 3) vc->ChangeView(vc->viewQueue[3].get());
}

void ApplicationUI::KeepPhysicsSettings() { appPhysics_ = engine::Physics::GetSettings(); }

void ApplicationUI::RestorePhysicsSettings() {
    // The kept settings go in first and the fixed values of ResetPhysicsSettings last, so the
    // fixed ones win where both set the same thing. The kept copy serves once: after reset() a
    // second call applies the fixed values alone.
    if (appPhysics_) engine::Physics::SetSettings(*appPhysics_);
    appPhysics_.reset();
    ResetPhysicsSettings();
}

void ApplicationUI::ResetPhysicsSettings() {
    using engine::Physics;
    Physics::defaultSolverIterations = 6;
    Physics::autoSyncTransforms = true;
    Physics::reuseCollisionCallbacks = false;
    const std::pair<int, int> pairs[] = {{0, 11}, {0, 9}, {0, 8}, {8, 11}, {8, 10}, {8, 9}, {9, 10}, {9, 9}};
    // False means "do not ignore": the two layers collide again if an experiment had switched that
    // off. The pair {9, 9} is layer 9 against itself.
    for (const auto& p : pairs) Physics::IgnoreLayerCollision(p.first, p.second, false);
}

void ApplicationUI::Logout() {
    DeleteAllFiles();
    Prefs::SetInt("loginStatus", 0);
    Prefs::SetString("macAddress", "");
    if (auto* vc = ViewController::instance.get()) vc->ChangeView(vc->SchoolSelectionScreen.get());
    Prefs::SetString("userName", "");
    Prefs::SetString("schoolName", "");
    auto* catalogue = MainScreen::instance.get();
    // The catalogue screen's own path wins; without that screen, or with an empty path, the
    // default one is used, so a logout does not depend on the screen being alive. A file that is
    // already gone is no error for remove.
    const std::string path =
        catalogue && !catalogue->DATA_PATH.empty() ? catalogue->DATA_PATH : CatalogueFiles::DataPath();
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

void ApplicationUI::CloseMe() { engine::Application::Quit(); }

void ApplicationUI::CloseLoadingBar() {
    PhysicsScreen::AbortWebRequest();
    PhysicsScreen::UnloadBundle();
    if (auto* list = PhysicsScreen::instance.get()) SetActive(list->loadingBarGO, false);
}

void ApplicationUI::CloseComponentScreen() {
    PhysicsScreen::UnloadBundle();
    if (auto* list = PhysicsScreen::instance.get()) {
        SetActive(list->loadingBarGO, false);
        SetActive(list->ComponentPanel, false);
    }
    PhysicsScreen::UnsubscribeSceneLoaded();
}

engine::Routine ApplicationUI::TestInternetConnection(std::function<void(bool)> syncResult) {
    const std::string site = engine::BuildSettings::Current().website;
    auto request = engine::WebRequest::Head(site);
    request->timeout = 5;
    request->SendWebRequest();
    co_await request;
    // Both conditions count: a request that succeeds with another status, such as 204, still gives
    // false.
    const bool verdict =
        request->result() == engine::WebRequest::Result::Success && request->responseCode() == 200;
    if (!verdict)
        engine::Log::Warning("internet check of " + engine::Redaction::Apply(site) + " failed: " +
                             (request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                       : request->error()));
    // Let go before the callback, since a true verdict may run a whole sign-in with requests of
    // its own.
    request.reset();
    if (syncResult) syncResult(verdict);
}

void ApplicationUI::Login() {
    if (auto* form = SchoolSelectionScreen::instance.get()) SetActive(form->validatingRequestPage, true);
    // The probe may last until its 5 s time-out, so the callback holds a Ref and tests it instead
    // of relying on this controller still being there.
    engine::Ref<ApplicationUI> self(this);
    StartCoroutine(TestInternetConnection([self](bool status) {
        if (self) self->IsInternetAvailable(status);
    }));
}

void ApplicationUI::IsInternetAvailable(bool status) {
    auto* form = SchoolSelectionScreen::instance.get();
    if (status) {
        internetAvailable = true;
        // A missing form or text link gives an empty string, and the sign-in still goes on to the
        // server checks with it.
        const std::string school = form && form->schoolName ? form->schoolName->text : "";
        const std::string user = form && form->userName ? form->userName->text : "";
        // Stored only once the sign-in has succeeded: a refused one must not replace a good login.
        CheckSchoolAndMacValidation(school, user);
        return;
    }
    ChangeTo(form);
    if (form) SetActive(form->validatingRequestPage, false);
    engine::Debug::LogError("Error. Internet is not working");
    internetAvailable = false;
    if (form && form->internetErrorMessage) form->internetErrorMessage->gameObject()->SetActive(true);
}

void ApplicationUI::StoreLoginValues(const std::string& uid, const std::string& macAddress,
                                     const std::string& userName) {
    Prefs::SetString("unique_id", uid);
    Prefs::SetString("macAddress", macAddress);
    Prefs::SetString("userName", userName);
}

// The uid is the school's name: it goes to the server as schoolName and is stored under
// "unique_id". The steps run in strict order, and each refusal returns before anything is stored,
// so an earlier login stays as it was.
void ApplicationUI::CheckSchoolAndMacValidation(const std::string& uid, const std::string& userName) {
    const std::string& key = ViewController::envKey;
    const std::string device = engine::SystemInfo::deviceUniqueIdentifier();
    if (!APIUrlHelper::IsRecordExists(
            key, APIUrlHelper::WithQuery("School/IsSchoolExists", {{"schoolName", uid}}))) {
        Refuse(validationFailedMessage);
        return;
    }
    std::string refusalBody;
    const std::string reply = APIUrlHelper::GetResultSet(
        key,
        APIUrlHelper::WithQuery("Account/IsSchoolUserExistsNew",
                                {{"schoolName", uid}, {"MACAddress", device}, {"userName", userName}}),
        refusalBody);
    std::string error;
    auto school = School::FromJson(reply, error);
    // A record that carries a Message (or an error reply with one) is a refusal, not a sign-in.
    // The student sees the form's refusal text; the server's reason goes to the log.
    const std::string& withMessage = school ? reply : refusalBody;
    // The same text is read a second time, as a SchoolClass, just for its Message field. A reply
    // can therefore parse as a school and still be refused.
    auto reason = SchoolClass::FromJson(withMessage, error);
    if (reason && reason->Message) {
        engine::Log::Warning("sign-in refused by the server: " + *reason->Message);
        Refuse(validationFailedMessage);
        return;
    }
    // Reached when no Message was found; without a school record this is still a refusal, logged
    // with the parser's error.
    if (!school) {
        engine::Log::Warning("sign-in refused: " + error);
        Refuse(validationFailedMessage);
        return;
    }
    // The catalogue first: it keeps the last good one of this same user when the fetch fails,
    // which it tells by the login stored so far.
    auto* catalogue = MainScreen::instance.get();
    if (catalogue) catalogue->SubjectDataToFile(uid, device, userName);
    StoreLoginValues(uid, device, userName);
    Prefs::SetInt("IsSchool", school->IsSchool ? 1 : 0);
    // Written after the login values, so that a status of 1 stands beside a complete set of them.
    Prefs::SetInt("loginStatus", 1);
    if (auto* form = SchoolSelectionScreen::instance.get()) SetActive(form->validatingRequestPage, false);
    ChangeTo(catalogue);
}

void ApplicationUI::Refuse(const std::string& text) {
    auto* form = SchoolSelectionScreen::instance.get();
    ChangeTo(form);
    if (!form) return;
    SetActive(form->validatingRequestPage, false);
    // The text goes in before the box is shown, so the box does not appear with an older message.
    if (form->validationFailedText) form->validationFailedText->text = text;
    SetActive(form->validationFailedMessage, true);
}

void ApplicationUI::VerificationWithCredentials(const std::string& token) {
    const std::string reply = APIUrlHelper::GetResultSet(
        ViewController::envKey, APIUrlHelper::WithQuery("User/ValidateUsersToken", {{"token", token}}));
    std::string error;
    auto user = Authentication::FromJson(reply, error);
    // A token without a user is reported on the loading screen. Once there is a user, a later
    // refusal comes from the school and user checks and lands on the sign-in form instead.
    if (user) {
        // The link's user is stored by the sign-in, once it has succeeded.
        CheckSchoolAndMacValidation(user->UID, user->UserName);
        return;
    }
    engine::Log::Warning("deep-link sign-in refused: " + error);
    if (auto* loading = LoadingScreen::instance.get()) loading->ShowError(kNotAuthorized);
}

void ApplicationUI::GoToPreviousView() {
    auto* vc = ViewController::instance.get();
    if (!vc || vc->viewQueue.empty()) return;
    auto& queue = vc->viewQueue;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i] && queue[i] == vc->currentView) {
            // With the queue A, B, C and C as the current view, i stops at 2 and B is asked for.
            // With A current, i is 0 and the step wraps round to the last entry, C.
            vc->ChangeView(i == 0 ? queue.back().get() : queue[i - 1].get());
            break;
        }
    }
    // Taken after the view change, so it is the tail of the queue as ChangeView left it. It is a
    // copy because the entry it came from may be erased below. The search starts at the front, so
    // a view queued twice loses its earlier entry.
    const engine::Ref<UIView> last = queue.back();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (*it == last) {
            queue.erase(it);
            break;
        }
    }
}

}  // namespace shell
