#include "framework/scripts/CustomMessage.h"
