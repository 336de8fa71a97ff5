#pragma once
// The explorer's guidance panels (a module's P_GuidanceScript): one of three (plant, meristem,
// permanent) shows when the student opens a part of the explorer outside guided mode. In the plant
// module a panel also makes every label unclickable while it shows (the labels lie behind it), and
// hiding it makes them clickable again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace kit {

class TissueGuide;

class TissueGuidance : public engine::Behaviour {
  public:
    TissueProfile settings;
    engine::Ref<engine::GameObject> parent_guidance_panel, meristem_guidance_panel, permanent_guidance_panel;
    engine::Ref<TissueGuide> instructionScript;

    void Start() override;
    void Guidance_ActiveState(bool plant, bool meristem, bool permanent);
    void Deactivate_Panel();
    void Plant_Guidance();
    void Meristem_Guidance();
    void Permanent_Guidance();

  private:
    void ShowOne(bool plant, bool meristem, bool permanent);
};

}  // namespace kit
