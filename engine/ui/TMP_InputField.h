#pragma once
// The text entry of the signed-distance text family; it behaves as InputField.
#include "engine/ui/InputField.h"

namespace engine {

class TMP_InputField : public InputField {};

}  // namespace engine
