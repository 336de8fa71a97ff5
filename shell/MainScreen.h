#pragma once
// The subject catalogue: one tile per subject of the local data file, each with its cached icon;
// a click hands the subject's experiments to the experiment list. Also checks that the videos named
// on the screen are present and has the missing ones downloaded one after another (by the
// process's `VideoDownloads`, which a lab opened meanwhile does not stop), showing the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UIView.h"
#include "shell/dataaccess/CardDetail.h"

namespace shell {

class MainScreen : public UIView {
  public:
    static inline engine::Ref<MainScreen> instance;
    std::string DATA_PATH;
    engine::Ref<engine::GameObject> subjectTile;
    engine::Ref<engine::GameObject> contentHolder;
    engine::Ref<engine::Text> boardText;
    engine::Ref<engine::GameObject> noSubjectFoundErrorMsg;
    engine::Ref<engine::GameObject> refreshButton;
    std::string jsonFromLocalFile;
    std::vector<CardDetail> cardsDetails;
    engine::Ref<engine::GameObject> downloadingVideoPanel;
    engine::Ref<engine::Image> downloadingVideoSlider;
    std::vector<std::string> VideoURLs;
    engine::Ref<engine::Text> loadingText;
    std::vector<std::string> remainingVideosDownloadLink;
    std::string URLVideo;
    int count = 1;

    void Awake() override;
    void Show() override;
    void Hide() override;

    void DestroyAllSubjectTile();
    void ArrangeTileFromJSON();
    void InstantiateSubjectTile(const CardDetail& card);
    void InstantiateSubjectTile(const std::string& subjectName, const std::string& subjectJSON,
                                const std::string& iconUrl, int index);
    engine::Routine GetTexture(std::string url, engine::Ref<engine::GameObject> subject);
    void SubjectTileClickEvent(const std::string& subjectName, const std::string& subjectJSON,
                               const std::string& subjectIcon, int index);
    void RefreshAPICall();

    engine::Routine IsFileAvailableLocally();
    engine::Routine Download();
    engine::Routine DownloadVideo();
    // The last path segment of an address, percent-encoded where an address may not hold a character.
    static std::string GetNameFromURL(const std::string& url);

    // Fetches the user's catalogue and writes it as the local data file (blocking).
    void SubjectDataToFile(const std::string& schoolName, const std::string& macAddress,
                           const std::string& userName);
    // Stores the chosen subject's experiments under "moduleDetails" again, from the last read text.
    void RefreshSubjectData(const std::string& schoolName, const std::string& macAddress,
                            const std::string& userName);

    // The tile title of a catalogue subject: "9-Physics", "9 & 10 -Physics" (IGCSE) for a school
    // user, else the bare subject name.
    static std::string TileTitle(bool isSchool, const std::string& standardText, const std::string& board,
                                 const std::string& subject);

  private:
    engine::Coroutine following_;  // the routine that shows the video run on the panel
};

}  // namespace shell
