#pragma once
// The conservation browser's four topics.
#include "experiments/biology/cons_plants_animals/DefinationCausesTopic.h"
#include "experiments/biology/cons_plants_animals/GlobeTopics.h"
