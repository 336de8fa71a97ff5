#include "framework/scripts/boundaries.h"
