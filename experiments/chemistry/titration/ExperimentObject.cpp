#include "experiments/chemistry/titration/ExperimentObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace Titration {

using engine::GameObject;

GameObject* ExperimentObject::Below(const std::string& name) const {
    if (!childObject()) return nullptr;
    GameObject* found = kit::BelowIfAny(childObject(), name);
    if (!found) kit::ReportMissing("'" + name + "' below the apparatus", this);
    return found;
}

namespace {

// How a stop stands to the end point, the indicator's look counted: near it is the end point only
// once the flask shows the change.
enum class Outcome { Before, Short, Past, AtEndPoint };

Outcome OutcomeOf(const Pair& p, const Flask& f, float baseMl, Indicator indicator) {
    switch (Judge(baseMl, EquivalenceMl(p, f.acidMl))) {
        case Stop::Before:
            return Outcome::Before;
        case Stop::Past:
            return Outcome::Past;
        case Stop::AtEndPoint:
            break;
    }
    return HasChanged(indicator, PH(p, f.acidMl, baseMl)) ? Outcome::AtEndPoint : Outcome::Short;
}

}  // namespace

std::string ExperimentObject::Conclusion(const Pair& p, const Flask& f, float baseMl, const std::string& acid,
                                         const std::string& base, Indicator indicator) {
    const std::string end = Reading(EquivalenceMl(p, f.acidMl));
    const std::string at = "Flask " + f.label + ": " + Reading(f.acidMl) + " mL of " + acid +
                           ", burette stopped at " + Reading(baseMl) + " mL of " + base + ". ";
    switch (OutcomeOf(p, f, baseMl, indicator)) {
        case Outcome::Before:
            return at + "The indicator had not changed yet: the end point lies further on, at " + end +
                   " mL.";
        case Outcome::Past:
            return at + "The burette ran past the end point, which lies at " + end + " mL.";
        case Outcome::Short:
            return at + "The indicator had not changed yet: a drop or two more reaches the end point, at " +
                   end + " mL.";
        case Outcome::AtEndPoint:
            break;
    }
    return at + "The indicator changed here, at the end point: the acid is " +
           engine::FormatFixed(AcidMolarityFrom(p, f.acidMl, baseMl), 2) + " M.";
}

std::string ExperimentObject::SummaryLine(const Pair& p, const Flask& f, float baseMl, Indicator indicator) {
    const std::string end = Reading(EquivalenceMl(p, f.acidMl));
    const std::string at =
        "Flask " + f.label + ": " + Reading(f.acidMl) + " mL of acid, " + Reading(baseMl) + " mL of base, ";
    switch (OutcomeOf(p, f, baseMl, indicator)) {
        case Outcome::Before:
            return at + "before the end point (" + end + " mL).";
        case Outcome::Past:
            return at + "past the end point (" + end + " mL).";
        case Outcome::Short:
            return at + "a drop short of the end point.";
        case Outcome::AtEndPoint:
            break;
    }
    return at + "at the end point: " + engine::FormatFixed(AcidMolarityFrom(p, f.acidMl, baseMl), 2) +
           " M acid.";
}

bool ExperimentObject::OnApparatusCreated() {
    kit::ReactionBenchSequencer::OnApparatusCreated();
    // The steps by their parts' names: a name the apparatus lacks is reported, and the bench then
    // awaits nothing rather than a part of another step.
    if (!stepParts.empty()) {
        interactionSequence.clear();
        for (const std::string& name : stepParts) {
            auto it = std::find_if(refObjects.begin(), refObjects.end(),
                                   [&](const auto& p) { return p && p->gameObject()->name == name; });
            if (it == refObjects.end()) {
                kit::ReportMissing("step part '" + name + "'", this);
                interactionSequence.clear();
                break;
            }
            interactionSequence.push_back(*it);
        }
    }
    // The speed control comes with each run of the burette and goes with the flask.
    profile.controlShownBy.clear();
    profile.controlHiddenBy.clear();
    for (const Flask& f : flasks) {
        profile.controlShownBy.insert(f.start);
        profile.controlHiddenBy.insert(f.reset);
    }
    // The conclusions come flask by flask; the panel stays down until the first.
    if (auto* panel = InferencePanel.get()) panel->UP = panel->FirstClick = false;
    flask_ = -1;
    baseMl_ = 0;
    running_ = filled_ = false;
    volumes_.clear();
    phs_.clear();
    summaries_.clear();
    if (graph) graph->HideGraph();
    if (curve) curve->graphClear();
    Show();
    return true;
}

void ExperimentObject::Fill(int flask) {
    flask_ = flask;
    baseMl_ = 0;
    filled_ = true;
    volumes_ = {0};
    ph_ = PH(pair(), flasks[flask].acidMl, 0);
    phs_ = {ph_};
    Show();
}

void ExperimentObject::Stop() {
    if (!running_) return;
    running_ = false;
    if (volumes_.empty() || volumes_.back() < baseMl_) {
        volumes_.push_back(baseMl_);
        phs_.push_back(ph_);
    }
    DrawCurve();
    Show();  // the stream stops with the tap
}

void ExperimentObject::DrawCurve() {
    // The curve of this flask, pH against the base run in so far: shown before it is drawn, so
    // what it draws shows in its drawing area. While the base runs the curve ends where the meter
    // reads, past its last point: on the steep rise at the end point the pH moves a long way in
    // less than a point's volume, and a student stops by what the meter and the curve show.
    if (graph) graph->ShowGraph();
    drawnReading_ = Reading(ph_);
    if (!curve) return;
    if (running_ && !volumes_.empty() && baseMl_ > volumes_.back()) {
        std::vector<float> volumes = volumes_, phs = phs_;
        volumes.push_back(baseMl_);
        phs.push_back(ph_);
        curve->ShowGraphfloat(phs, volumes, {}, true);
    } else {
        curve->ShowGraphfloat(phs_, volumes_, {}, true);
    }
}

void ExperimentObject::Empty() {
    if (flask_ < 0 || flask_ >= static_cast<int>(flasks.size())) return;
    const Indicator indicator = methylOrange ? Indicator::MethylOrange : Indicator::Phenolphthalein;
    const std::string said = Conclusion(pair(), flasks[flask_], baseMl_, acidName, baseName, indicator);
    summaries_.push_back(SummaryLine(pair(), flasks[flask_], baseMl_, indicator));
    if (auto* panel = InferencePanel.get()) {
        panel->ShowInference(InferenceHeader, said, 1);
        panel->FirstClick = true;
    }
    if (graph) graph->HideGraph();
    filled_ = running_ = false;
    baseMl_ = 0;
    ph_ = 7;
    Show();
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    for (size_t i = 0; i < flasks.size(); ++i) {
        if (eventName == flasks[i].fill) Fill(static_cast<int>(i));
        if (eventName == flasks[i].start && filled_ && flask_ == static_cast<int>(i)) {
            running_ = true;
            DrawCurve();
            Show();
        }
        if (eventName == flasks[i].reset) Empty();
    }
    if (eventName == stopEvent) Stop();
}

void ExperimentObject::Update() {
    if (!running_ || flask_ < 0) return;
    const float before = baseMl_;
    // The burette holds what it holds: an open tap with an empty burette delivers nothing more.
    baseMl_ = std::min(buretteMl, baseMl_ + deliveryMlPerSecond * engine::Time::deltaTime);
    if (baseMl_ == before) {
        Show();  // run dry: the stream stops
        return;
    }
    ph_ = PH(pair(), flasks[flask_].acidMl, baseMl_);
    const bool point = volumes_.empty() || baseMl_ - volumes_.back() >= pointEveryMl;
    if (point) {
        volumes_.push_back(baseMl_);
        phs_.push_back(ph_);
    }
    // Redrawn at each point and whenever the meter's reading changes, so the curve's end keeps up.
    if (point || Reading(ph_) != drawnReading_) DrawCurve();
    Show();
}

void ExperimentObject::Show() {
    if (!childObject()) return;
    if (GameObject* m = Below(meter))
        if (auto* readout = m->GetComponentInChildren<PHMeter>(true)) {
            // Its probe in an empty flask reads nothing: a 7.0 there read as neutral acid.
            readout->phValue = ph_;
            readout->set_enabled(filled_);
            if (!filled_ && readout->value) kit::SetText(readout->value.get(), kNoReading);
        }
    const float acid = flask_ >= 0 && filled_ ? flasks[flask_].acidMl : 0;
    if (GameObject* liquid = Below(flaskLiquid)) {
        liquid->SetActive(filled_);
        const float share = std::clamp((acid + baseMl_) / flaskCapacityMl, 0.02f, 1.f);
        engine::Vector3 s = liquid->transform()->localScale;
        liquid->transform()->localScale = {s.x, share, s.z};
        if (auto* r = liquid->GetComponent<engine::MeshRenderer>())
            if (auto m = r->material())
                m->SetColor("_Color", IndicatorColour(methylOrange ? Indicator::MethylOrange : Indicator::Phenolphthalein,
                                                      filled_ ? ph_ : 7));
    }
    if (GameObject* stream = kit::BelowIfAny(childObject(), buretteStream))
        stream->SetActive(running_ && baseMl_ < buretteMl);
    if (GameObject* burette = Below(buretteLiquid)) {
        engine::Vector3 s = burette->transform()->localScale;
        burette->transform()->localScale = {s.x, std::max(0.f, 1 - baseMl_ / buretteMl), s.z};
    }
}

void ExperimentObject::OnSequenceEnd() {
    // The three flasks a line each, then the reset hint.
    std::string all;
    for (const std::string& c : summaries_) all += (all.empty() ? "" : "\n") + c;
    InferenceText = all;
    kit::ReactionBenchSequencer::OnSequenceEnd();
}

void ExperimentObject::OnReset() {
    kit::ReactionBenchSequencer::OnReset();
    running_ = filled_ = false;
    flask_ = -1;
    baseMl_ = 0;
    ph_ = 7;
    if (graph) graph->HideGraph();
}

}  // namespace Titration
