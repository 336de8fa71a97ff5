#include "shell/MainScreen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "shell/PhysicsScreen.h"
#include "shell/StallWatch.h"
#include "shell/VideoDownloads.h"
#include "shell/VideoFiles.h"
#include "shell/ViewController.h"
#include "shell/dataaccess/APIUrlHelper.h"
#include "shell/dataaccess/CatalogueFiles.h"
#include "shell/dataaccess/SubjectCatalogue.h"

namespace fs = std::filesystem;

namespace shell {

using engine::Prefs;
using engine::WebRequest;
using Morvane::DataAccess::APIUrlHelper;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Text order as a reader expects it: letters compare without regard to case first, and only a
// difference of case alone puts the lower-case text first.
int ReaderCompare(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    return 0;
}

// The local file of a video address; nothing when the address gives no usable file name.
void ShowPicture(engine::GameObject* tile, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!tile || !texture) return;
    if (auto* raw = tile->GetComponentInChildren<engine::RawImage>(true)) raw->texture = texture;
}

}  // namespace

void MainScreen::Awake() {
    UIView::Awake();
    instance = this;
    DATA_PATH = CatalogueFiles::DataPath();
    remainingVideosDownloadLink.clear();
    cardsDetails.clear();
    count = 1;
}

void MainScreen::Show() {
    UIView::Show();
    SetActive(noSubjectFoundErrorMsg, false);
    DestroyAllSubjectTile();
    ArrangeTileFromJSON();
    StartCoroutine(IsFileAvailableLocally());
}

void MainScreen::Hide() { UIView::Hide(); }

void MainScreen::DestroyAllSubjectTile() {
    if (contentHolder) {
        auto* holder = contentHolder->transform();
        for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(holder->GetChild(i)->gameObject());
    }
    engine::Debug::Log("destroy successful");
}

std::string MainScreen::TileTitle(bool isSchool, const std::string& standardText, const std::string& board,
                                  const std::string& subject) {
    if (!isSchool) return subject;
    return standardText + (board == "IGCSE" ? " & 10 -" : "-") + subject;
}

void MainScreen::ArrangeTileFromJSON() {
    const std::string path = DATA_PATH.empty() ? CatalogueFiles::DataPath() : DATA_PATH;
    auto text = engine::ReadFile(path);
    if (!text) engine::Log::Warning("no local data file " + path + "; the catalogue is empty");
    jsonFromLocalFile = text.value_or("");
    const SubjectCatalogue doc = SubjectCatalogue::Parse(jsonFromLocalFile);
    for (const auto& p : doc.problems) engine::Log::Error(p);
    cardsDetails.clear();
    if (doc.kind == SubjectCatalogue::Kind::NoDocument) return;
    if (doc.kind == SubjectCatalogue::Kind::Empty) {
        SetActive(noSubjectFoundErrorMsg, true);
        return;
    }
    if (boardText) boardText->text = "Board : " + doc.firstBoard;
    const bool isSchool = Prefs::GetInt("IsSchool") == 1;
    for (const auto& s : doc.subjects)
        cardsDetails.emplace_back(s.Standard, s.Subject,
                                  TileTitle(isSchool, s.standardText, s.Board, s.Subject), s.useCasesJson,
                                  s.IconUrl, s.index);
    if (cardsDetails.empty()) return;
    std::stable_sort(cardsDetails.begin(), cardsDetails.end(), [](const CardDetail& a, const CardDetail& b) {
        const int c = ReaderCompare(a.subject, b.subject);
        return c != 0 ? c < 0 : a.standard < b.standard;
    });
    for (const auto& card : cardsDetails) InstantiateSubjectTile(card);
}

void MainScreen::InstantiateSubjectTile(const CardDetail& card) {
    InstantiateSubjectTile(card.subjectName, card.subjectJson, card.iconUrl, card.i);
}

void MainScreen::InstantiateSubjectTile(const std::string& subjectName, const std::string& subjectJSON,
                                        const std::string& iconUrl, int index) {
    if (!subjectTile || !contentHolder) {
        engine::Debug::LogError("the catalogue has no tile template or no tile holder");
        return;
    }
    engine::GameObject* tile = engine::Instantiate(subjectTile.get(), contentHolder->transform());
    if (!tile) return;
    tile->SetActive(true);
    auto* t = tile->transform();
    t->localPosition.z = 0;
    t->localScale = engine::Vector3(1, 1, 1);
    tile->name = subjectName;
    if (auto* text = tile->GetComponentInChildren<engine::Text>(true)) text->text = subjectName;
    StartCoroutine(GetTexture(iconUrl, engine::Ref<engine::GameObject>(tile)));
    if (auto* button = tile->GetComponent<engine::Button>()) {
        engine::Ref<MainScreen> self(this);
        button->onClick.AddListener([self, subjectName, subjectJSON, iconUrl, index] {
            if (self) self->SubjectTileClickEvent(subjectName, subjectJSON, iconUrl, index);
        });
    }
    engine::Debug::Log("Module instantiate successful");
}

engine::Routine MainScreen::GetTexture(std::string url, engine::Ref<engine::GameObject> subject) {
    if (!subject) co_return;
    const std::string name = subject->name;
    const fs::path file = CatalogueFiles::SubjectIconFile(name, CatalogueFiles::IconSlot(name));
    if (auto cached = CatalogueFiles::LoadPicture(file)) {
        ShowPicture(subject.get(), cached);
        co_return;
    }
    auto request = WebRequest::Get(url);
    request->timeout = static_cast<int>(engine::BuildSettings::Current().httpTimeoutSeconds + 0.999);
    request->SendWebRequest();
    while (!request->isDone()) {
        engine::Debug::Log("downloading ... " + name);
        co_await engine::NextFrame();
    }
    if (!subject) co_return;  // the tile went away meanwhile: nothing is cached for it
    engine::Debug::Log("subject is not null ... " + name);
    std::error_code ec;
    if (!fs::exists(file, ec))
        ShowPicture(subject.get(), CatalogueFiles::StorePicture(file, *request));
    else
        ShowPicture(subject.get(), CatalogueFiles::LoadPicture(file));
}

void MainScreen::SubjectTileClickEvent(const std::string& subjectName, const std::string& subjectJSON,
                                       const std::string&, int) {
    Prefs::SetString("moduleDetails", subjectJSON);
    Prefs::SetString("selectedSubject", subjectName);
    auto* vc = ViewController::instance.get();
    if (!vc) return;
    vc->ChangeView(vc->PhysicsScreen.get());
    vc->viewQueue.push_back(vc->currentView);
}

void MainScreen::RefreshAPICall() {
    SetActive(noSubjectFoundErrorMsg, false);
    DestroyAllSubjectTile();
    engine::Debug::Log(engine::ContentBundleCache::Clear() ? "Clear cache DONE" : "Unable to clear cache");
    ArrangeTileFromJSON();
}

engine::Routine MainScreen::IsFileAvailableLocally() {
    SetActive(downloadingVideoPanel, true);
    const int present =
        FindMissingVideos(VideoAddresses(VideoURLs, APIUrlHelper::GetBaseAPIUrl(ViewController::envKey)),
                          remainingVideosDownloadLink);
    engine::Debug::Log("we are able to check in " + std::to_string(engine::Time::realtimeSinceStartup) +
                       " seconds");
    engine::Debug::Log("exist :" + std::to_string(present) +
                       "not exist :" + std::to_string(remainingVideosDownloadLink.size()));
    if (remainingVideosDownloadLink.empty()) {
        SetActive(downloadingVideoPanel, false);
    } else {
        // Shown again mid-run: one follower of the run, not one per showing.
        StopCoroutine(following_);
        following_ = StartCoroutine(Download());
    }
    co_await engine::NextFrame();
}

engine::Routine MainScreen::Download() {
    SetActive(downloadingVideoPanel, true);
    engine::Debug::Log("length : " + std::to_string(remainingVideosDownloadLink.size()));
    // The downloads run on the process's runner, so a lab opened meanwhile does not end them; this
    // screen only shows the run until it is over.
    VideoDownloads& runner = VideoDownloads::Runner();
    runner.ShowOn(downloadingVideoSlider, loadingText);
    runner.Fetch(remainingVideosDownloadLink);
    while (VideoDownloads::instance && VideoDownloads::instance->running()) co_await DownloadVideo();
    engine::Debug::Log("all file is downloaded");
    engine::Debug::Log("path : " + engine::AppFolders::PersistentDataPath());
    SetActive(downloadingVideoPanel, false);
}

engine::Routine MainScreen::DownloadVideo() {
    // Follows the runner's file in flight until the next one is taken or the run is over.
    engine::Ref<VideoDownloads> runner = VideoDownloads::instance;
    URLVideo = runner ? runner->current() : std::string();
    do {
        count = runner ? runner->count() : count;
        co_await engine::NextFrame();
    } while (runner && runner->running() && runner->current() == URLVideo);
}

std::string MainScreen::GetNameFromURL(const std::string& url) {
    std::string path = url;
    if (auto parsed = engine::Url::Parse(url))
        path = parsed->path;
    else
        path = path.substr(0, path.find_first_of("?#"));
    const std::string segment = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    static const std::string allowed = "-._~!$&'()*+,;=:@%";
    std::string out;
    for (unsigned char c : segment) {
        if (std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void MainScreen::SubjectDataToFile(const std::string& schoolName, const std::string& macAddress,
                                   const std::string& userName) {
    const std::string reply = APIUrlHelper::GetResultSet(
        ViewController::envKey,
        APIUrlHelper::WithQuery(
            "BoardSubject/GetBoardSubjectsBySchoolUser",
            {{"schoolName", schoolName}, {"MACAddress", macAddress}, {"userName", userName}}));
    const std::string path = DATA_PATH.empty() ? CatalogueFiles::DataPath() : DATA_PATH;
    // A fetch that brought no catalogue (no reply, an error status, a reply that is no catalogue)
    // keeps the last good one of the same user: a stored-login start on a bad day still shows it.
    if (SubjectCatalogue::Parse(reply).kind == SubjectCatalogue::Kind::NoDocument &&
        Prefs::GetString("unique_id") == schoolName && Prefs::GetString("userName") == userName) {
        const auto old = engine::ReadFile(path);
        if (old && SubjectCatalogue::Parse(*old).kind != SubjectCatalogue::Kind::NoDocument) {
            engine::Log::Warning("no catalogue came; the last one of this user is kept");
            return;
        }
    }
    if (!engine::WriteFileAtomic(path, reply))
        engine::Debug::LogError("the local data file could not be written");
}

void MainScreen::RefreshSubjectData(const std::string&, const std::string&, const std::string&) {
    SetActive(noSubjectFoundErrorMsg, false);
    const std::string selected = Prefs::GetString("selectedSubject");
    const bool isSchool = Prefs::GetInt("IsSchool") == 1;
    const SubjectCatalogue doc = SubjectCatalogue::Parse(jsonFromLocalFile);
    for (const auto& s : doc.subjects) {
        engine::Debug::Log(s.Subject);
        if (TileTitle(isSchool, s.standardText, s.Board, s.Subject) != selected) continue;
        engine::Debug::Log("subject json updated");
        Prefs::SetString("moduleDetails", s.useCasesJson);
        return;
    }
}

}  // namespace shell
