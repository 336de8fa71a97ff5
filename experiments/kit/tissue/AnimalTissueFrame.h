/*
 * Gives the shared tissue behaviours one set of concrete classes per Lab and binds their members
 * to the names the scenes use. The nested classes add little beyond a name and, for slides and
 * types, a kind chosen in the constructor; the behaviour comes from bases such as TissueSlide,
 * TissueTypeSelector and ImageZoom. Register reads the Lab's settings once and makes the bindings,
 * some for every Lab and some only when a setting asks for them. The strings are lookup keys, so
 * their exact spelling matters more than their consistency.
 */
#pragma once
// The animal half of the tissue explorers under the names their scenes use
// ("Tissues_Animals.Epithelial3"), for a module whose `Lab` gives its name and a profile holding
// a `TissueProfile`: a module declares
//
//   using Animal = kit::AnimalTissueFrame<Lab>;
//
// and calls `Animal::Register()` from its registration. The slide and type classes differ only in
// the kind each names; the two copies' differences (labels over the zoomed image, the group tests,
// the field of view of a type, the back button's list and extras) are the profile's.
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tissue/ImageZoom.h"
#include "experiments/kit/tissue/MicroscopeView.h"
#include "experiments/kit/tissue/TissueGroups.h"
#include "experiments/kit/tissue/TissueSlide.h"

namespace kit {

// Each Lab gets its own distinct C++ types, so two modules can both have a Nervous class without
// sharing a type.
template <class Lab>
struct AnimalTissueFrame {
// #Name turns the class identifier into the string handed to Thin, so renaming a class here also
// changes that name. The this-> is required because the base depends on Lab and a plain UseKind
// would not be looked up there.
#define QUILLET_TISSUE_SLIDE(Name, Kind)                                    \
    class Name : public Thin<Lab, Name, TissueSlide, #Name> {               \
      public:                                                               \
        Name() { this->UseKind(slides::Kind); }                             \
    };
    // The number in a class name runs one behind its kind: Epithelial is kSample1, Epithelial1 is
    // kSample2 and so on up to Epithelial4 as kSample5.
    QUILLET_TISSUE_SLIDE(Epithelial, kSample1)
    QUILLET_TISSUE_SLIDE(Epithelial1, kSample2)
    QUILLET_TISSUE_SLIDE(Epithelial2, kSample3)
    QUILLET_TISSUE_SLIDE(Epithelial3, kSample4)
    QUILLET_TISSUE_SLIDE(Epithelial4, kSample5)
    QUILLET_TISSUE_SLIDE(Complex_epithelial1, kComplex1)
    QUILLET_TISSUE_SLIDE(Complex2_epithelial, kComplex2)
#undef QUILLET_TISSUE_SLIDE

#define QUILLET_TISSUE_TYPE(Name, Kind)                                     \
    class Name : public Thin<Lab, Name, TissueTypeSelector, #Name> {        \
      public:                                                               \
        Name() { this->UseKind(tissue_types::Kind); }                       \
    };
    QUILLET_TISSUE_TYPE(Proper_connective1, kAerolar)
    QUILLET_TISSUE_TYPE(Proper_Connective2, kFibrous)
    QUILLET_TISSUE_TYPE(Proper_Collider3, kAdipose)
    QUILLET_TISSUE_TYPE(Connective_skeletal_working, kSkeletal)
    QUILLET_TISSUE_TYPE(Muscles1, kCardiac)
    QUILLET_TISSUE_TYPE(Muscles2, kSkeletalMuscles)
    QUILLET_TISSUE_TYPE(Muscles3, kSmooth)
#undef QUILLET_TISSUE_TYPE

    class After_EYE_Pressed : public Thin<Lab, After_EYE_Pressed, MicroscopeView, "After_EYE_Pressed"> {};
    class ImageZoomControl : public Thin<Lab, ImageZoomControl, ImageZoom, "ImageZoomControl"> {};
    // The animal explorer's second sample keeps the zoom without labels.
    class Sample_2 : public Thin<Lab, Sample_2, ImageZoom, "Sample_2"> {
      public:
        // Runs after the base constructors, so it overrides whatever value they left in settings,
        // for this object only.
        Sample_2() { this->settings.zoomLabels = false; }
    };
    class TopicNameDisplay : public Thin<Lab, TopicNameDisplay, TopicCaption, "TopicNameDisplay"> {};
    class Back_Button_Functioning
        : public Thin<Lab, Back_Button_Functioning, TissueBackButton, "Back_Button_Functioning"> {};
    class Nervous : public Thin<Lab, Nervous, NervousSelector, "Nervous"> {};
    class Complex_epithilial_Working
        : public Thin<Lab, Complex_epithilial_Working, ComplexEpithelialScreens, "Complex_epithilial_Working"> {};

    static void Register() {
        // A local copy: the settings decide which members are bound at the time of this call, and
        // a later change to them binds nothing new.
        const TissueProfile s = Lab::Settings();
        // The slides: the simple ones keep a rest pose; two name their instruction hook.
        ClassOf<Lab, Epithelial>()
            .Field("eyeButton1", &Epithelial::eyeButton)
            .Field("initPosition", &Epithelial::initPosition)
            .Field("initRotation", &Epithelial::initRotation)
            .Field("animalTissueInstructionControl", &Epithelial::instructionHook)
            .Field("samples", &Epithelial::samples)
            .Field("EyeButtons", &Epithelial::EyeButtons)
            .Field("transitionalTissue", &Epithelial::transitionalTissue);
        // The hook's key is spelled differently from the one on Epithelial, though both bind
        // instructionHook. Making the two alike would break the match with data written under this
        // key.
        ClassOf<Lab, Epithelial3>()
            .Field("eyeButton1", &Epithelial3::eyeButton)
            .Field("initPosition", &Epithelial3::initPosition)
            .Field("initRotation", &Epithelial3::initRotation)
            .Field("animalTisseInstructionControl", &Epithelial3::instructionHook);
        // These three slides bind the eye button and rest pose but no instruction hook.
        SimpleSlide<Epithelial1>();
        SimpleSlide<Epithelial2>();
        SimpleSlide<Epithelial4>();
        // The complex slides use the key "eyeButton", without the 1 of the simple slides, and bind
        // no rest pose.
        ClassOf<Lab, Complex_epithelial1>().Field("eyeButton", &Complex_epithelial1::eyeButton);
        ClassOf<Lab, Complex2_epithelial>().Field("eyeButton", &Complex2_epithelial::eyeButton);

        // These classes have no members bound here, so registering the types is enough.
        RegisterThin<Lab, After_EYE_Pressed, TopicNameDisplay, Nervous, Complex_epithilial_Working>();
        auto zoom = ClassOf<Lab, ImageZoomControl>();
        // ImageZoomControl is registered either way; without zoomLabels it lacks its label members
        // and Sample_2 is not registered at all.
        if (s.zoomLabels) {
            zoom.Field("labels", &ImageZoomControl::labels).Method("ToogleLabels", &ImageZoomControl::ToogleLabels);
            RegisterThin<Lab, Sample_2>();
        }

        // The key comes from the settings because the scenes differ in it, for example
        // "ChildAnimalTissue" and "ChildAnimalTissues"; the member behind it is the same.
        auto back = ClassOf<Lab, Back_Button_Functioning>().Field(s.childButtonsField,
                                                                  &Back_Button_Functioning::ChildAnimalTissue);
        // The chain below is a single statement, so this condition covers all seven bindings,
        // fields and methods alike.
        if (s.plantBackExtras)
            back.Field("MouseMovement", &Back_Button_Functioning::MouseMovement)
                .Field("nervous_UI", &Back_Button_Functioning::nervous_UI)
                .Field("modelsConnective_Images", &Back_Button_Functioning::modelsConnective_Images)
                .Field("Muscles3dModels", &Back_Button_Functioning::Muscles3dModels)
                .Method("OnPresses_Exit_NervousImage", &Back_Button_Functioning::OnPresses_Exit_NervousImage)
                .Method("OnpressedScroller_before", &Back_Button_Functioning::OnpressedScroller_before)
                .Method("OnpressedScroller_after", &Back_Button_Functioning::OnpressedScroller_after);

        // The types: each names its 3D object and its content; four carry the instruction hook.
        TypeSelector<Proper_connective1>("Skeletal_3d", "Images_Panel", false, s);
        // With true as the third argument, this type binds "Skeletal_3d" to typeObject,
        // "Images_Panel" to content, and also the instruction hook and SetElements.
        TypeSelector<Proper_Connective2>("Skeletal_3d", "Images_Panel", true, s);
        TypeSelector<Proper_Collider3>("Skeletal_3d", "Images_Panel", false, s);
        TypeSelector<Connective_skeletal_working>("Skeletal_tissue_3d", "Images_Panel", true, s);
        // The muscle types keep their content under "Model_" instead of "Images_Panel"; it still
        // lands in the same content member.
        TypeSelector<Muscles1>("Skeletal_Model", "Model_", true, s);
        TypeSelector<Muscles2>("Skeletal_Model", "Model_", true, s);
        // The object key starts with a small s here, unlike the other two muscle types, and has to
        // stay that way to match.
        TypeSelector<Muscles3>("skeletal_Model", "Model_", false, s);
    }

  private:
    template <class T>
    static void SimpleSlide() {
        // T is a separate class for each slide, so each call makes its own registration with the
        // same three keys.
        ClassOf<Lab, T>()
            .Field("eyeButton1", &T::eyeButton)
            .Field("initPosition", &T::initPosition)
            .Field("initRotation", &T::initRotation);
    }
    template <class T>
    static void TypeSelector(const char* objectField, const char* contentField, bool hook,
                             const TissueProfile& s) {
        auto c = ClassOf<Lab, T>().Field(objectField, &T::typeObject).Field(contentField, &T::content);
        if (hook)
            c.Field("animalTissueInstructionControl", &T::animalTissueInstructionControl)
                .Method("SetElements", &T::SetElements);
        // A field of view of 60 binds the camera; 0 leaves MainCamera without a binding.
        if (s.selectorFieldOfView > 0) c.Field("MainCamera", &T::MainCamera);
    }
};

}  // namespace kit
