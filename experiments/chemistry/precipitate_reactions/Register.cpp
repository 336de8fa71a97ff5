// Precipitate reactions' classes, by the names its scene uses ("PrecipitateReactions.TestTube_1").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/precipitate_reactions/Apparatus.h"
#include "experiments/chemistry/precipitate_reactions/Environments.h"

using namespace PrecipitateReactions;

// Everything below is bound by string, so a C++ member can be renamed freely as long as its string
// stays the same, while changing a string breaks the link to scenes that use it. Public members
// that are not listed get no name here and remain matters for the code alone.
QUILLET_REGISTER(PrecipitateReactionsModule) {
    // The list carries no numbers, so position alone ties a name to its value. It must keep the
    // enum's order from 0 to 9: "ZincSulphate" stands at 5 and "LeadNitrate" at 6, although the
    // drop-down methods further down are listed with lead nitrate first. A new salt goes in at the
    // same place in both.
    engine::EnumNames<TestEnvironmentType>({"MagnesiumSulphate", "CalciumNitrate", "FerrousSulphate", "FerricChloride",
                                            "CopperSulphate", "ZincSulphate", "LeadNitrate", "ZincOxide",
                                            "AluminumOxide", "LeadOxide"});
    // These classes are registered by name alone. The first six are empty shells over kit classes
    // and add no members of their own; TestEnvironment does have two methods, but they are given
    // no name here, so they can be called only from code.
    kit::RegisterThin<Lab, TasksManager, Timer, EquationUnit, EquationsDisplayer, Nameplate, Label, TestEnvironment>();
    using C = CallContextual;
    // Only fields are bound here. Tubes 1 and 2 each have a put-to-stand hook and two shake hooks,
    // tubes 3 and 4 have two fill hooks each, and the spatula and the stirring have a first and a
    // second hook. Each repeat has its own field, so filling in the first leaves the second as it
    // was.
    kit::ClassOf<Lab, C>()
        .Field("onPutToStand_Tube_1", &C::onPutToStand_Tube_1)
        .Field("onFirstShake_Tube_1", &C::onFirstShake_Tube_1)
        .Field("onSecondShake_Tube_1", &C::onSecondShake_Tube_1)
        .Field("onPutToStand_Tube_2", &C::onPutToStand_Tube_2)
        .Field("onFirstShake_Tube_2", &C::onFirstShake_Tube_2)
        .Field("onSecondShake_Tube_2", &C::onSecondShake_Tube_2)
        .Field("onFirstTimeFill_Tube_3", &C::onFirstTimeFill_Tube_3)
        .Field("onSecondTimeFill_Tube_3", &C::onSecondTimeFill_Tube_3)
        .Field("onFirstTimeFill_Tube_4", &C::onFirstTimeFill_Tube_4)
        .Field("onSecondTimeFill_Tube_4", &C::onSecondTimeFill_Tube_4)
        .Field("onFirstTubeDropping_Spatula", &C::onFirstTubeDropping_Spatula)
        .Field("onSecondTubeDropping_Spatula", &C::onSecondTubeDropping_Spatula)
        .Field("onFirstTimeStirr", &C::onFirstTimeStirr)
        .Field("onSecondTimeStirr", &C::onSecondTimeStirr);
    kit::ClassOf<Lab, LabObject>()
        .Method("PlayAnimation", &LabObject::PlayAnimation)
        .Method("Hide_byCallContextual", &LabObject::Hide_byCallContextual);
    using P = Precipitate;
    // The name "showDarkPpt" is registered here and again for TestTube_1. They are separate
    // members of separate classes, so setting one does not set the other.
    kit::ClassOf<Lab, P>()
        .Field("darkPpt", &P::darkPpt)
        .Field("showDarkPpt", &P::showDarkPpt)
        .Method("Play_PrecipitateAppear", &P::Play_PrecipitateAppear)
        .Method("Play_PrecipitateDisappear", &P::Play_PrecipitateDisappear)
        .Method("AppearDarkPpt", &P::AppearDarkPpt)
        .Method("DisappearDarkPpt", &P::DisappearDarkPpt)
        .Method("ResetPrecipitate", &P::ResetPrecipitate);
    using T1 = TestTube_1;
    // The strings follow the members' spelling letter for letter, "MoveTestTube_BackToReck" and
    // "DissappearMadePrecipitate" included. Respelling one here without changing the scene would
    // leave the scene's call without a match.
    kit::ClassOf<Lab, T1>()
        .Field("precipitate", &T1::precipitate)
        .Field("appearPrecipitate_OnFirstTimeShake", &T1::appearPrecipitate_OnFirstTimeShake)
        .Field("disAppearPrecipitate_OnSecondTimeShake", &T1::disAppearPrecipitate_OnSecondTimeShake)
        .Field("showDarkPpt", &T1::showDarkPpt)
        .Field("fallingPowder", &T1::fallingPowder)
        .Method("MoveTestTube_ToLeftStand", &T1::MoveTestTube_ToLeftStand)
        .Method("MoveTestTube_BackToReck", &T1::MoveTestTube_BackToReck)
        .Method("Play_TestTubeShakingThenBackToStand", &T1::Play_TestTubeShakingThenBackToStand)
        .Method("StartMakingPrecipitate", &T1::StartMakingPrecipitate)
        .Method("DissappearMadePrecipitate", &T1::DissappearMadePrecipitate)
        .Method("ShowFillingLiquid", &T1::ShowFillingLiquid)
        .Method("ShowFallingPowder", &T1::ShowFallingPowder)
        .Method("DeactivateFallingPowder", &T1::DeactivateFallingPowder);
    using T3 = TestTube_3;
    // This tube and the spatula below each take tube_1 through a field of their own, so pointing
    // one at another tube does not redirect the other.
    kit::ClassOf<Lab, T3>()
        .Field("tube_1", &T3::tube_1)
        .Field("fallingLiquid", &T3::fallingLiquid)
        .Method("TestTube_Fill_Tube_1_AndThenBack", &T3::TestTube_Fill_Tube_1_AndThenBack)
        .Method("Activate_FallingLiquid", &T3::Activate_FallingLiquid)
        .Method("Deactivate_FallingLiquid", &T3::Deactivate_FallingLiquid)
        .Method("Show_Filling_Tube_1", &T3::Show_Filling_Tube_1);
    kit::ClassOf<Lab, Spatula>()
        .Field("powder", &Spatula::powder)
        .Field("tube_1", &Spatula::tube_1)
        .Method("Spatula_ToPlate_ToLeftStandTube_ToBack", &Spatula::Spatula_ToPlate_ToLeftStandTube_ToBack)
        .Method("Activate_Powder", &Spatula::Activate_Powder)
        .Method("Deactivate_Powder", &Spatula::Deactivate_Powder)
        .Method("Show_Tube_1_FallingPowder", &Spatula::Show_Tube_1_FallingPowder);
    kit::ClassOf<Lab, StirringRod>().Method("StirringRod_ToLeftStandTube_ToBack",
                                           &StirringRod::StirringRod_ToLeftStandTube_ToBack);
    using E = TestsEnvironmentController;
    // The ten environment fields match the ten enum values, one for each salt. prevTestEnv is left
    // out because it is running state, not a setting, and the lookup EnvironmentOf stays internal
    // too. The first field is of the enum type whose names are given at the top.
    kit::ClassOf<Lab, E>()
        .Field("currentTestEnvirontment", &E::currentTestEnvirontment)
        .Field("magnesiumSulphate_TestEnv", &E::magnesiumSulphate_TestEnv)
        .Field("calciumNitrate_TestEnv", &E::calciumNitrate_TestEnv)
        .Field("ferrusSulphate_TestEnv", &E::ferrusSulphate_TestEnv)
        .Field("ferricChloride_TestEnv", &E::ferricChloride_TestEnv)
        .Field("copperSulphate_TestEnv", &E::copperSulphate_TestEnv)
        .Field("zincSulphate_TestEnv", &E::zincSulphate_TestEnv)
        .Field("leadNitrate_TestEnv", &E::leadNitrate_TestEnv)
        .Field("zincOxide_TestEnv", &E::zincOxide_TestEnv)
        .Field("aluminumOxide_TestEnv", &E::aluminumOxide_TestEnv)
        .Field("leadOxide_TestEnv", &E::leadOxide_TestEnv)
        .Field("commonEnvironment", &E::commonEnvironment)
        .Method("SetCurrentTestEnvironment", &E::SetCurrentTestEnvironment)
        .Method("Reset_CurrentTestEnvironment", &E::Reset_CurrentTestEnvironment)
        .Method("Toggle_CommonEnvironment", &E::Toggle_CommonEnvironment)
        .Method("DeactivateAllEnvirontments", &E::DeactivateAllEnvirontments);
    kit::ClassOf<Lab, GameManager>().Field("timer", &GameManager::timer).Method("RestartTimer", &GameManager::RestartTimer);
    using D = TabsDropdown;
    // Choose is private and stays unbound; a scene picks a salt through one of the ten Tab_
    // methods, which take no argument. Adding a salt therefore means a new enum value and name, an
    // environment field on the controller above, and a Tab_ method declared and listed here.
    kit::ClassOf<Lab, D>()
        .Field("firstTabCurrent", &D::firstTabCurrent)
        .Field("secondTabCurrent", &D::secondTabCurrent)
        .Field("firtTabDropdown", &D::firtTabDropdown)
        .Field("secondTabDropdown", &D::secondTabDropdown)
        .Field("firstTabButton", &D::firstTabButton)
        .Field("secondTabButton", &D::secondTabButton)
        .Method("ShowHideDropDown", &D::ShowHideDropDown)
        .Method("ShowCurrentSelected", &D::ShowCurrentSelected)
        .Method("Tab_MagnesiumSulphate", &D::Tab_MagnesiumSulphate)
        .Method("Tab_CalciumNitrate", &D::Tab_CalciumNitrate)
        .Method("Tab_FerrousSulphate", &D::Tab_FerrousSulphate)
        .Method("Tab_FerricChloride", &D::Tab_FerricChloride)
        .Method("Tab_CopperSulphate", &D::Tab_CopperSulphate)
        .Method("Tab_LeadNitrate", &D::Tab_LeadNitrate)
        .Method("Tab_ZincSulphate", &D::Tab_ZincSulphate)
        .Method("Tab_ZincOxide", &D::Tab_ZincOxide)
        .Method("Tab_AluminumOxide", &D::Tab_AluminumOxide)
        .Method("Tab_LeadOxide", &D::Tab_LeadOxide);
    // isShowingLabels is deliberately not a scene field: it begins false and Start flips it once
    // through Button_ToggleLabel. A scene that preset it to true would turn that first toggle the
    // other way round.
    kit::ClassOf<Lab, UIManager>()
        .Field("allLables", &UIManager::allLables)
        .Field("pauseCaption", &UIManager::pauseCaption)
        .Method("Button_ToggleLabel", &UIManager::Button_ToggleLabel)
        .Method("PlayPauseGame", &UIManager::PlayPauseGame)
        .Method("Restart", &UIManager::Restart);
}
