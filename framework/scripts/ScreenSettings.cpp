#include "framework/scripts/ScreenSettings.h"
