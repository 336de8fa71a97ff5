/*
 * Holds the state of the Boyle's law activity: Δh, pressure, volume and the readings taken. A
 * change of Δh, stepped or typed, moves the limb and passes through AfterLevelChange, which
 * computes the new gas state and sends both column heights to the apparatus. Readings are copied
 * from that state into the table rows and the lists the graphs plot. The doonce flags let a tour
 * step advance the card once, and the instruction variants set or bypass them so that a
 * demonstration does not advance it.
 */
#include "experiments/kit/gaslaw/BoylesLawPanel.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"
#include "experiments/kit/gaslaw/BoylesLawArrows.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/GraphKindButtons.h"
#include "experiments/kit/graphs/PointGraph.h"

namespace kit::gaslaw {

using engine::ShortestFloat;

// A value within a millionth of a whole number prints without decimals, others with one: 3 gives
// "3" and 2.5 gives "2.5".
std::string DeltahText(double cm) {
    char buf[32];
    if (std::fabs(cm - std::round(cm)) < 1e-6)
        std::snprintf(buf, sizeof buf, "%.0f", cm);
    else
        std::snprintf(buf, sizeof buf, "%.1f", cm);
    return buf;
}

namespace {

void Write(engine::Component* c, const std::string& t) {
    if (c) SetText(c, t);
}

void Play(engine::GameObject* go, const char* state) {
    if (!go) return;
    if (auto* a = go->GetComponent<engine::Animator>()) a->Play(state, -1, 0);
}

}  // namespace

void BoylesLawPanel::Start() {
    // deltah is kept in tenths of a centimetre, so a step of 10 is 1 cm and readers divide by 10.
    inrement_decrementvalue = 10;
    tableEntries.clear();
    deltah = 0;
    Write(deltahtextvalue.get(), "0");
    initial_VolumeOfAirColumn = 20;
    initalPressure = 76;
    float s = WidthofCylinderSlider ? WidthofCylinderSlider->value() : width;
    initial_VolumeOfAirColumn = HightofAirTrap * (s * (s * pi));
    engine::Log::Info(ShortestFloat(initial_VolumeOfAirColumn) + " " + ShortestFloat(initalPressure));
    // Called after the starting pressure and Δh are set, because it runs Compute, which scales the
    // volume from them.
    WidthofcylinderMove(WidthofCylinderSlider.get());
    if (FirstClick && !doonceFirstClick) {
        doonceFirstClick = true;
        FirstClick->onClick.Invoke();
    }
    // In the tour the cards free the controls, the beaker included, one at a time.
    if (TourOn(bus, ProfileOf(bus))) {
        // Appended before the loop so that the beaker is locked with the rest, and at the end so
        // that the positions the card gate uses do not shift.
        if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus); bench && bench->Beaker)
            alldefaultl.emplace_back(bench->Beaker.get());
        for (auto& c : alldefaultl) Lock(c.get(), false);
    }
}

void BoylesLawPanel::Update() {
    if (WidthofCylinderSlider) WidthofCylinderSlider->interactable = beakerClicked;
    // Four rows are enough for a graph. The tour advances on the first frame that sees them, and
    // the flag keeps later frames from advancing it again.
    if (tableEntries.size() >= 4) {
        Usable(plotgraph_button.get(), true);
        if (TourOn(bus, ProfileOf(bus)) && !doonce_instruction) {
            doonce_instruction = true;
            NextCard();
        }
    }
    if (count != 0) Write(takeradingcount.get(), "Take reading : " + std::to_string(count));
    Write(placeholder.get(), "\u0394h = " + ShortestFloat(deltah / 10));
}

void BoylesLawPanel::WidthofcylinderMove(engine::Slider* s) {
    float v = s ? s->value() : width;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    // Going through one-decimal text rounds the width, so a slider at 0.52 counts as 0.5 and the
    // volume is worked out from that.
    width = std::stof(buf);
    initial_VolumeOfAirColumn = HightofAirTrap * (width * (width * pi));
    Compute();
    openColumnBase = Volume;
    // Both figures match what AfterLevelChange produces: a volume of 20 gives 39.5 here and a norm
    // of 0.8 for the closed column.
    rightside_liq_norm = Volume + 100 * BoylesLawApparatus::kOpenLimbRest;
    norm = (100 - Volume) / 100;
    // The first call comes from Start, ahead of its tour locking, so in the tour the lock is
    // applied after the beaker is made clickable here.
    if (!doonce) {
        doonce = true;
        if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus); bench && bench->Beaker) {
            ColliderOn(bench->Beaker.get(), true);
            if (auto* first = bench->Beaker->transform()->childCount() > 0
                                  ? bench->Beaker->transform()->GetChild(0)->gameObject()
                                  : nullptr)
                if (auto* o = first->GetComponent<engine::MeshOutline>()) o->set_enabled(true);
        }
    }
}

void BoylesLawPanel::snapSlider(engine::Slider* s) {
    // Snaps to the nearest half: 0.7 becomes 1.4, rounds to 1 and gives 0.5, while 0.8 gives 1.
    // The usual rounding mode sends ties to the even number, so 1.25 gives 1.
    if (s) s->set_value(std::nearbyint(2 * s->value()) / 2);
}

void BoylesLawPanel::tooglrradiusClick(int option) {
    toogleradiusvalue = option;
    if (TourOn(bus, ProfileOf(bus))) NextCard();
}

void BoylesLawPanel::Compute() {
    float p = deltah / 10 + One_ATM;
    // P1V1 = P2V2, with the factor 0.013 cancelling out. From 76 cm and 20 cm³, a new pressure of
    // 77 gives 1520 / 77, about 19.74 cm³.
    float v = (initalPressure * 0.013f * initial_VolumeOfAirColumn) / (p * 0.013f);
    initalPressure = p;
    Pressure = p;
    Pressure_atm = p * 0.013157895f;
    Volume = v;
    // Pressure and volume are stored together as the start of the next change. Updating one
    // without the other would break the constant product; calling again at the same Δh leaves the
    // volume as it is, apart from rounding.
    initial_VolumeOfAirColumn = v;
    ProductValue = p * v;
    engine::Log::Info(" Pressure : " + ShortestFloat(p) + " Volume : " + ShortestFloat(v) + " Product : " +
                      ShortestFloat(ProductValue) + " pressure_atm " + ShortestFloat(Pressure_atm));
    if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus); bench && bench->fillmercuryfinish)
        bench->rotateneedle(bench->NeedleDegrees(*this));
}

void BoylesLawPanel::CalculateVolume() {
    Volume = (initalPressure * 0.013f * initial_VolumeOfAirColumn) / (Pressure * 0.013f);
    initial_VolumeOfAirColumn = Volume;
    initalPressure = deltah / 10 + One_ATM;
    ProductValue = Pressure * Volume;
}

void BoylesLawPanel::mercuryfillUp() {
    // Must be set before the pour starts, since the apparatus reads norm from here when the pour
    // ends.
    norm = (100 - initial_VolumeOfAirColumn) / 100;
    if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus)) bench->Bothgalsstube_fillUp();
}

void BoylesLawPanel::AfterLevelChange() {
    // Comes first because both column heights derive from the new Volume. At 20 the closed column
    // gets 0.8; norm is then lowered by the rest height to 0.605 for the open one, and
    // rightside_liq_norm becomes 39.5.
    Compute();
    norm = (100 - Volume) / 100;
    BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus);
    if (bench) bench->Setleftliquidhight(norm);
    // The open column stands Δh above (or below) the closed one: the limb carries it up and down
    // by Δh, and its column stands short by the limb's rest height, so the two levels meet at Δh 0
    // (the open level stood 4 cm up there) and going up and down again brings it back.
    norm -= BoylesLawApparatus::kOpenLimbRest;
    rightside_liq_norm = 100 - 100 * norm;
    if (bench) bench->Setrightliquidhight(norm);
}

bool BoylesLawPanel::Step(int sign) {
    // Update copies this flag to the width slider, so a step locks the width, even one refused at
    // the limit.
    beakerClicked = false;
    float next = deltah + sign * inrement_decrementvalue;
    // Δh stays within the limit, also after a typed half centimetre.
    if (std::fabs(next) > deltahLimit * 10 + 1e-3f) return false;
    deltah = next;
    // The limb moves 0.05 for a centimetre, the same scale SubmitTyped uses for its absolute
    // position, so stepping and typing can be mixed.
    if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus)) bench->MoveOpenLimb(sign * 0.05f);
    Write(deltahtextvalue.get(), ShortestFloat(deltah / 10));
    AfterLevelChange();
    return true;
}

// Returns true if a new Δh was applied. An empty box, a non-number, a fraction or a value beyond
// the limit leaves Δh alone; warn controls just the popup for the empty box.
bool BoylesLawPanel::SubmitTyped(bool warn) {
    std::string t = userDeltah ? userDeltah->text() : std::string();
    if (t.empty()) {
        if (warn && popup) popup->Play("Aniamtionpopup", -1, 0);
        return false;
    }
    std::optional<float> typed = engine::ParseFloat(t);
    // Δh is set in whole centimetres, as the arrows step it: the limb, the gauge and the table then
    // show what was typed (a typed 2.5 left the limb at 2 and the gauge at 79).
    if (!typed || *typed > deltahLimit || *typed < -deltahLimit ||
        std::fabs(*typed - std::round(*typed)) > 1e-4f) {
        // Refused: the box is emptied, so that it shows the Δh still set (its placeholder), not the
        // refused number as if it had been taken.
        if (userDeltah) userDeltah->set_text("");
        return false;
    }
    // Removes the small remainder the tolerance lets through, so deltah is an exact multiple of
    // 10. Typing -3 gives -30 and puts the limb at 0.195 - 0.15 = 0.045.
    float a = std::round(*typed);
    deltah = 10 * a;
    if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus)) bench->SetOpenLimb(BoylesLawApparatus::kOpenLimbRest + 0.05f * a);
    // The read-out shows the Δh set, typed as well as stepped.
    Write(deltahtextvalue.get(), ShortestFloat(deltah / 10));
    AfterLevelChange();
    return true;
}

void BoylesLawPanel::user_deltaSubmit() {
    if (!SubmitTyped(true)) return;
    if (TourOn(bus, ProfileOf(bus))) {
        // In the tour the first accepted entry advances the card and later ones just change Δh.
        // Outside it, each accepted entry is passed to Reached.
        if (!doonceusersubmit) {
            doonceusersubmit = true;
            NextCard();
        }
    } else {
        Reached(bus, names::kBoyleTyped, ProfileOf(bus));
    }
}

void BoylesLawPanel::user_deltaSubmitInstruction() {
    // Marks the step as done, so that a later entry by the student does not advance the card a
    // second time.
    if (SubmitTyped(false)) doonceusersubmit = true;
}

bool BoylesLawPanel::StoreReading() {
    BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus);
    // Needs the mercury poured, and refuses a second reading at the Δh just stored. The comparison
    // covers the last reading alone, so 1, 2, 1 cm makes three rows.
    if (!bench || !bench->mercuryfilluped || deltah == pre_deltah) return false;
    ++count;
    // The column order is fixed: number, atmospheric pressure, Δh in cm, pressure, volume, their
    // product, 1/volume. P_onebyV_graph reads positions 3 and 6.
    tableEntries.push_back({static_cast<double>(count), static_cast<double>(One_ATM), deltah / 10.0,
                            static_cast<double>(Pressure), static_cast<double>(Volume),
                            static_cast<double>(Pressure * Volume), static_cast<double>(1.f / Volume)});
    // Filled in step with each other, as they are plotted against each other point by point.
    Volume_List.push_back(Volume);
    PressureFilter_List.push_back(Pressure);
    // The table is rebuilt from the rows each time it is shown.
    if (Table && Table->activeSelf()) Table->SetActive(false);
    Show(Table.get(), true);
    pre_deltah = deltah;
    return true;
}

void BoylesLawPanel::Takereading() {
    // The result is ignored, so once the mercury is in, a press moves the guidance on even when
    // the reading repeats the last Δh.
    StoreReading();
    BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus);
    if (bench && bench->mercuryfilluped) {
        if (TourOn(bus, ProfileOf(bus))) {
            if (!doonceTakereading) {
                doonceTakereading = true;
                NextCard();
            }
        } else {
            if (!doonceTakereadingHighlet) {
                doonceTakereadingHighlet = true;
                Reached(bus, names::kBoyleFirstReading, ProfileOf(bus));
            }
            Reached(bus, names::kBoyleReading, ProfileOf(bus));
        }
    }
    if (Graph && Graph->activeSelf()) Play(TakereadingPopup.get(), "Aniamtionpopup");
}

void BoylesLawPanel::TakereadingInstruction() {
    // While the graph is open nothing is stored and the flag stays unset.
    if (Graph && Graph->activeSelf()) return;
    StoreReading();
    doonceTakereading = true;
}

void BoylesLawPanel::TakeDemonstrationReadings(int n) {
    for (int k = 0; k < n; ++k) {
        // The first reading is taken at the present Δh, so n readings need n - 1 steps. A step
        // refused at the limit ends the series and prevents a repeated row.
        if (k > 0 && !Step(+1)) break;
        StoreReading();
    }
}

void BoylesLawPanel::ShowTable() {
    if (Table) Table->SetActive(!Table->activeSelf());
}

void BoylesLawPanel::plotgraph() {
    if (Graph && Graph->activeSelf()) {
        if (window_graph) window_graph->graphClear();
        if (auto* kinds = GraphKindButtons::Of(bus)) kinds->SetDefault();
        Show(Graph.get(), false);
        Show(GraphBacki.get(), false);
        Write(plotLabel.get(), "Show graph");
    } else {
        Show(Graph.get(), true);
        Show(GraphBacki.get(), true);
        // Cleared before the pv_button handlers run, so that they start from an empty graph.
        if (window_graph) window_graph->graphClear();
        if (pv_button) pv_button->onClick.Invoke();
        Write(plotLabel.get(), "Hide graph");
    }
    if (TourOn(bus, ProfileOf(bus))) {
        if (!dooncePlotgraph) {
            dooncePlotgraph = true;
            NextCard();
        }
    } else {
        Reached(bus, names::kBoyleGraph, ProfileOf(bus));
    }
}

void BoylesLawPanel::plotgraphinstruction() {
    // Leaves the graph alone while the table is open. Unlike plotgraph it neither clears nor
    // redraws the points, and it does not advance the guidance.
    if (Table && Table->activeSelf()) return;
    // Read once before the switch, so that the graph and its backing follow the same state.
    bool on = Graph && Graph->activeSelf();
    Show(Graph.get(), !on);
    Show(GraphBacki.get(), !on);
}

void BoylesLawPanel::PN_graph() {
    Write(x.get(), "P(cm of Hg)");
    Write(y.get(), "V(cm\u00b3)");
    if (tableEntries.empty()) return;
    if (text.size() >= 4) {
        Write(text[0].get(), "  " + std::to_string(tableEntries.size()));
        Write(text[1].get(), "  " + std::to_string(Pressure_List.size()));
        Write(text[2].get(), "  " + std::to_string(Volume_List.size()));
        Write(text[3].get(), "  " + std::to_string(inverse_Volume.size()));
    }
    StartCoroutine(DrawWhenReady(false));
}

void BoylesLawPanel::P_onebyV_graph() {
    Write(x.get(), "P(cm of Hg)");
    Write(y.get(), text_y);
    if (tableEntries.empty()) return;
    // StoreReading does not fill these two lists, so they are rebuilt from the rows. Without the
    // clearing, opening this graph again would add the same points twice.
    inverse_Volume.clear();
    Pressure_List.clear();
    if (!window_graph) return;
    for (auto& row : tableEntries) {
        // A row shorter than seven values has no position 6 to read. Skipping it drops both
        // coordinates, which keeps the lists the same length.
        if (row.size() < 7) continue;
        inverse_Volume.push_back(static_cast<float>(row[6]));
        Pressure_List.push_back(static_cast<float>(row[3]));
    }
    StartCoroutine(DrawWhenReady(true));
}

engine::Routine BoylesLawPanel::DrawWhenReady(bool inverse) {
    // Both branches wait for data instead of plotting an empty list, and test window_graph after
    // the waits because it may have gone meanwhile.
    if (inverse) {
        while (inverse_Volume.empty()) co_await engine::NextFrame{};
        if (window_graph)
            window_graph->Plot(PointGraph::Variant::PaddedInverse, inverse_Volume, Pressure_List);
    } else {
        while (PressureFilter_List.empty()) co_await engine::NextFrame{};
        co_await engine::WaitForSeconds(1);
        if (window_graph)
            window_graph->Plot(PointGraph::Variant::Padded, Volume_List, PressureFilter_List, true);
    }
}

}  // namespace kit::gaslaw
