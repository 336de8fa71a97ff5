#include "shell/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/storage/Prefs.h"
#include "shell/ApplicationUI.h"
#include "shell/DottedVersion.h"
#include "shell/ProcessDeepLinkMngr.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/ViewController.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"
#include "shell/dataaccess/ApplicationData.h"
#include "shell/dataaccess/TokenData.h"

namespace shell {

using engine::WebRequest;
using Morvane::DataAccess::APIUrlHelper;

namespace {

const char* kNoInternet = "You need an active internet connection, to login to our system.";

std::string Failure(const WebRequest& r) {
    return r.error().empty() ? "status " + std::to_string(r.responseCode())
                             : engine::Redaction::Apply(r.error());
}

}  // namespace

void LoadingScreen::Awake() {
    UIView::Awake();
    instance = this;
}

void LoadingScreen::Show() {
    UIView::Show();
    StartRoad();
}

void LoadingScreen::ReloadLoadingPage() {
    if (appErrorBox) appErrorBox->SetActive(false);
    StartRoad();
}

void LoadingScreen::StartRoad() {
    engine::Ref<LoadingScreen> self(this);
    StartCoroutine(ApplicationUI::TestInternetConnection([self](bool status) {
        if (self) self->IsInternetAvailable(status);
    }));
}

void LoadingScreen::ShowError(const std::string& text) {
    if (appErrorBoxText) appErrorBoxText->text = text;
    if (appErrorBox) appErrorBox->SetActive(true);
}

void LoadingScreen::IsInternetAvailable(bool status) {
    engine::Debug::Log("loginStatus : " + std::to_string(engine::Prefs::GetInt("loginStatus")));
    if (!status) {
        auto* form = SchoolSelectionScreen::instance.get();
        if (ViewController::instance) ViewController::instance->ChangeView(form);
        if (form && form->internetErrorMessage) {
            form->internetErrorMessage->text = kNoInternet;
            form->internetErrorMessage->gameObject()->SetActive(true);
        }
        return;
    }
    engine::Ref<LoadingScreen> self(this);
    StartCoroutine(GetVersionCodeCall([self](bool ok) {
        if (self) self->VersionCheck(ok);
    }));
}

engine::Routine LoadingScreen::GetToken() {
    const std::string url = APIUrlHelper::GetBaseAPIUrl(ViewController::envKey) + "token";
    const auto& settings = engine::BuildSettings::Current();
    auto request = WebRequest::Post(
        url,
        {{"grant_type", "password"}, {"username", settings.tokenUser}, {"password", settings.tokenPassword}});
    request->SetCertificateHandler(AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler());
    request->timeout = static_cast<int>(settings.httpTimeoutSeconds + 0.999);
    request->SendWebRequest();
    co_await request;
    if (request->result() != WebRequest::Result::Success) {
        engine::Debug::LogError("token request failed: " + Failure(*request));
    } else {
        std::string error;
        auto data = TokenData::FromJson(request->text(), error);
        if (!data || data->access_token.empty()) {
            engine::Debug::LogError("token request: no token in the reply: " +
                                    (data ? "empty access_token" : error));
        } else {
            token_temp = data->access_token;
            authHeader = "bearer " + token_temp;
        }
    }
    tokenStatusCheck = true;
}

engine::Routine LoadingScreen::GetVersionCodeCall(std::function<void(bool)> versionCheck) {
    // Each road waits for its own token: a retry after a failed token must not reuse the old state.
    tokenStatusCheck = false;
    StartCoroutine(GetToken());
    while (!tokenStatusCheck) co_await engine::WaitForSeconds(2);

    const std::string url = APIUrlHelper::GetBaseAPIUrl(ViewController::envKey) + "Common/GetConfigSettings";
    auto request = WebRequest::Get(url);
    request->SetRequestHeader("Authorization", authHeader);
    request->timeout = static_cast<int>(engine::BuildSettings::Current().httpTimeoutSeconds + 0.999);
    request->SendWebRequest();
    co_await request;
    // A configuration that cannot be had leaves no decision to make; the box's retry starts again
    // instead of leaving the student at a loading screen that never moves.
    if (request->result() != WebRequest::Result::Success) {
        engine::Debug::LogError("configuration request failed: " + Failure(*request));
        ShowError(kNoInternet);
        co_return;
    }
    std::string error;
    auto config = ApplicationData::FromJson(request->text(), error);
    if (!config) {
        engine::Debug::LogError("configuration reply not readable: " + error);
        ShowError(kNoInternet);
        co_return;
    }
    localVersion = engine::Application::version();
    const auto local = DottedVersion::Parse(localVersion);
    bool supported = false;
    bool anyVersion = false;
    // Every build compares all three supported versions; a build that compared none would refuse
    // every start.
    for (const std::string* v : {&config->AndroidVersion, &config->WindowsVersion, &config->MACVersion}) {
        const auto server = DottedVersion::Parse(*v);
        anyVersion = anyVersion || server.has_value();
        if (local && server && *local == *server) supported = true;
    }
    // A configuration that names no supported version is the server's fault, not the app's: the
    // student is not told to reinstall, and the retry asks again.
    if (!anyVersion) {
        engine::Debug::LogError("configuration reply names no supported version");
        ShowError(kNoInternet);
        co_return;
    }
    if (!local) engine::Debug::LogError("the app's version \"" + localVersion + "\" is not a dotted version");
    if (versionCheck) versionCheck(supported);
}

void LoadingScreen::VersionCheck(bool status) {
    if (!status) {
        ShowError(
            "It looks like you're using Quillet " + localVersion +
            ", which is no longer supported by us. Please install a freshly updated version of Quillet. "
            "It's easy.");
        return;
    }
    if (appErrorBox) appErrorBox->SetActive(false);
    auto* app = ApplicationUI::instance.get();
    if (!app) {
        engine::Debug::LogError("no ApplicationUI in the scene; cannot sign in");
        return;
    }
    if (ProcessDeepLinkMngr::deepLinkActivated) {
        app->VerificationWithCredentials(ProcessDeepLinkMngr::token);
    } else if (engine::Prefs::GetInt("loginStatus") == 1) {
        app->CheckSchoolAndMacValidation(engine::Prefs::GetString("unique_id"),
                                         engine::Prefs::GetString("userName"));
    } else if (ViewController::instance) {
        ViewController::instance->ChangeView(SchoolSelectionScreen::instance.get());
    }
}

}  // namespace shell
