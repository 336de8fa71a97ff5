#include "framework/scripts/LayoutStyleChanger.h"
