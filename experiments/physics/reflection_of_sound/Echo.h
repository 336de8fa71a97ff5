#pragma once
// The echo: a character on open ground facing up to three mountains. The student chooses how many
// stand, moves each back in steps and may cover its ground with trees; a beam measures each
// mountain's distance. Pressing the character makes it shout: a stopwatch runs, each mountain's
// time there and back at the speed of sound is shown, the sound's path is drawn with a pulse going
// out and coming back, and when the stopwatch passes that time the echo is heard, fainter, once,
// unless trees on that mountain's ground soak the sound up.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace engine {
class AudioSource;
class Collider;
class LineRenderer;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace ReflectionOfSound {

class DrawLaserBeam;
class Terrain;

class TerrainController : public Lab::Thin<TerrainController, engine::Behaviour, "TerrainController"> {
  public:
    engine::Ref<engine::Slider> mountainsSlider;
    std::vector<engine::Ref<engine::GameObject>> mountainObjects;        // mountain 1, 2, 3
    std::vector<engine::Ref<engine::GameObject>> mountainsChildObjects;  // each mountain's ground
    std::vector<engine::Ref<engine::LineRenderer>> soundTravelPaths;     // the sound's path to each
    std::array<bool, 3> isTerrain{};

    // The scene wakes every mountain's ground and beam; none stands until the slider says so.
    void Start() override;
    // The mountain-count slider: as many mountains as it says stand, the others go.
    void AddMountains(int ignored);
    void DisableTerrainMesh();
    bool Live(int k) const { return k >= 0 && k < 3 && isTerrain[static_cast<size_t>(k)]; }
    // Mountain k's distance from the character, in metres (along the ground, straight ahead).
    float DistanceTo(int k) const;
    engine::GameObject* Mountain(int k) const;
};

// One mountain's ground: its distance slider, its trees and their button.
class Terrain : public engine::Behaviour {
  public:
    int mountain = 1;  // 1, 2 or 3
    engine::Ref<engine::GameObject> terrainUI;
    engine::Ref<engine::GameObject> addRemoveTreeB;
    engine::Ref<engine::GameObject> treeAddC;
    engine::Ref<engine::Slider> mountainsDistanceSlider;
    float baseDistance = 300;  // the mountain's depth at distance step 0
    float stepDistance = 50;
    bool isTreeAdded = false;

    // The distance slider: whole steps 0 to 3 move the mountain back; anything else moves nothing.
    void ChangeMountainsDistance(int ignored);
    void AddRemoveTree();
    void OnMouseEnter() override;
    // Trees back off, the caption "Add Trees", the mountain back to step 0.
    void ResetTerrain();
    static Terrain* Of(int mountain);
};
class TerrainOne : public Lab::Thin<TerrainOne, Terrain, "TerrainOne"> {};
class TerrainTwo : public Lab::Thin<TerrainTwo, Terrain, "TerrainTwo"> {};
class TerrainThree : public Lab::Thin<TerrainThree, Terrain, "TerrainThree"> {};

// One measuring beam: it grows from the character to its mountain and then labels the distance. A
// mountain moved back is measured again.
class DrawLaserBeam : public engine::Behaviour {
  public:
    int mountain = 1;
    engine::Ref<engine::LineRenderer> laserBeamLr;
    engine::Ref<engine::Text> laserDistanceText;
    engine::Ref<engine::GameObject> startPos;
    float lineDrawSpeed = 1;  // frames x 10 to reach full length
    float counter = 0;
    bool isDrawLaserBeam = false;
    float distanceTravelledbySound = 0;  // there and back, metres; 0 until measured

    void Update() override;
    // Starts (again) from the character.
    void Measure();
    void Stop();
    static DrawLaserBeam* Of(int mountain);
};
class DrawLaserBeam_One : public Lab::Thin<DrawLaserBeam_One, DrawLaserBeam, "DrawLaserBeam_One"> {};
class DrawLaserBeam_Two : public Lab::Thin<DrawLaserBeam_Two, DrawLaserBeam, "DrawLaserBeam_Two"> {};
class DrawLaserBeam_Three : public Lab::Thin<DrawLaserBeam_Three, DrawLaserBeam, "DrawLaserBeam_Three"> {};

class CharacterYelling : public Lab::Thin<CharacterYelling, engine::Behaviour, "CharacterYelling"> {
  public:
    engine::Ref<engine::GameObject> character;      // its collider: the press outside the top view
    engine::Ref<engine::Collider> boxCollider;      // the press in the top view
    engine::Ref<engine::GameObject> charactorAnim;  // the shouting pose (arms up), shown while it shouts
    engine::Ref<engine::AudioSource> characterYellAudio;
    engine::Ref<engine::AudioSource> echoAudio;  // the echoes, over the shout's own sound
    float soundSpeed = 340;
    std::array<float, 3> timeToTravel{};
    engine::Ref<engine::Text> timerValue;
    std::vector<engine::Ref<engine::Text>> timeToTravelTexts;  // per mountain
    // A pulse per mountain drawn going out along the sound's path and coming back.
    std::vector<engine::Ref<engine::GameObject>> soundPulses;
    float timerCount = 0;
    float soundValueDecrease = 1;
    bool isBoyYell = false;
    std::array<bool, 3> echoDue{};  // the echo from mountain k is still to come back in this shout
    int echoesHeard = 0;            // in this shout
    bool stopwatchStopped = false;  // the last echo to come back is in: the stopwatch shows its time
    engine::Ref<engine::GameObject> characterYellingMessg_FrontV, characterYellingMessg_TopV;
    engine::Ref<engine::RectTransform> echoRayShowMessg;

    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    // The press (by the character or by the top view's press target).
    void Shout();
    void StartSound();
    void CalculateTime();
    void StopYell();
    void ObserveContextualHelpMessage();
    void ResetEcho();
    // The ray message slides in (outside the top view) or out.
    void SlideRayMessage(bool in);
    void FrontViewColliders();
    void TopViewColliders();

  private:
    void MovePulses();
    void SetPress(bool on);
};

// The top view's press target: the same shout.
class TopViewPress : public Lab::Thin<TopViewPress, engine::Behaviour, "TopViewPress"> {
  public:
    void OnMouseDown() override;
    // The ring lies over the boy seen from the top and takes the pointer from him: resting on it
    // shows his hint, which otherwise never showed in the top view.
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace ReflectionOfSound
