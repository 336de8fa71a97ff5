#include "shell/PhysicsScreen.h"

#include <filesystem>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "shell/ApplicationUI.h"
#include "shell/ComponentEvents.h"
#include "shell/MainScreen.h"
#include "shell/SSOAuth.h"
#include "shell/SplitText.h"
#include "shell/StallWatch.h"
#include "shell/SubjectTileAssets.h"
#include "shell/TileLayout.h"
#include "shell/dataaccess/CatalogueFiles.h"

namespace fs = std::filesystem;

namespace shell {

using engine::Prefs;
using engine::WebRequest;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

engine::Text* TextUnder(engine::GameObject* tile, const std::string& path) {
    auto* t = tile->transform()->Find(path);
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::RectTransform* BoxUnder(engine::GameObject* tile, const std::string& path) {
    return dynamic_cast<engine::RectTransform*>(tile->transform()->Find(path));
}

// Title, topics and description one under another below the icon, each as tall as the lines it
// takes, so a long topics line pushes the description down instead of running over it.
void LayOutTileTexts(engine::GameObject* tile) {
    auto* frame = dynamic_cast<engine::RectTransform*>(tile->transform());
    auto* icon = BoxUnder(tile, "Icon");
    if (!frame || !icon) return;
    constexpr float kGap = 8, kMargin = 10;
    const float top = icon->anchoredPosition.y - icon->sizeDelta.y / 2 - kGap;
    const float bottom = -frame->sizeDelta.y / 2 + kMargin;
    // The topics are what a student picks a lab by: they keep every line they can, the description
    // the lines left after three of its own.
    StackTileTexts({{TextUnder(tile, "UseCaseName"), BoxUnder(tile, "UseCaseName"), 2},
                    {TextUnder(tile, "UseCaseTopics"), BoxUnder(tile, "UseCaseTopics"), 0},
                    {TextUnder(tile, "ScrollArea/TextContainer"), BoxUnder(tile, "ScrollArea"), 0, 3}},
                   top, bottom, kGap);
}

void ShowOn(engine::RawImage* raw, const std::shared_ptr<engine::Texture2D>& texture) {
    if (raw && texture) raw->texture = texture;
}

int RequestTimeout() { return static_cast<int>(engine::BuildSettings::Current().httpTimeoutSeconds + 0.999); }

// A cached picture from a finished request: only a successful reply that decodes is written, so a
// failed download is fetched again next time.
std::shared_ptr<engine::Texture2D> Keep(const fs::path& file, const WebRequest& request) {
    std::error_code ec;
    return fs::exists(file, ec) ? CatalogueFiles::LoadPicture(file)
                                : CatalogueFiles::StorePicture(file, request);
}

}  // namespace

void PhysicsScreen::Awake() {
    UIView::Awake();
    instance = this;
    loadingBar_ = loadingBarGO;
}

void PhysicsScreen::Show() {
    UIView::Show();
    DestroyAllSubjectTile();
    ReadJSONNew();
}

void PhysicsScreen::Hide() {
    UIView::Hide();
    // Leaving the list gives up the experiment being fetched: it must not open later over the
    // screen the student went to.
    if (uwr && !uwr->isDone()) AbortWebRequest();
    StopCoroutine(download_);
    SetActive(loadingBarGO, false);
}

void PhysicsScreen::ShowProgress(float progress) {
    if (loadingBarSlider) loadingBarSlider->fillAmount = progress;
    if (loadingPercentText) loadingPercentText->text = std::to_string(static_cast<int>(progress * 100)) + "%";
}

void PhysicsScreen::DestroyAllSubjectTile() {
    if (!contentHolder) return;
    auto* holder = contentHolder->transform();
    for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(holder->GetChild(i)->gameObject());
}

void PhysicsScreen::ReadJSONNew() {
    const std::string json = Prefs::GetString("moduleDetails");
    engine::Debug::Log("json is : " + json);
    std::string error;
    auto list = UseCase::ListFromJson(json, error);
    useCaseInstance.clear();
    if (!list)
        engine::Log::Error("the experiment list of \"moduleDetails\" is not a list: " + error);
    else
        useCaseInstance = *list;
    engine::Debug::Log("array : " + std::to_string(useCaseInstance.size()));
    for (size_t i = 0; i < useCaseInstance.size(); ++i) {
        const UseCase& u = useCaseInstance[i];
        engine::Debug::Log("useCaseInstance[i].Version : " + u.Version);
        auto parsed = UseCase::ParseVersion(u.Version);
        if (!parsed) {
            engine::Log::Error("experiment \"" + u.Module + "\": Version \"" + u.Version +
                               "\" is not a hexadecimal number of at most FFFF; it gets no tile");
            continue;
        }
        version = *parsed;
        engine::Debug::Log("version is : " + std::to_string(version));
        if (u.AndroidUrl.empty()) continue;
        auto address = DivideUrlAndAddVersion(u.AndroidUrl);
        if (!address) {
            engine::Log::Error("experiment \"" + u.Module +
                               "\": its bundle address has fewer than five "
                               "\"/\"-pieces; it gets no tile");
            continue;
        }
        useCaseUrl = *address;
        InstantiateSubjectTile(u, useCaseUrl, static_cast<int>(i), version);
    }
    StartCoroutine(SetPhysicsScreenHeaderData(Prefs::GetString("selectedSubject")));
}

std::optional<std::string> PhysicsScreen::DivideUrlAndAddVersion(const std::string& url) {
    engine::Debug::Log("inside splitting URL : " + engine::Redaction::Apply(url));
    splitStrings = SplitText(url, '/');
    if (splitStrings.size() < 5) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < 5; ++i) {
        engine::Debug::Log("splitStrings[" + std::to_string(i) + "] : " + splitStrings[i]);
        out += splitStrings[i] + "/";
    }
    out += engine::Application::version() + "/";
    for (size_t i = 5; i < splitStrings.size(); ++i) {
        engine::Debug::Log("splitStrings[" + std::to_string(i) + "] 2 : " + splitStrings[i]);
        out += splitStrings[i] + "/";
    }
    out.pop_back();
    return out;
}

void PhysicsScreen::InstantiateSubjectTile(const UseCase& u, const std::string& bundleUrl, int index,
                                           uint32_t tileVersion) {
    engine::Debug::Log("instantiating subject tile");
    if (bundleUrl.empty()) return;
    if (!subjectTile || !contentHolder) {
        engine::Debug::LogError("the experiment list has no tile template or no tile holder");
        return;
    }
    engine::GameObject* tile = engine::Instantiate(subjectTile.get(), contentHolder->transform());
    if (!tile) return;
    tile->SetActive(true);
    auto* t = tile->transform();
    t->localPosition.z = 0;
    t->localScale = engine::Vector3(1, 1, 1);
    tile->name = u.Module;
    if (auto* text = TextUnder(tile, "UseCaseName")) text->text = u.Module;
    if (auto* text = TextUnder(tile, "UseCaseTopics")) text->text = "Topics : " + u.Topics;
    if (auto* text = TextUnder(tile, "ScrollArea/TextContainer")) text->text = u.Description;
    LayOutTileTexts(tile);
    auto* assets = tile->GetComponent<SubjectTileAssets>();
    if (assets) {
        assets->videourl = u.InAppVideoUrl;
        assets->namesubject = u.Module;
    }
    StartCoroutine(GetTexture(u.IconUrl, engine::Ref<engine::GameObject>(tile), index));
    auto* comingSoon = t->Find("ComingSoon");
    auto* button = tile->GetComponent<engine::Button>();
    if (u.ComingSoonText) {
        if (comingSoon) {
            comingSoon->gameObject()->SetActive(true);
            if (auto* text = comingSoon->gameObject()->GetComponentInChildren<engine::Text>(true))
                text->text = *u.ComingSoonText;
        }
        if (button) button->interactable = false;
        return;
    }
    if (comingSoon) {
        comingSoon->gameObject()->SetActive(false);
        if (auto* text = comingSoon->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text = "";
    }
    if (!button) return;
    engine::Ref<PhysicsScreen> self(this);
    engine::Ref<SubjectTileAssets> tileAssets(assets);
    const std::string imageUrl = u.SimulationImageUrl;
    const std::string module = u.Module;
    const std::vector<UseCaseQuestions> questions = u.UseCaseQuestions;
    button->onClick.AddListener([self, tileAssets, bundleUrl, tileVersion, imageUrl, module, questions] {
        engine::Debug::Log("questions of \"" + module + "\": " + std::to_string(questions.size()));
        if (!self) return;
        self->StartDownload(bundleUrl, tileVersion, tileAssets ? tileAssets->namesubject : module, imageUrl,
                            questions);
    });
}

engine::Routine PhysicsScreen::GetTexture(std::string url, engine::Ref<engine::GameObject> subject, int) {
    if (!subject) co_return;
    const fs::path file = CatalogueFiles::ExperimentIconFile(subject->name);
    auto* raw = subject->GetComponentInChildren<engine::RawImage>(true);
    if (auto cached = CatalogueFiles::LoadPicture(file)) {
        ShowOn(raw, cached);
        co_return;
    }
    auto request = WebRequest::Get(url);
    request->timeout = RequestTimeout();
    request->SendWebRequest();
    while (!request->isDone()) co_await engine::NextFrame();
    if (!subject) co_return;  // the tile went away meanwhile: nothing is cached for it
    ShowOn(subject->GetComponentInChildren<engine::RawImage>(true), Keep(file, *request));
}

engine::Routine PhysicsScreen::SetPhysicsScreenHeaderData(std::string subjectName) {
    if (headerSubjectText) headerSubjectText->text = subjectName;
    const std::string selected = Prefs::GetString("selectedSubject");
    const std::pair<const char*, int> slots[] = {{"Physics", 0}, {"Chemistry", 1}, {"Biology", 2}};
    for (const auto& slot : slots) {
        if (selected.find(slot.first) == std::string::npos) continue;
        if (auto picture =
                CatalogueFiles::LoadPicture(CatalogueFiles::SubjectIconFile(subjectName, slot.second)))
            if (headerSubjectTexture) headerSubjectTexture->texture = picture;
    }
    co_await engine::NextFrame();
}

void PhysicsScreen::StartDownload(const std::string& bundleUrl, uint32_t tileVersion,
                                  const std::string& subjectName, const std::string& imageUrl,
                                  const std::vector<UseCaseQuestions>& questions) {
    // One download at a time: a second tap replaces the first, whose bundle would otherwise be
    // opened and kept by nobody.
    if (uwr) {
        engine::Log::Info("a new experiment was chosen; the download in flight is dropped");
        auto previous = std::move(uwr);
        previous->Abort();
    }
    StopCoroutine(download_);
    download_ = StartCoroutine(DownloadAsset(bundleUrl, tileVersion, "", subjectName, imageUrl, questions));
}

engine::Routine PhysicsScreen::DownloadAsset(std::string bundleUrl, uint32_t tileVersion, std::string,
                                             std::string subjectname, std::string imageUrl,
                                             std::vector<UseCaseQuestions> quesUsecase) {
    engine::Debug::Log("URL od downloading assets : " + engine::Redaction::Apply(bundleUrl));
    auto request = engine::ContentBundle::Request(bundleUrl, tileVersion);
    uwr = request;
    SetActive(downloadFailedGO, false);
    request->SendWebRequest();
    SetActive(loadingBarGO, true);
    // A server that stops sending would leave the bar where it is for ever: a download that has
    // not moved for the build's time-out fails like any other.
    StallWatch watch;
    bool stalled = false;
    ShowProgress(0);
    while (!request->isDone()) {
        const float progress = request->downloadProgress();
        ShowProgress(progress);
        engine::Debug::Log("Download: " + std::to_string(static_cast<int>(progress * 100)));
        if (watch.Stalled(progress)) {
            stalled = true;
            request->Abort();
            break;
        }
        co_await engine::NextFrame();
    }
    // Aborted by the loading bar's close button, or replaced by another tap: nothing to show.
    if (uwr != request) co_return;
    uwr.reset();
    if (request->result() != engine::ContentBundleRequest::Result::Success || !request->error().empty() ||
        !request->bundle()) {
        // The student gets a short reason; the full error (it may name cache files) goes to the log.
        const std::string reason =
            stalled ? "nothing received for " + std::to_string(watch.seconds()) + " s" : request->reason();
        const std::string message =
            "Download Failed with " + std::to_string(request->responseCode()) + ", reason: " + reason;
        engine::Log::Error(message + " (" + engine::Redaction::Apply(request->error()) + ")");
        ShowFailure(message);
        co_return;
    }
    auto got = request->bundle();
    if (bundle && bundle != got) UnloadBundle();
    bundle = got;
    engine::Debug::Log("Get asset from bundle...");
    engine::Debug::Log("ready to Load scene from asset...");
    if (auto* panel = ComponentEvents::instance.get()) panel->UseCaseIndividualQuestions = quesUsecase;
    StartCoroutine(GetSimulationImage(imageUrl, subjectname));
    ShowProgress(1);
    bundleResponseCode_ = request->responseCode();
    LoadBundleScenes();
}

void PhysicsScreen::ShowFailure(const std::string& message) {
    SetActive(loadingBarGO, true);
    if (!downloadFailedGO) return;
    downloadFailedGO->SetActive(true);
    if (downloadFailedGO->transform()->childCount() > 0)
        if (auto* text =
                downloadFailedGO->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            text->text = message;
}

void PhysicsScreen::LoadBundleScenes() {
    if (!bundle) return;
    ApplicationUI::KeepPhysicsSettings();
    // The scene manager keeps only the last of several loads asked for in one frame, so each scene
    // of the bundle is asked for once the one before it has loaded.
    const auto& paths = bundle->GetAllScenePaths();
    scenesToLoad_.assign(paths.begin(), paths.end());
    engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded(&PhysicsScreen::SceneIsLoaded);
    engine::SceneManager::RemoveSceneFailed(sceneFailedListener_);
    sceneFailedListener_ = engine::SceneManager::AddSceneFailed(&PhysicsScreen::BundleSceneFailed);
    LoadNextBundleScene();
}

void PhysicsScreen::LoadNextBundleScene() {
    if (scenesToLoad_.empty()) return;
    sceneLoading_ = scenesToLoad_.front();
    scenesToLoad_.pop_front();
    engine::SceneManager::LoadScene(sceneLoading_);
}

void PhysicsScreen::BundleSceneFailed(const std::string& path, const std::string& error) {
    if (path != sceneLoading_ || !bundle || !bundle->FindScenePath(path)) return;
    sceneLoading_.clear();
    scenesToLoad_.clear();
    engine::Log::Error("the experiment's scene \"" + path + "\" did not load: " + error);
    // Still on the list (its first scene): the student reads it in the loading bar.
    if (auto* self = instance.get(); self && engine::SceneManager::GetActiveScene().name == "UI")
        self->ShowFailure("Download Failed with " + std::to_string(bundleResponseCode_) +
                          ", reason: the experiment could not be opened");
    UnloadBundle();
}

void PhysicsScreen::SceneIsLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    if (loadingBar_) loadingBar_->SetActive(false);
    if (scene.name == "UI") {
        scenesToLoad_.clear();
        return;
    }
    if (auto* sso = SSOAuth::instance.get()) sso->DisableSSO();
    LoadNextBundleScene();
}

engine::Routine PhysicsScreen::GetSimulationImage(std::string url, std::string subjectName) {
    engine::Debug::Log("simulation url :" + engine::Redaction::Apply(url));
    engine::Debug::Log("path : " + engine::AppFolders::PersistentDataPath());
    auto* panel = ComponentPanel.get();
    auto rawOf = [](engine::GameObject* p) -> engine::RawImage* {
        if (!p || p->transform()->childCount() == 0) return nullptr;
        auto* first = p->transform()->GetChild(0);
        if (first->childCount() == 0) return nullptr;
        return first->GetChild(0)->gameObject()->GetComponentInChildren<engine::RawImage>(true);
    };
    const fs::path file = CatalogueFiles::SimulationImageFile(subjectName);
    engine::Debug::Log("before 1");
    if (auto cached = CatalogueFiles::LoadPicture(file)) {
        ShowOn(rawOf(panel), cached);
        co_return;
    }
    engine::Debug::Log("before 2");
    if (url.empty()) co_return;
    engine::Ref<engine::GameObject> keep(panel);
    auto request = WebRequest::Get(url);
    request->timeout = RequestTimeout();
    request->SendWebRequest();
    while (!request->isDone()) co_await engine::NextFrame();
    auto picture = Keep(file, *request);
    engine::Debug::Log("inside load image");
    if (keep) ShowOn(rawOf(keep.get()), picture);
}

void PhysicsScreen::AbortWebRequest() {
    if (!uwr || uwr->isDone()) {
        engine::Debug::Log("Not downloading, nothing to do ...");
        return;
    }
    engine::Debug::Log("Aborting download ...");
    auto request = std::move(uwr);
    request->Abort();
}

void PhysicsScreen::ComponentTrigger(const std::string& buttonType, const std::string& url) {
    engine::Debug::Log("ComponentRTriggered ");
    if (buttonType == "usecase") {
        LoadBundleScenes();
    } else if (buttonType == "video") {
        const std::string ext = fs::path(url).extension().string();
        engine::Debug::Log("extention : " + ext);
        engine::Debug::Log(ext == ".mp4" ? "link of video : " + engine::Redaction::Apply(url)
                                         : std::string("No video link available"));
    } else if (buttonType == "assesment") {
        engine::Debug::Log("link of assesment : " + engine::Redaction::Apply(url));
        if (auto* panel = ComponentEvents::instance.get()) panel->RunAssessment(url);
    }
}

void PhysicsScreen::RefreshPhysicsScreen() {
    DestroyAllSubjectTile();
    RefreshAPICalls();
    // The list is built again from what the refresh stored, so it does not stay empty.
    ReadJSONNew();
}

void PhysicsScreen::RefreshAPICalls() {
    if (auto* catalogue = MainScreen::instance.get())
        catalogue->RefreshSubjectData(Prefs::GetString("unique_id"),
                                      engine::SystemInfo::deviceUniqueIdentifier(),
                                      Prefs::GetString("userName"));
}

void PhysicsScreen::ClearChache() {
    engine::Debug::Log(engine::ContentBundle::ClearCache() ? "Clear cache DONE" : "Unable to clear cache");
}

void PhysicsScreen::UnsubscribeSceneLoaded() {
    engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void PhysicsScreen::UnloadBundle() {
    if (!bundle) return;
    auto b = std::move(bundle);
    b->Unload(true);
}

}  // namespace shell
