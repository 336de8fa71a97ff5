#pragma once
// The video screens (water, light, the pitcher plant): the panel's start picture, play and pause
// (VideoPlayerScript: a pause freezes the whole screen through the time scale), the timed caption
// sequences of the light and pitcher-plant screens (one family, CaptionSequence, whose two copies
// differ as their Captions settings say), and the module's copy of the kit's video-by-name panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/common/VideoScript.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Sprite;
class Text;
class VideoPlayer;
}  // namespace engine

namespace Nutrients_In_Plants {

class VideoPlayerScript : public Lab::Thin<VideoPlayerScript, engine::Behaviour, "VideoPlayerScript"> {
  public:
    engine::Ref<engine::VideoPlayer> mediaPlayer;
    engine::Ref<engine::GameObject> boxIMG;
    engine::Ref<engine::Button> playBtn, pauseBtn;
    bool isPlaying = false;
    engine::Ref<engine::GameObject> container;
    std::shared_ptr<engine::Sprite> pauseImg, playImg;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Starts the video from its beginning (the start picture and the play button).
    void BoxClick();
    void PausePlay();
    void ResetFunc();

  private:
    engine::Routine ActivateBox();
    void ShowPauseButton(bool playing);
};

// What the two caption screens do differently.
struct Captions {
    int captions = 4, waits = 7;
    bool openingCaption = false;     // caption 0 opens the screen and comes back at every reset
    bool lastStays = true;           // the sequence ends with its last caption on screen
    bool hidesWaterAndLight = true;  // the start images JugClick hides: light and water, or heterotrophic
};

class CaptionSequence : public engine::Behaviour {
  public:
    Captions settings;
    engine::Ref<engine::Image> textPanel;
    std::vector<engine::Ref<engine::Text>> dayTexts;
    engine::Ref<VideoPlayerScript> videoPlayerScript;
    std::vector<float> seconds;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The screen's start: the video from its beginning, then the captions.
    void JugClick();
    void ResetColor();
    void ShowDayText(engine::Text* txt);
    void FadeColor(engine::Text* txt, float time, float alphaVal);
    void EnableCertainTxt(int count, bool showText);
    void ResetFunc();
    engine::Routine ShowDayTextSlowly();

  private:
    engine::Text* Caption(int i) const;
    bool WaitOf(int i, float& out) const;
    void ShowOpeningCaption();
};

class LightSceneScript : public Lab::Thin<LightSceneScript, CaptionSequence, "LightSceneScript"> {
  public:
    LightSceneScript() { seconds.assign(7, 0); }
};

class PitcherPlantScript : public Lab::Thin<PitcherPlantScript, CaptionSequence, "PitcherPlantScript"> {
  public:
    PitcherPlantScript() {
        settings = {7, 12, true, false, false};
        seconds.assign(11, 0);
    }
};

// The kit's video panel: shown again with its player off, it shows its start images and stays
// silent until a screen's start switches the player on; a prepared clip plays on, or stands on its
// first frame when playOnAwake is off.
class videoScript : public Lab::Thin<videoScript, kit::VideoScript, "videoScript"> {
  public:
    bool playOnAwake = true;
    engine::Ref<engine::GameObject> startImageWater, startImageLight, startImageHetrortopic;

    void PrepareComplete(engine::VideoPlayer* player);
    void PauseOrPlayOnAwake(engine::VideoPlayer* player, bool playing);
    void checkOver();
    void PauseAndplay();
    void Initialize() {}
    bool checking() const { return IsInvoking("checkOver"); }

  protected:
    void ShownAgain(engine::VideoPlayer* player) override;
    void Opened(engine::VideoPlayer* player) override;

  private:
    bool firstPrepared_ = false;
};

}  // namespace Nutrients_In_Plants
