// The kit's line graph as scene data sees it; a module binds its own graphs as thin classes of it.
#include "engine/assets/Sprite.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Font.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/kit/graphs/PointGraph.h"

namespace kit {

QUILLET_REGISTER(KitGraphs) {
    engine::Class<LineGraph, engine::Behaviour>("kit.LineGraph")
        .Field("circleSprite", &LineGraph::circleSprite)
        .Field("color", &LineGraph::color)
        .Field("font", &LineGraph::font)
        .Method("graphClear", &LineGraph::graphClear);
    engine::Class<PointGraph, LineGraph>("kit.PointGraph");
}

}  // namespace kit
