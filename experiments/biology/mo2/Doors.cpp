// The doors of the organism pages: what a click on each named object opens, and the listeners it
// leaves on the back and tag buttons to undo it. One row per page and door; the tour's parts of a
// row act only while the guided tour runs (a step's report comes before its panel is taken down,
// so the tour sees the step it ends as the current one).
#include <algorithm>

#include "experiments/biology/mo2/Clickables.h"

namespace MO2 {

namespace {

using O = DoorOp;
using W = DoorWhere;

// Fields not passed keep DoorStep's defaults: tour false, empty names, chain on FullBack. `where`
// decides when the step acts: Now(O::PageSeq, 1) sets the step counter on the click itself, while
// Full(O::PageSeq, 0) leaves a listener that sets it when full back is pressed.
DoorStep At(W where, O op, int number = 0, bool flag = false) {
    DoorStep s;
    s.op = op;
    s.where = where;
    s.number = number;
    s.flag = flag;
    return s;
}
DoorStep Now(O op, int number = 0, bool flag = false) { return At(W::Now, op, number, flag); }
DoorStep Full(O op, int number = 0, bool flag = false) { return At(W::FullBack, op, number, flag); }
DoorStep One(O op, int number = 0) { return At(W::OneBack, op, number); }
// `canMove` lands in the step's flag, so CamReset(true) lets the view be moved by drag and
// CamReset(false) stops it. The rows that spell out Now(O::CamReset, 0, true) or Full(O::CamReset,
// 0, true) build the same kind of step.
DoorStep CamReset(bool canMove, W where = W::Now) { return At(where, O::CamReset, 0, canMove); }
// Marks the step as the tour's, so a plain click skips it. The button and the tour flag are
// separate conditions and one step may carry both: it then waits for its button and also needs its
// flag.
DoorStep Tour(O op, const std::string& name, W where = W::Now, const std::string& ifFlag = "") {
    DoorStep s = At(where, op);
    s.tour = true;
    s.name = name;
    s.ifTourFlag = ifFlag;
    return s;
}
DoorStep Report(const std::string& h, W where = W::Now, const std::string& ifFlag = "") {
    return Tour(O::Report, h, where, ifFlag);
}
DoorStep Hint(const std::string& p, W where = W::Now, const std::string& ifFlag = "") {
    return Tour(O::HideHint, p, where, ifFlag);
}
// `where` stays Now and `chain` holds the button, because the link is made on the click although
// it concerns a later press. Chain("nextPUTTag", W::Tag) makes that "next" button press the tag
// button from then on.
DoorStep Chain(const std::string& next, W button, const std::string& ifFlag = "") {
    DoorStep s = Tour(O::Chain, next, W::Now, ifFlag);
    s.chain = button;
    return s;
}
// A step that acts whether or not the tour runs.
DoorStep Always(DoorStep s) {
    // Takes a finished tour step by value and clears only the tour mark; its button, name, chain
    // and tour flag stay as they were built.
    s.tour = false;
    return s;
}

// The full-back steps of a tour step that ends by full back: its report, then its panel down.
std::vector<DoorStep> FullBackEnd(const std::string& handler, const std::string& panel, const std::string& ifFlag = "") {
    // Both steps get the same flag, so a panel bound to a tour flag comes down under the same
    // condition as the report that ends its step.
    return {Report(handler, W::FullBack, ifFlag), Hint(panel, W::FullBack, ifFlag)};
}

// The parts are copied in argument order, and that order becomes the order of the row's steps. It
// matters where one step depends on an earlier one, such as a report that has to precede the
// removal of its panel.
std::vector<DoorStep> Join(std::initializer_list<std::vector<DoorStep>> parts) {
    std::vector<DoorStep> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each row is keyed by its page code and object name, and the lookup stops at the first match. A
// second row with the same pair would therefore never be found, so new steps for a door belong in
// its existing row.
std::vector<DoorRow> Build() {
    std::vector<DoorRow> rows;
    // The ponds of the protozoa pages: the pond's close-up, whose full back starts the page again.
    auto pond = [&](const std::string& page, bool quick, const std::string& code, const std::string& micro2) {
        // PageSeq 1 moves the page on to its second step, counted from 0, so the page next expects
        // the object named there. PageReset on full back takes it to the start again.
        std::vector<DoorStep> s{Now(quick ? O::QuickSplash : O::Splash), CamReset(false), Now(O::ShowMag),
                                Now(O::PageSeq, 1), Full(O::PageReset), Full(O::CamReset, 0, false), Full(O::ShowMag)};
        // Index 4 is the place just after PageSeq, the fourth step. The quick pond thus begins
        // with QuickSplash and runs the ordinary Splash once the camera, lens and step counter are
        // set, ahead of its full-back listeners.
        if (quick) s.insert(s.begin() + 4, Now(O::Splash));
        // The handler and "next" names are built from `code`, while the panel's name is passed
        // whole. For "PCE" they are "OnPCEFullBackEnd", "OnPCEPondEnd" and "nextPCEMicro2", with
        // the panel "pCEMicro2I". A name has to match the tour's spelling exactly, including the
        // case of its first letter.
        auto tour = Join({FullBackEnd("On" + code + "FullBackEnd", micro2),
                          {Report("On" + code + "PondEnd"), Chain("next" + code + "Micro2", W::FullBack)}});
        s.insert(s.end(), tour.begin(), tour.end());
        rows.push_back({page, "FirstPC", false, s});
    };
    pond("pCE", true, "PCE", "pCEMicro2I");
    pond("pCP", false, "PCP", "pCPMicro2I");
    pond("pCA", false, "PCA", "pCAMicro2I");
    // The cell under the lens: its single view with tags and one back; full back to the page.
    for (auto [page, code] : {std::pair{"pCE", "PCE"}, {"pCP", "PCP"}, {"pCA", "PCA"}}) {
        // ClearFull stands before the Full steps in this row, so it drops what the pond's click
        // left on the full-back button and keeps what the row adds; moved to the end, it would
        // wipe the row's own listeners. The counter goes to 0 for the close-up, and one back sets
        // it to 1, the step in which the cell can be clicked again.
        std::string c = code;
        rows.push_back({page, "SecondPC", false,
                        Join({{CamReset(true), Now(O::PageSeq, 0), Now(O::OrbitAtPost), Now(O::ClearFull),
                               Now(O::ShowTagCtl), Full(O::OwnOutlineOn), Full(O::FirstDeactivateOn),
                               Full(O::FirstActivateOff), Full(O::TopicUnMagnify), Full(O::PageSeq, 0),
                               Full(O::PageReset), Now(O::OneBack, 1), Now(O::ShowFullBack),
                               Tour(O::FullBackLive, "")},
                              FullBackEnd("On" + c + "FullBackEnd", std::string(page) + "Micro2I"),
                              {Report("On" + c + "M1End")}})});
    }
    // The harmful protozoa's scenes: the close-up, full back to the page.
    for (auto [page, code, scene] : {std::tuple{"pHE", "PHE", "PHESceneEnd"}, {"pHP", "PHP", "PHPSceneEnd"},
                                     {"pHT", "PHT", ""}}) {
        // `p` keeps the page code for panel names and `c` the capitalised one for handlers. For
        // "pHE" full back reports "OnPHEFullBackEnd" and hides "pHEFullBackI".
        std::string c = code, p = page;
        std::vector<DoorStep> s{CamReset(false), Now(O::ShowMag), Now(O::PageSeq, 0), Now(O::Splash),
                                Full(O::PageReset), Full(O::HarmFullBack), Full(O::TopicUnMagnify)};
        // Only this page's full back also switches off the companion objects that its click turned
        // on.
        if (p == "pHP") s.push_back(Full(O::FirstActivateOff));
        // A row with an empty scene gets no tour steps and works the same in and out of the tour.
        // Otherwise the scene's name is appended to "On", so "PHESceneEnd" is reported as
        // "OnPHESceneEnd".
        if (*scene) {
            auto tour = Join({FullBackEnd("On" + c + "FullBackEnd", p + "FullBackI"),
                              {Chain("next" + c + "FullBack", W::FullBack), Report(std::string("On") + scene)}});
            s.insert(s.end(), tour.begin(), tour.end());
        }
        rows.push_back({page, "FirstPH", false, s});
    }
    // The useful protozoa: the soil, the whale's meal, the termite and the gut of its worker.
    rows.push_back({"pUS", "FirstPU", false,
                    Join({{CamReset(false), Now(O::ShowMag), Full(O::SelfReset), Now(O::Splash), Full(O::PageReset),
                           Report("OnPUSoilSceneEnd"), Hint("pUSoilSceneI")},
                          FullBackEnd("OnPUSFullBackEnd", "pUSFullBackI"),
                          {Chain("nextPUSFullBack", W::FullBack)}})});
    // The object is named "FirstFPU" here, not "FirstPU" as on the neighbouring pages; the lookup
    // compares whole names, so the spelling must stay as in the scene. The row has no tour steps.
    rows.push_back({"pUW", "FirstFPU", false, {Full(O::SelfReset), Now(O::OrbitOn)}});
    rows.push_back({"pUT", "FirstPU", false,
                    Join({{Full(O::SelfReset), Now(O::ViewInSphere), CamReset(true), Now(O::ShowMag), Now(O::OrbitOn)},
                          FullBackEnd("OnPUTFullBackEnd", "pUTFullBackI"),
                          {Report("OnPUTermiteSceneEnd"), Chain("nextPUTFullBack", W::FullBack)}})});
    // This close-up has three controls to teach, so tag, one back and full back each get a report
    // on their own button and a "next" button chained to it. HideTagCtl is on both back buttons,
    // so the tag control goes away whichever way the student leaves.
    rows.push_back({"pUT", "SecondPU", false,
                    Join({{Now(O::TermitePanelOn), Now(O::ViewInSphere), Full(O::SelfReset), Now(O::OneBack, 1),
                           CamReset(true), Now(O::ShowMag), Now(O::ShowTagCtl), One(O::HideTagCtl),
                           Full(O::HideTagCtl), Report("OnPUAntSceneEnd")},
                          FullBackEnd("OnPUTFullBackEnd", "pUTFullBackI"),
                          {Report("OnPUTagEnd", W::Tag), Report("OnPUTOneBackEnd", W::OneBack),
                           Chain("nextPUTFullBack", W::FullBack), Chain("nextPUTOneBack", W::OneBack),
                           Chain("nextPUTTag", W::Tag)}})});
    // The fungi: Aspergillus and Penicillium close-ups, the bread and its mould.
    rows.push_back({"fCA", "FirstFCA", true,
                    Join({{CamReset(false), Now(O::ShowMag), Full(O::CamReset, 0, true), Full(O::ShowMag),
                           Full(O::FirstActivateOff)},
                          FullBackEnd("OnFCAFullBackEnd", "fCAFullBackI"),
                          {Chain("nextFCAFullBack", W::FullBack), Report("OnFCASceneEnd")}})});
    // Apart from names and the order of the full-back steps this matches the Aspergillus row, but
    // rightOnly is false here, while that door opens only after a right click. Opening stops
    // moving by drag and full back allows it again.
    rows.push_back({"fCP", "FirstFCP", false,
                    Join({{CamReset(false), Now(O::ShowMag), Full(O::FirstActivateOff), Full(O::CamReset, 0, true),
                           Full(O::ShowMag)},
                          FullBackEnd("OnFCPFullBackEnd", "fCPFullBackI"),
                          {Chain("nextFCPFullBack", W::FullBack), Report("OnFCPSceneEnd")}})});
    // The bread is the first of two doors: it sets the counter to 1 and lights the next outline,
    // leading to the mould. In the tour it reports only its scene; the full-back report belongs to
    // the second door.
    rows.push_back({"fCB", "FirstFCB", false,
                    {Now(O::PageSeq, 1), Full(O::FirstActivateOff), Full(O::CamReset, 0, true), Now(O::NextOutlineOn),
                     CamReset(false), Now(O::ShowMag), Report("OnFCBSceneEnd")}});
    rows.push_back({"fCB", "SecondFCB", false,
                    Join({{Now(O::PageSeq, 0), Full(O::FirstActivateOff), CamReset(false), Now(O::ShowMag),
                           Now(O::OneBack, 1), Now(O::ShowFullBack), Now(O::ShowTagCtl), One(O::HideTagCtl),
                           Full(O::HideTagCtl), Report("OnFCBMouldSceneEnd")},
                          FullBackEnd("OnFCBFullBackEnd", "fCBFullBackI"),
                          {Tour(O::ShowHint, "fCBOneBackI", W::OneBack), Report("OnFCBOneBackEnd", W::OneBack),
                           Chain("nextFCBFullBack", W::FullBack), Chain("nextFCBOneBack", W::OneBack)}})});
    // The harmful fungi: the poisonous mushroom and the diseases of the leg and the hand.
    rows.push_back({"fHP", "FirstFHP", false,
                    Join({{Now(O::ShowTagCtl), Full(O::SelfReset), Now(O::FirstTagOff), Now(O::OrbitOn),
                           Now(O::ShowMag), Report("OnFHPSceneEnd"), Hint("fHPSceneI")},
                          FullBackEnd("OnFHPFullBackEnd", "fHPFullBackI"),
                          {Chain("nextFHPFullBack", W::FullBack)}})});
    {
        // ClearFull comes before SelfReset is added to full back, for the same reason as under the
        // lens: in the other order the new listener would be lost.
        std::vector<DoorStep> s{Now(O::Splash), CamReset(false), Now(O::ClearFull), Now(O::ShowMag),
                                Full(O::SelfReset), Now(O::ShowFullBack)};
        // One door serves both the leg and the hand, so the row carries the tour steps of both and
        // the tour's flag picks the set. With "legDone" set, the click reports "OnFHDLegSceneEnd"
        // and hides "fHDLegSceneI", and the hand's steps stay idle.
        for (auto [flag, part] : {std::pair{"legDone", "Leg"}, {"handDone", "Hand"}}) {
            std::string p = part;
            auto tour = Join({{Report("OnFHD" + p + "SceneEnd", W::Now, flag), Hint("fHD" + p + "SceneI", W::Now, flag)},
                              FullBackEnd("OnFHD" + p + "FullBackEnd", "fHD" + p + "FullBackI", flag),
                              {Chain("nextFHD" + p + "FullBack", W::FullBack, flag)}});
            s.insert(s.end(), tour.begin(), tour.end());
        }
        rows.push_back({"fHF", "FirstFHF", false, s});
    }
    // The useful fungi: the edible ones (three scenes), yeast, and the antibiotic's mould.
    {
        std::vector<DoorStep> s{CamReset(true), Now(O::ShowMag), Now(O::Splash), Now(O::OrbitAtPost),
                                Full(O::SelfReset), Full(O::PageReset)};
        for (auto [flag, letter, scene] : {std::tuple{"WhiteDone", "W", "White"}, {"MorrelsDone", "M", "Morrel"},
                                           {"TrufflesDone", "T", "Truffle"}}) {
            // The names mix two spellings: the letter goes into handlers and full-back panels, the
            // word into scene panels. For the morels the click reports "OnFUEMSceneEnd" and hides
            // "fUEMorrelSceneI", under the flag "MorrelsDone".
            std::string l = letter, sc = scene;
            auto tour = Join({{Report("OnFUE" + l + "SceneEnd", W::Now, flag), Hint("fUE" + sc + "SceneI", W::Now, flag)},
                              FullBackEnd("OnFUE" + l + "FullBackEnd", "fUE" + l + "FullBackI", flag),
                              {Chain("nextFUE" + l + "FullBack", W::FullBack, flag)}});
            s.insert(s.end(), tour.begin(), tour.end());
        }
        rows.push_back({"fUE", "FirstFUE", false, s});
    }
    // Full back enters this page anew (PageEnter), where the edible fungi's row resets it.
    rows.push_back({"fUS", "FirstFUS", false,
                    Join({{CamReset(false), Now(O::ShowMag), Now(O::Splash), Full(O::PageEnter), Full(O::SelfReset),
                           Report("OnFUSSceneEnd"), Hint("fUSSceneI")},
                          FullBackEnd("OnFUSFullBackEnd", "fUSFullBackI"),
                          {Chain("nextFUSFullBack", W::FullBack)}})});
    // The reports, panels and chain are wrapped in Always, so they act on every click of this
    // door, tour or not.
    rows.push_back({"fUA", "FirstFUA", false,
                    {Now(O::CamReset, 0, true), Now(O::OrbitAtPost), Now(O::ShowMag), Now(O::Splash),
                     Full(O::SelfReset), Always(Report("OnFUASceneEnd")), Always(Hint("fUASceneI")),
                     Always(Report("OnFUAFullBackEnd", W::FullBack)), Always(Hint("fUAFullBackI", W::FullBack)),
                     Always(Chain("nextFUAFullBack", W::FullBack))}});
    // The algae concept pages: Chlamydomonas in the sea or the wood, Spirogyra in the lake.
    rows.push_back({"aCC", "FirstACC", false,
                    {CamReset(false), Now(O::ShowMag), Now(O::PageSeq, 1), Now(O::Splash), Full(O::PageReset),
                     Report("OnACCSeaSceneEnd"), Report("OnACCWoodSceneEnd"), Tour(O::ClearNext, "nextFullBack"),
                     Report("OnACCFullBackEnd", W::FullBack), Chain("nextFullBack", W::FullBack)}});
    // The algae pages share the names "nextTag" and "nextOneBack" instead of having their own, so
    // links from an earlier door may still be on them. ClearNext goes before the Chain of the same
    // name; after it, it would remove the new link.
    rows.push_back({"aCC", "SecondACC", false,
                    {Now(O::MoveFlag, 0, true), Now(O::OrbitOn), Now(O::PageSeq, 0), Now(O::Splash),
                     Now(O::OrbitAtPost), Now(O::ShowTagCtl), Full(O::ConceptFullBack), Full(O::PageReset),
                     Now(O::OneBack, 1), Now(O::ShowMag), Full(O::HideMag), Report("OnACCMuiltiEnd"),
                     Chain("nextFullBack", W::FullBack), Tour(O::ClearNext, "nextTag"), Chain("nextTag", W::Tag),
                     Report("OnACCTagEnd", W::Tag), Tour(O::ClearNext, "nextOneBack"),
                     Report("OnACCOneBackEnd", W::OneBack), Chain("nextOneBack", W::OneBack)}});
    // ConceptFullBack hides the tag and one-back buttons, which this click does not show but the
    // Spirogyra close-up does. That second row has neither this step nor a PageReset, and it does
    // not clear the full-back button, so it relies on the listeners left here.
    rows.push_back({"aCS", "FirstACS", false,
                    {CamReset(false), Now(O::ShowMag), Now(O::RemoveOwnOutline), Now(O::PageSeq, 1), Now(O::Splash),
                     Full(O::ShowMag), Full(O::ConceptFullBack), Full(O::PageReset), Full(O::OrbitOn),
                     Full(O::MoveFlag, 0, true), Report("OnACSLakeEnd"), Tour(O::TourFlag, "spirogyraDone"),
                     Report("OnACSFullBackEnd", W::FullBack), Tour(O::ClearNext, "nextOneBack"),
                     Chain("nextFullBack", W::FullBack)}});
    // In the tour, one back from Spirogyra's one cell leaves its threads in view, out of the clicks:
    // taken off the close-up, they left an empty disc under the card that asks for full back.
    rows.push_back({"aCS", "SecondACS", false,
                    {CamReset(true), Now(O::PageSeq, 0), Now(O::Splash), Now(O::OrbitAtPost), Now(O::ShowTagCtl),
                     Now(O::OneBack, 1), Now(O::ShowMag), Report("OnACSMultiEnd"),
                     Report("OnACCOneBackEnd", W::OneBack), Report("OnACCTagEnd", W::Tag),
                     Report("OnACSFullBackEnd", W::FullBack), Tour(O::TargetColliderOff, "aCSMicroO", W::OneBack),
                     Tour(O::TargetColliderOff, "aCSLakeO", W::FullBack), Tour(O::ClearNext, "nextOneBack"),
                     Tour(O::ClearNext, "nextTag"), Chain("nextOneBack", W::OneBack), Chain("nextTag", W::Tag)}});
    return rows;
}

}  // namespace

const std::vector<DoorRow>& Doors() {
    // Built on the first call and never changed afterwards, so references and row pointers taken
    // from it stay valid while the program runs.
    static const std::vector<DoorRow> rows = Build();
    return rows;
}

// Both names must match exactly, case included. An object without a row is not a door and gives
// null, which the caller has to check before running steps.
const DoorRow* FindDoor(const std::string& page, const std::string& door) {
    for (const DoorRow& r : Doors())
        if (r.page == page && r.door == door) return &r;
    return nullptr;
}

}  // namespace MO2
