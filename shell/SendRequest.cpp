#include "shell/SendRequest.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Time.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "shell/ApplicationUI.h"
#include "shell/MainScreen.h"
#include "shell/SSOAuth.h"
#include "shell/SplitText.h"
#include "shell/StallWatch.h"
#include "shell/VideoFiles.h"
#include "shell/dataaccess/APIUrlHelper.h"

namespace fs = std::filesystem;

namespace shell {

using engine::Prefs;
using engine::WebRequest;
using Morvane::DataAccess::APIUrlHelper;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void KeepVideoFlag() {
    if (!Prefs::HasKey("isDownloadVideos")) Prefs::SetInt("isDownloadVideos", 0);
}

}  // namespace

std::string SendRequest::GetNameFromURL(const std::string& videouRL) {
    return MainScreen::GetNameFromURL(videouRL);
}

std::string SendRequest::LaunchTextProblem(const std::string& text) {
    const auto pieces = SplitText(text, ',');
    if (pieces.size() < 3)
        return "the launch text has " + std::to_string(pieces.size()) +
               " piece(s); it needs \"bundle address,user id,mail address\"";
    if (pieces[0].empty()) return "the launch text names no bundle address";
    if (pieces[1].empty()) return "the launch text names no user id";
    return {};
}

void SendRequest::Start() {
    remainingVideosDownloadLink.clear();
    switch (environment) {
        case Environment::SecureProduction:
            envKey = APIUrlHelper::secureURL;
            break;
        case Environment::InsecureProduction:
            envKey = APIUrlHelper::insecureURL;
            break;
        case Environment::Staging:
            envKey = APIUrlHelper::stagingURL;
            break;
        default:
            break;
    }
    engine::Debug::Log(envKey);
    if (auto* sso = SSOAuth::instance.get()) sso->UrlUsed = envKey;
    if (engine::Application::isEditor()) DeserializeAuth(json);
    if (engine::Application::platform() == engine::RuntimePlatform::Android) KeepVideoFlag();
}

void SendRequest::DeserializeAuth(std::string text) {
    KeepVideoFlag();
    jsonFromDevice = text;
    if (const std::string problem = LaunchTextProblem(text); !problem.empty()) {
        engine::Log::Error("partner launch refused: " + problem);
        ShowProblem("This experiment could not be opened: " + problem + ".");
        return;
    }
    StopAllCoroutines();
    StartCoroutine(IsFileAvailableLocally());
}

void SendRequest::ShowProblem(const std::string& text) {
    if (loadingText) loadingText->text = text;
}

engine::Routine SendRequest::IsFileAvailableLocally() {
    const int present =
        FindMissingVideos(VideoAddresses(VideoURLs, APIUrlHelper::GetBaseAPIUrl(envKey)), remainingVideosDownloadLink);
    engine::Debug::Log("we are able to check in " + std::to_string(engine::Time::realtimeSinceStartup) +
                       " seconds");
    engine::Debug::Log("exist :" + std::to_string(present) +
                       " not exist :" + std::to_string(remainingVideosDownloadLink.size()));
    if (remainingVideosDownloadLink.empty())
        co_await LoadAssetBundle();
    else
        co_await DownloadVideos();
}

engine::Routine SendRequest::DownloadVideos() {
    SetActive(downloadingVideoPanel, true);
    for (counter = 0; counter < static_cast<int>(remainingVideosDownloadLink.size()); ++counter) {
        URLVideo = remainingVideosDownloadLink[static_cast<size_t>(counter)];
        co_await DownloadVideo();
    }
    SetActive(downloadingVideoPanel, false);
    co_await LoadAssetBundle();
}

engine::Routine SendRequest::DownloadVideo() {
    bool arrived = false;
    // Built apart from the co_await: g++ 12 mishandles by-value temporaries inside one.
    engine::Routine download = DownloadVideoFile(URLVideo, downloadingVideoSlider, loadingText, count,
                                                 remainingVideosDownloadLink.size(), arrived);
    co_await std::move(download);
    if (arrived) ++count;
}

engine::Routine SendRequest::LoadAssetBundle() {
    SetActive(downloadingABPanel, true);
    stringSplit = SplitText(jsonFromDevice, ',');
    auto request = engine::ContentBundle::Request(stringSplit[0], 1);
    request->SendWebRequest();
    // The start scene has no close button: a server that stops sending must not hold it for ever.
    StallWatch watch;
    bool stalled = false;
    while (!request->isDone()) {
        const float progress = request->downloadProgress();
        if (loadingBarSlider) loadingBarSlider->fillAmount = progress;
        engine::Debug::Log("Download: " + std::to_string(static_cast<int>(progress * 100)) + " %");
        if (watch.Stalled(progress)) {
            stalled = true;
            request->Abort();
            break;
        }
        co_await engine::NextFrame();
    }
    if (request->result() != engine::ContentBundleRequest::Result::Success || !request->bundle()) {
        // The student gets a short reason; the full error (it may name cache files) goes to the log.
        const std::string reason =
            stalled ? "nothing received for " + std::to_string(watch.seconds()) + " s" : request->reason();
        const std::string message =
            "Download Failed with " + std::to_string(request->responseCode()) + ", reason: " + reason;
        engine::Log::Error(message + " (" + engine::Redaction::Apply(request->error()) + ")");
        ShowProblem(message);
        co_return;
    }
    auto got = request->bundle();
    if (sceneBundle && sceneBundle != got) sceneBundle->Unload(true);
    sceneBundle = got;
    if (loadingBarSlider) loadingBarSlider->fillAmount = 1;
    ApplicationUI::KeepPhysicsSettings();
    // One scene after another: the scene manager keeps only the last load asked for in a frame.
    const auto& paths = sceneBundle->GetAllScenePaths();
    scenesToLoad_.assign(paths.begin(), paths.end());
    engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded(&SendRequest::SceneIsLoaded);
    engine::SceneManager::RemoveSceneFailed(sceneFailedListener_);
    sceneFailedListener_ = engine::SceneManager::AddSceneFailed(&SendRequest::SceneFailed);
    bundleResponseCode_ = request->responseCode();
    LoadNextScene();
}

void SendRequest::LoadNextScene() {
    if (scenesToLoad_.empty()) return;
    sceneLoading_ = scenesToLoad_.front();
    scenesToLoad_.pop_front();
    engine::SceneManager::LoadScene(sceneLoading_);
}

void SendRequest::SceneFailed(const std::string& path, const std::string& error) {
    if (path != sceneLoading_ || !sceneBundle || !sceneBundle->FindScenePath(path)) return;
    sceneLoading_.clear();
    scenesToLoad_.clear();
    engine::Log::Error("the experiment's scene \"" + path + "\" did not load: " + error);
    // Still on the start scene (the bundle's first scene): the host's student reads it there.
    engine::GameObject* go = engine::GameObject::Find("SendRequest");
    if (auto* self = go ? go->GetComponent<SendRequest>() : nullptr)
        self->ShowProblem("Download Failed with " + std::to_string(bundleResponseCode_) +
                          ", reason: the experiment could not be opened");
    auto b = std::move(sceneBundle);
    b->Unload(true);
}

void SendRequest::SceneIsLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    engine::Debug::Log(scene.name);
    if (scene.name == "LoadAssetBundle") {
        ApplicationUI::RestorePhysicsSettings();
        if (sceneBundle) {
            auto b = std::move(sceneBundle);
            b->Unload(true);
        }
        scenesToLoad_.clear();
        engine::HostBridge::CallHost("onBackPressed");
    }
    engine::GameObject* go = engine::GameObject::Find("SSOAuth");
    auto* sso = go ? go->GetComponent<SSOAuth>() : nullptr;
    if (sso && stringSplit.size() >= 3) {
        sso->UrlUsed = envKey;
        sso->DeserializeAuth(stringSplit[1] + "," + stringSplit[2]);
    }
    if (scene.name != "LoadAssetBundle") LoadNextScene();
}

}  // namespace shell
