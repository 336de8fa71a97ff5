#include "shell/SSOAuth.h"

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/Prefs.h"
#include "shell/SplitText.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"
#include "shell/dataaccess/SchoolClass.h"

namespace shell {

using engine::Prefs;
using engine::WebRequest;
using Morvane::DataAccess::APIUrlHelper;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::shared_ptr<WebRequest> PinnedGet(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SetCertificateHandler(AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler());
    request->timeout = static_cast<int>(engine::BuildSettings::Current().httpTimeoutSeconds + 0.999);
    return request;
}

std::string Outcome(const WebRequest& r) {
    return r.error().empty() ? "status " + std::to_string(r.responseCode()) : r.error();
}

}  // namespace

void SSOAuth::Awake() {
    instance = this;
    isSSOAuthEnable = true;
    defaultURL = APIUrlHelper::secureURL;
}

void SSOAuth::Start() {
    if (Prefs::GetString("ValidateSuccess") == "1") SetActive(bgObject, false);
}

void SSOAuth::DeserializeAuth(std::string json) {
    Prefs::SetString("ValidateSuccess", "0");
    engine::Time::timeScale = 1;
    const std::vector<std::string> pieces = SplitText(json, ',');
    const auto platform = engine::Application::platform();
    const bool android = platform == engine::RuntimePlatform::Android;
    const bool browser = platform == engine::RuntimePlatform::WebGLPlayer;
    if (!android && !browser) return;
    const size_t needed = browser ? 3 : 2;
    if (pieces.size() < needed) {
        engine::Log::Error("sign-on: the user text has " + std::to_string(pieces.size()) + " piece(s), " +
                           std::to_string(needed) + " are needed (user id, user name" +
                           (browser ? ", device)" : ")") + "; nothing validated");
        Refuse(kIncompleteMessage);
        return;
    }
    const std::string device = android ? engine::SystemInfo::deviceUniqueIdentifier() : pieces[2];
    StopCoroutine(validation_);
    validation_ = StartCoroutine(Validate(pieces[0], pieces[1], device));
}

engine::Routine SSOAuth::Validate(std::string uid, std::string userName, std::string device) {
    lastAttempt_ = Identity{uid, userName, device};
    validateUrl =
        APIUrlHelper::WithQuery("Account/IsSchoolUserExistsNew",
                                {{"schoolName", uid}, {"MACAddress", device}, {"userName", userName}});
    // Always the secure root: the identity check is pinned whatever environment the scene uses.
    auto request = PinnedGet(APIUrlHelper::GetBaseAPIUrl(APIUrlHelper::secureURL) + validateUrl);
    request->SendWebRequest();
    co_await request;

    if (request->result() == WebRequest::Result::ConnectionError ||
        request->result() == WebRequest::Result::DataProcessingError) {
        engine::Log::Error("sign-on: validation failed: " + Outcome(*request));
        Refuse(kUnreachableMessage);
        co_return;
    }
    // The identity this scene was given is the one the session calls and a retry use.
    Prefs::SetString("uid", uid);
    Prefs::SetString("emailid", userName);
    Prefs::SetString("macAddress", device);

    std::string error;
    auto record = SchoolClass::FromJson(request->text(), error);
    if (record && record->Message) {
        engine::Log::Warning("sign-on refused by the server: " + *record->Message);
        Refuse(*record->Message);
        co_return;
    }
    // Only a success status with a record validates; an error reply never counts as one.
    if (request->result() != WebRequest::Result::Success || !record) {
        engine::Log::Error("sign-on: no validation (" + Outcome(*request) + (record ? "" : ", " + error) +
                           ")");
        Refuse(kNotValidatedMessage);
        co_return;
    }
    SetActive(bgObject, false);
    SetActive(appExpiryBox, false);
    isSSOAuthEnable = false;
    Prefs::SetString("ValidateSuccess", "1");
    StopCoroutine(heartbeat_);
    heartbeat_ = StartCoroutine(SessionHeartbeat(kSessionInterval));
    onValidateSucess.Invoke();
}

void SSOAuth::Refuse(const std::string& text) {
    if (appExpiryText) appExpiryText->text = text;
    SetActive(appExpiryBox, true);
    SetActive(bgObject, true);
    isSSOAuthEnable = true;
}

void SSOAuth::RetryAuth() {
    // A validation that never reached the server stored no identity; its retry must still have one.
    if (lastAttempt_) {
        const Identity again = *lastAttempt_;
        StopCoroutine(validation_);
        validation_ = StartCoroutine(Validate(again.uid, again.userName, again.device));
        return;
    }
    if (!Prefs::HasKey("uid")) {
        engine::Log::Warning("sign-on: nothing to retry, no user was given");
        return;
    }
    StopCoroutine(validation_);
    validation_ = StartCoroutine(
        Validate(Prefs::GetString("uid"), Prefs::GetString("emailid"), Prefs::GetString("macAddress")));
}

void SSOAuth::DisableSSO() {
    engine::Debug::Log("sign-on released");
    SetActive(bgObject, false);
    SetActive(appExpiryBox, false);
    onValidateSucess.Invoke();
    isSSOAuthEnable = false;
}

void SSOAuth::BypassValidation() {
    SetActive(bgObject, false);
    onValidateSucess.Invoke();
}

engine::Routine SSOAuth::SessionHeartbeat(float interval) {
    engine::Debug::Log("session heartbeat started at " + std::to_string(engine::Time::realtimeSinceStartup) +
                       " s");
    for (;;) {
        co_await engine::WaitForSecondsRealtime(interval);
        co_await UpdateSession();
    }
}

engine::Routine SSOAuth::UpdateSession() {
    if (UrlUsed.empty()) UrlUsed = defaultURL;
    const std::string url = APIUrlHelper::GetBaseAPIUrl(UrlUsed) +
                            APIUrlHelper::WithQuery("Account/UpdateUsersActiveSession",
                                                    {{"schoolName", Prefs::GetString("uid")},
                                                     {"userName", Prefs::GetString("emailid")},
                                                     {"MACAddress", Prefs::GetString("macAddress")}});
    auto request = PinnedGet(url);
    request->SendWebRequest();
    co_await request;
    if (request->result() == WebRequest::Result::ConnectionError)
        engine::Log::Error("session call failed: " + Outcome(*request));
    else if (request->result() == WebRequest::Result::Success && request->text().empty())
        engine::Debug::Log("session continue");
    else
        engine::Debug::Log("session failed");
}

void SSOAuth::ClearStoredIdentity() {
    Prefs::SetInt("showOrNotGamPlanWindow", 1);
    Prefs::DeleteKey("uid");
    Prefs::DeleteKey("ValidateSuccess");
    Prefs::DeleteKey("emailid");
    Prefs::DeleteKey("macAddress");
    Prefs::SetString("ValidateSuccess", "0");
    engine::Time::timeScale = 0;
}

void SSOAuth::OnApplicationQuit() { ClearStoredIdentity(); }

void SSOAuth::WipeCredentials(std::string logoutValues) {
    ClearStoredIdentity();
    if (engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer) return;
    const std::vector<std::string> pieces = SplitText(logoutValues, ',');
    if (pieces.size() < 3) {
        engine::Log::Error("sign-out: the logout text needs user id, user name and device; nothing sent");
        return;
    }
    logoutUrl = APIUrlHelper::WithQuery(
        "Account/LogOut", {{"schoolName", pieces[0]}, {"userName", pieces[1]}, {"MACAddress", pieces[2]}});
    engine::Ref<SSOAuth> self(this);
    auto request = PinnedGet(APIUrlHelper::GetBaseAPIUrl(APIUrlHelper::secureURL) + logoutUrl);
    request->SendWebRequest();
    StartCoroutine([](engine::Ref<SSOAuth> me, std::shared_ptr<WebRequest> r) -> engine::Routine {
        co_await r;
        if (r->result() == WebRequest::Result::ConnectionError) {
            engine::Log::Error("sign-out failed: " + Outcome(*r));
            co_return;
        }
        if (!me) co_return;
        SetActive(me->appExpiryBox, true);
        SetActive(me->bgObject, true);
        me->isSSOAuthEnable = true;
    }(self, request));
}

}  // namespace shell
