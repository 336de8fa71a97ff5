#pragma once
// What one biology explorer of the reproduction family (the organs explorer, reproduction in
// plants, the modes of reproduction) does differently in its shared frame: the tab relay, the
// stage slider and the orbit camera. Each module starts from its preset.
#include <string>

#include "experiments/kit/camera/CameraProfile.h"

namespace kit {

struct ExplorerProfile {
    std::string bus;  // the module's bus channel (its tour, camera and published video are found on it)

    // The tab relay hides its back control on a web-browser build (there the browser's own back
    // leaves the lab).
    bool hideBackOnWebBuild = true;
    // The name the scene writes the relay's back control under ("backButton", "backApplication").
    std::string backField = "backButton";
    // The names the scene writes the relay's two video panels under; empty: the relay has none.
    std::string firstVideoField, secondVideoField;
    // The stage slider has a second, independent set (`mainSlider2`, `panels2`, `discriptions2`).
    bool secondStageSet = false;
    // The stage slider goes back to stage 0 when its panel is hidden, so it opens on the first stage.
    bool sliderBackToFirstStage = false;
    // The last stage the step buttons reach (the slider's own range may clamp further).
    int lastStage = 4;
    // The orbit camera of the explorer: the kit's base copy, its orbit radius from the camera's
    // distance on the first frame.
    CameraProfile camera = ExplorerCamera();

    static CameraProfile ExplorerCamera() {
        CameraProfile c;
        c.radiusFromFirstFrameZ = true;
        return c;
    }

    // The human reproduction explorer: two stage sets, the back control hidden on the browser.
    static ExplorerProfile Organs(const char* channel) {
        ExplorerProfile p;
        p.bus = channel;
        p.secondStageSet = true;
        return p;
    }
    // Reproduction in plants: no back control to hide; its slider opens again on the first stage.
    static ExplorerProfile Plants(const char* channel) {
        ExplorerProfile p;
        p.bus = channel;
        p.hideBackOnWebBuild = false;
        p.sliderBackToFirstStage = true;
        return p;
    }
    // The modes of reproduction: its relay also plays and pauses the pollination and
    // double-fertilisation video panels.
    static ExplorerProfile Modes(const char* channel) {
        ExplorerProfile p;
        p.bus = channel;
        p.backField = "backApplication";
        p.firstVideoField = "videoScript2";
        p.secondVideoField = "videoScript3";
        return p;
    }
};

}  // namespace kit
