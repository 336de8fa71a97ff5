#include "framework/scripts/NewBehaviourScript.h"
