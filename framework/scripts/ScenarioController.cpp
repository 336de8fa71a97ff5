#include "framework/scripts/ScenarioController.h"
