#pragma once
// A body of still water: the object (tagged "Water Volume") carries a trigger collider that encloses
// the water, and this component answers what a floating body asks of it: the water's density, the
// height of its surface above a point and the surface's normal there. The surface is the plane
// through the object's position, `surfaceHeight` up along the object's up direction.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

class WaterVolume : public Behaviour {
  public:
    static constexpr char kTag[] = "Water Volume";

    float density = 1;        // in the same units as the floating bodies' densities
    float surfaceHeight = 0;  // the surface, along the object's up axis from its position, in world units

    // The world height of the surface above (or below) the point's horizontal place.
    float GetWaterLevel(Vector3 worldPoint) const;
    // The surface's unit normal at the point: the object's up direction, still water.
    Vector3 GetSurfaceNormal(Vector3 worldPoint) const;

    // The water volume of the object a trigger collider belongs to, when that object is tagged as
    // water; null otherwise.
    static WaterVolume* Of(const Collider* trigger);
};

}  // namespace engine
