#pragma once
// An enlarged copy of an instruction text while the student holds it down on a phone: the text
// carries `InstructionZoom`, the scene object "InstructionZoomManager" carries `ZoomManager`, whose
// panel shows the enlarged text exactly while a text is held. On other platforms pressing a text
// does nothing. A module says where the enlarged and the pressed texts are through two hooks.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace kit {

class ZoomManager : public engine::Behaviour {
  public:
    static constexpr const char* kObjectName = "InstructionZoomManager";

    engine::Ref<engine::Component> Target;  // the enlarged text
    bool Clicked = false;                   // an instruction text is being held down
    engine::Ref<engine::GameObject> Panel;  // the enlarged-text panel

    void Update() override;
};

class InstructionZoom : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::GameObject> ZoomManager;  // the object "InstructionZoomManager"
    engine::Ref<engine::Component> Target;        // the enlarged text
    engine::Ref<engine::Component> Source;        // the pressed instruction text
    // Profile: the pressed text may sit below the pressed element (else on it).
    bool sourceBelow = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    // The enlarged text: by default the zoom manager's own `Target`.
    virtual engine::Component* FindTarget(engine::GameObject* zoomManager);
    // The pressed text: by default the text on this object itself.
    virtual engine::Component* FindSource();

  private:
    kit::ZoomManager* Manager() const;
};

}  // namespace kit
