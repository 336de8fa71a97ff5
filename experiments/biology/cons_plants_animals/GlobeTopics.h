#pragma once
// The topics round the globe of the second scene: consequences (fourteen places, each opening its
// panel), remedies (sanctuaries, national parks and biospheres, flora and fauna, each a group of
// hotspots opening panels) and migration (a bird's and an animal's route). Each enters by its
// category: the globe's sky, the camera at its pose, free to turn all round, the title flashed.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "experiments/biology/cons_plants_animals/LabFrame.h"
#include "experiments/kit/browser/EventTopic.h"

namespace ConsPlantsAnimals {

class ConservationUIStateBridge;

class GlobeTopic : public Lab::Thin<GlobeTopic, kit::EventTopic, "GlobeTopic"> {
  public:
    engine::Ref<ConservationUIStateBridge> uiConnect;
    std::shared_ptr<engine::Material> M_skyBox;
    engine::Ref<engine::GameObject> forestObj, globeObj, _camTarget, _camInitLocation;
    std::string currExampleName;

    using kit::EventTopic::enableExample;
    using kit::EventTopic::onEnter;
    using kit::EventTopic::onExit;
    void OnAnimationCompleted() {}

  protected:
    // The entry every globe topic shares: sky, camera, limits, title, the globe instead of the
    // forest, the topic current and orbited.
    void EnterGlobe();
    // The globe goes with a leaving topic only on a reset (`next` empty).
    void LeaveGlobe(const std::string& next);
};

class ConsequencesTopic : public Lab::Thin<ConsequencesTopic, GlobeTopic, "ConsequencesTopic"> {
  public:
    engine::Ref<engine::GameObject> consequencesPnls;
    engine::Ref<engine::GameObject> indiaSoilPnl, madaSoilPnl, indoSoilPnl, sudanDroughtPnl, morrocoDrouPnl,
        greenLandPnl, northPolePnl, amazonRainPnl, ghaziAirPnl, dhakaAirPnl, westJavaPnl, yellowRiverPnl,
        japanFloodPnl, vietnamFloodPnl;

    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;
    void OnHSClick(int index);
    void OnConsequenceCloseBtn();
    std::vector<engine::GameObject*> Panels() const;

  private:
    void Enter();
};

class RemediesTopic : public Lab::Thin<RemediesTopic, GlobeTopic, "RemediesTopic"> {
  public:
    engine::Ref<engine::GameObject> sanctuaryHSObj, sanctuaryPnl, remediesText, serengetiPnl, maraePnl;
    engine::Ref<engine::GameObject> nationalParkHSObj, bioSpherePnl, manuNationalParkPnl, sianKaanPnl, pachmarhiPnl;
    engine::Ref<engine::GameObject> floraHSObj, adenocarpusPnl, cattailPnl, wildMangoPnl;
    engine::Ref<engine::GameObject> faunaHSObj, crossbillPnl, lemmingPnl, toadPnl, koalaPnl, emuPnl, kangarooPnl,
        squirrelPnl;

    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;
    void OnSanctuaryHSClick(int index);
    void OnNationalParkHSClick(int index);
    void OnFloraHSClick(int index);
    void OnFaunaHSClick(int index);
    void OnSanctuaryCloseBtn(int index);
    // The seventeen information panels, in their order.
    std::vector<engine::GameObject*> Panels() const;
    // The pins of the sanctuaries, the parks and biospheres, the plants and the animals.
    std::vector<engine::GameObject*> PinGroups() const;

  private:
    void Enter();
    void Open(engine::GameObject* frame, engine::GameObject* panel);
};

class MigrationTopic : public Lab::Thin<MigrationTopic, GlobeTopic, "MigrationTopic"> {
  public:
    engine::Ref<engine::GameObject> migrationHSObj, migrationPnl, migrationText, birdPnl, animalPnl;

    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;
    void OnMigrationHSClick(int index);
    void OnMigrationCloseBtn(int index);

  private:
    void Enter();
};

}  // namespace ConsPlantsAnimals
