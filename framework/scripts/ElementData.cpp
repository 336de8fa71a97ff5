#include "framework/scripts/ElementData.h"
