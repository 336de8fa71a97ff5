#pragma once
// The microscope view's image, enlarged by the mouse wheel or a slider: the wheel grows or shrinks
// both sides by the same step within their bounds; the slider maps 80 to the smallest size and 20
// to the largest (values past them go on in a straight line). The image is back at its smallest
// each time the view opens or closes. In the animal explorer the labels over the image hide on a
// slider move and come back with the default size; they grow with the image, so that their lines
// stay on the parts they name. A copy with `byScale` grows the image by its scale (x and y; z stays
// 1) instead of its size, so what lies on it grows with it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace kit {

class ImageZoom : public engine::Behaviour {
  public:
    TissueProfile settings;
    engine::Ref<engine::Image> imageToZoom;
    engine::Ref<engine::RectTransform> imageRect;  // the image's rectangle, found when made
    engine::Ref<engine::Slider> sliderForImageZoom;
    float zoomSpeed = 20;
    float minZoomX = 600, minZoomY = 400, maxZoomX = 1500, maxZoomY = 1000;
    float X = 0, Y = 0;  // the size the slider set last
    bool byScale = false;
    std::vector<engine::Ref<engine::GameObject>> labels;

    void Awake() override;
    void OnEnable() override { SetDefaultZoom(); }
    void OnDisable() override { SetDefaultZoom(); }
    void Update() override { CheckForImageZoom(); }

    void SetDefaultZoom();
    void ZoomImage(float value);
    void ZoomImageFromSlider(float value);
    static float GetMappedValue(float inputStart, float inputEnd, float outputStart, float outputEnd, float input);
    void CheckForImageZoom();
    void ToogleLabels(bool value);

  private:
    void SetSize(float x, float y);
};

}  // namespace kit
