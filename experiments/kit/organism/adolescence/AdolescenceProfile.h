#pragma once
// What one module of the adolescence set (physical changes, hormonal changes, metamorphosis and
// the classification activities) does differently: which of the set's components it carries and
// the few ways its copies differ. Each module starts from its preset.
#include "experiments/kit/organism/OrganismProfile.h"

namespace kit {

struct AdolescenceProfile : OrganismProfile {
    // The butterfly's stages: carried, and with the long captions (stage and its common name).
    bool metamorphosis = true;
    bool longCaptions = false;
    // The age labels that follow the age slider (PhysicalLabelManager).
    bool ageLabels = false;
    // The notice that hides itself two seconds after the scene opens (SetActiveFalseObjs).
    bool hideAfterOpening = false;
    // The video panel and the second label-facing name (LabelsLookCamera).
    bool videoPanel = false;
    // Reset starts this experiment afresh; else it leaves the lab the way the app's Back does.
    bool resetReloads = false;
    // A gland's close-up also switches the scene's own camera off.
    bool glandHidesSceneCamera = false;

    static AdolescenceProfile PhysicalChanges(const char* channel) {
        AdolescenceProfile p = From(OrganismProfile::Adolescence(channel, true));
        p.hideAfterOpening = true;
        p.resetReloads = true;
        return p;
    }
    static AdolescenceProfile HormonalChanges(const char* channel) {
        AdolescenceProfile p = From(OrganismProfile::Adolescence(channel, true));
        p.metamorphosis = false;
        p.ageLabels = true;
        p.glandHidesSceneCamera = true;
        return p;
    }
    static AdolescenceProfile Metamorphosis(const char* channel) {
        AdolescenceProfile p = From(OrganismProfile::Adolescence(channel, false));
        p.longCaptions = true;
        p.ageLabels = true;
        return p;
    }
    static AdolescenceProfile ClassificationActivities(const char* channel) {
        AdolescenceProfile p = From(OrganismProfile::GTKPClassification(channel));
        p.videoPanel = true;
        return p;
    }

  private:
    static AdolescenceProfile From(const OrganismProfile& o) {
        AdolescenceProfile p;
        static_cast<OrganismProfile&>(p) = o;
        return p;
    }
};

}  // namespace kit
