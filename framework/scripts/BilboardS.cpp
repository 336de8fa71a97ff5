#include "framework/scripts/BilboardS.h"
