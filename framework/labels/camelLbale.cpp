#include "framework/labels/camelLbale.h"
