#include "shell/ApplicationUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Redaction.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/ViewController.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/Authentication.h"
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

void ApplicationUI::Awake() { instance = this; }

engine::Routine ApplicationUI::TestInternetConnection(std::function<void(bool)> syncResult) {
    const std::string site = engine::BuildSettings::Current().website;
    auto request = engine::WebRequest::Head(site);
    request->timeout = 5;
    request->SendWebRequest();
    co_await request;
    const bool verdict =
        request->result() == engine::WebRequest::Result::Success && request->responseCode() == 200;
    if (!verdict)
        engine::Log::Warning("internet check of " + engine::Redaction::Apply(site) + " failed: " +
                             (request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                       : request->error()));
    request.reset();
    if (syncResult) syncResult(verdict);
}

void ApplicationUI::Login() {
    if (auto* form = SchoolSelectionScreen::instance.get()) SetActive(form->validatingRequestPage, true);
    engine::Ref<ApplicationUI> self(this);
    StartCoroutine(TestInternetConnection([self](bool status) {
        if (self) self->IsInternetAvailable(status);
    }));
}

void ApplicationUI::IsInternetAvailable(bool status) {
    auto* form = SchoolSelectionScreen::instance.get();
    if (status) {
        internetAvailable = true;
        const std::string school = form && form->schoolName ? form->schoolName->text : "";
        const std::string user = form && form->userName ? form->userName->text : "";
        StoreLoginValues(school, engine::SystemInfo::deviceUniqueIdentifier(), user);
        CheckSchoolAndMacValidation(Prefs::GetString("unique_id"), Prefs::GetString("userName"));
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
    // A refusal that names its reason (in an error reply, or in a record that carries a Message)
    // shows the server's own text; any other refusal the form's.
    const std::string& withMessage = school ? reply : refusalBody;
    auto reason = SchoolClass::FromJson(withMessage, error);
    if (reason && reason->Message) {
        engine::Log::Warning("sign-in refused by the server: " + *reason->Message);
        Refuse(reason->Message->empty() ? validationFailedMessage : *reason->Message);
        return;
    }
    if (!school) {
        engine::Log::Warning("sign-in refused: " + error);
        Refuse(validationFailedMessage);
        return;
    }
    Prefs::SetInt("IsSchool", school->IsSchool ? 1 : 0);
    Prefs::SetInt("loginStatus", 1);
    auto* catalogue = MainScreen::instance.get();
    if (catalogue) catalogue->SubjectDataToFile(uid, device, userName);
    if (auto* form = SchoolSelectionScreen::instance.get()) SetActive(form->validatingRequestPage, false);
    ChangeTo(catalogue);
}

void ApplicationUI::Refuse(const std::string& text) {
    auto* form = SchoolSelectionScreen::instance.get();
    ChangeTo(form);
    if (!form) return;
    SetActive(form->validatingRequestPage, false);
    if (form->validationFailedText) form->validationFailedText->text = text;
    SetActive(form->validationFailedMessage, true);
}

void ApplicationUI::VerificationWithCredentials(const std::string& token) {
    const std::string reply = APIUrlHelper::GetResultSet(
        ViewController::envKey, APIUrlHelper::WithQuery("User/ValidateUsersToken", {{"token", token}}));
    std::string error;
    auto user = Authentication::FromJson(reply, error);
    if (user) {
        Prefs::SetString("unique_id", user->UID);
        Prefs::SetString("userName", user->UserName);
        CheckSchoolAndMacValidation(Prefs::GetString("unique_id"), Prefs::GetString("userName"));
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
            vc->ChangeView(i == 0 ? queue.back().get() : queue[i - 1].get());
            break;
        }
    }
    const engine::Ref<UIView> last = queue.back();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (*it == last) {
            queue.erase(it);
            break;
        }
    }
}

}  // namespace shell
