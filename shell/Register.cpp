// The shell's classes and the methods its scenes may call by name.
#include "engine/reflect/Reflect.h"
#include "shell/AppController.h"
#include "shell/ApplicationUI.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/PhysicsScreen.h"
#include "shell/ProcessDeepLinkMngr.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/SubjectTileAssets.h"
#include "shell/UIView.h"
#include "shell/ViewController.h"

using namespace shell;
using engine::Behaviour;
using engine::Class;

QUILLET_REGISTER(ShellScreens) {
    engine::EnumNames<StartScreen>({"LoadingScreen", "SchoolSelectionScreen", "MainScreen", "PhysicsScreen"});
    engine::EnumNames<Environment>({"Staging", "InsecureProduction", "SecureProduction"});

    Class<UIView, Behaviour>("UIView")
        .Field("cam", &UIView::cam)
        .Method("Show", &UIView::Show)
        .Method("Hide", &UIView::Hide);
    Class<ViewController, Behaviour>("ViewController")
        .Field("viewQueue", &ViewController::viewQueue)
        .Field("startingScreen", &ViewController::startingScreen)
        .Field("environment", &ViewController::environment)
        .Field("SchoolSelectionScreen", &ViewController::SchoolSelectionScreen)
        .Field("LoadingScreen", &ViewController::LoadingScreen)
        .Field("MainScreen", &ViewController::MainScreen)
        .Field("PhysicsScreen", &ViewController::PhysicsScreen)
        .Method("ChangeView", &ViewController::ChangeView)
        .Method("VisitURL", &ViewController::VisitURL);
    Class<ApplicationUI, Behaviour>("ApplicationUI")
        .Field("validationFailedMessage", &ApplicationUI::validationFailedMessage)
        .Method("Login", &ApplicationUI::Login)
        .Method("IsInternetAvailable", &ApplicationUI::IsInternetAvailable)
        .Method("VerificationWithCredentials", &ApplicationUI::VerificationWithCredentials)
        .Method("GoToPreviousView", &ApplicationUI::GoToPreviousView);
    Class<LoadingScreen, UIView>("LoadingScreen")
        .Field("appErrorBoxText", &LoadingScreen::appErrorBoxText)
        .Field("appErrorBox", &LoadingScreen::appErrorBox)
        .Method("ReloadLoadingPage", &LoadingScreen::ReloadLoadingPage)
        .Method("IsInternetAvailable", &LoadingScreen::IsInternetAvailable)
        .Method("GetToken", &LoadingScreen::GetToken)
        .Method("VersionCheck", &LoadingScreen::VersionCheck);
    Class<ProcessDeepLinkMngr, Behaviour>("ProcessDeepLinkMngr")
        .Method("OnDeepLinkActivated", &ProcessDeepLinkMngr::OnDeepLinkActivated);
    Class<AppController, Behaviour>("AppController").Field("versionText", &AppController::versionText);
    Class<SchoolSelectionScreen, UIView>("SchoolSelectionScreen")
        .Field("schoolName", &SchoolSelectionScreen::schoolName)
        .Field("userName", &SchoolSelectionScreen::userName)
        .Field("schoolNamePlaceHolder", &SchoolSelectionScreen::schoolNamePlaceHolder)
        .Field("userNamePlaceHolder", &SchoolSelectionScreen::userNamePlaceHolder)
        .Field("validateButton", &SchoolSelectionScreen::validateButton)
        .Field("validationFailedMessage", &SchoolSelectionScreen::validationFailedMessage)
        .Field("validatingRequestPage", &SchoolSelectionScreen::validatingRequestPage)
        .Field("internetErrorMessage", &SchoolSelectionScreen::internetErrorMessage)
        .Field("validationFailedText", &SchoolSelectionScreen::validationFailedText)
        .Method("EnableCaretSign", &SchoolSelectionScreen::EnableCaretSign)
        .Method("DisableCaretSign", &SchoolSelectionScreen::DisableCaretSign)
        .Method("ChangeCaretPosition", &SchoolSelectionScreen::ChangeCaretPosition)
        .Method("ChangeFocusToSchoolName", &SchoolSelectionScreen::ChangeFocusToSchoolName)
        .Method("ChangeFocusToUserName", &SchoolSelectionScreen::ChangeFocusToUserName)
        .Method("ClearUserName", &SchoolSelectionScreen::ClearUserName)
        .Method("ClearSchoolName", &SchoolSelectionScreen::ClearSchoolName)
        .Method("ClearErrorMessage", &SchoolSelectionScreen::ClearErrorMessage);
    Class<MainScreen, UIView>("MainScreen")
        .Field("subjectTile", &MainScreen::subjectTile)
        .Field("contentHolder", &MainScreen::contentHolder)
        .Field("boardText", &MainScreen::boardText)
        .Field("noSubjectFoundErrorMsg", &MainScreen::noSubjectFoundErrorMsg)
        .Field("refreshButton", &MainScreen::refreshButton)
        .Field("downloadingVideoPanel", &MainScreen::downloadingVideoPanel)
        .Field("downloadingVideoSlider", &MainScreen::downloadingVideoSlider)
        .Field("VideoURLs", &MainScreen::VideoURLs)
        .Field("loadingText", &MainScreen::loadingText)
        .Method("DestroyAllSubjectTile", &MainScreen::DestroyAllSubjectTile)
        .Method("ArrangeTileFromJSON", &MainScreen::ArrangeTileFromJSON)
        .Method("RefreshAPICall", &MainScreen::RefreshAPICall)
        .Method("IsFileAvailableLocally", &MainScreen::IsFileAvailableLocally)
        .Method("Download", &MainScreen::Download)
        .Method("DownloadVideo", &MainScreen::DownloadVideo);
    Class<PhysicsScreen, UIView>("PhysicsScreen");
    Class<SubjectTileAssets, Behaviour>("SubjectTileAssets")
        .Field("subjectDescription", &SubjectTileAssets::subjectDescription)
        .Field("subjectName", &SubjectTileAssets::subjectName)
        .Field("subjectTopic", &SubjectTileAssets::subjectTopic)
        .Field("namesubject", &SubjectTileAssets::namesubject)
        .Field("videourl", &SubjectTileAssets::videourl)
        .Field("assesmenturl", &SubjectTileAssets::assesmenturl)
        .Field("tex", &SubjectTileAssets::tex);
}
