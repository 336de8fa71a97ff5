#include "framework/scripts/MaterialsController.h"
