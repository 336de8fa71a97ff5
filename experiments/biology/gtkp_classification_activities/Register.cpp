// The module's classes, by the names its scene uses ("GTKPClassificationActivities.DOSui").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/gtkp_classification_activities/LabFrame.h"

using namespace GTKPClassificationActivities;

QUILLET_REGISTER(GTKPClassificationActivitiesModule) {
    Organism::Register();
    Set::Register();
}
