#include "shell/ExperimentBackButton.h"

#include "shell/ApplicationUI.h"

namespace shell {

void ExperimentBackButton::GoBack() { ApplicationUI::GoBack(); }

}  // namespace shell
