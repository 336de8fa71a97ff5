#pragma once
// The solid bench: six blocks, one at a time, in the gap of a circuit with a cell and a bulb. A
// pressed block sends the others home and moves into the gap; arriving there it lights the bulb as
// brightly as its metal conducts (silver, copper, iron) or leaves it dark (glass, wood, rubber), and
// the chart marks it tested.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/chemical_effect_current/LabFrame.h"

namespace engine {
class Collider;
}

namespace ChemicalEffectCurrent {

// The blocks in the chart's order.
enum class Block { Copper, Silver, Iron, Glass, Wood, Rubber };
inline constexpr int kBlocks = 6;

// One block's row: its tag, whether it conducts and how brightly the bulb then shines.
struct BlockRow {
    Block block;
    const char* name;
    const char* tag;
    bool conducts;
    float haloRange, glowIntensity;
};
const BlockRow& RowOf(Block b);
// The row of a block's tag, or null for any other collider.
const BlockRow* RowOfTag(const std::string& tag);

class ConductionOfElectricityC
    : public Lab::Thin<ConductionOfElectricityC, engine::Behaviour, "ConductionOfElectricityC"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> objectBlocks, objectResetPos;
    engine::Ref<engine::GameObject> objectSetPos, woodSetPos;
    float blockMoveSpeed = 1;
    engine::Ref<engine::GameObject> haloBulb, bulbGlow;
    std::vector<engine::Ref<engine::GameObject>> testing, bulbGlowImages;
    engine::Ref<engine::GameObject> copperPanel, silverPanel, ironPanel, glassPanel, woodPanel, rubberPanel;
    bool isCopper = false, isSilver = false, isIron = false, isGlass = false, isWood = false, isRubber = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // Every block back to its rest position.
    void ResetBlockPosition();

    bool& InTester(Block b);
    engine::GameObject* BlockObject(Block b) const;
    engine::GameObject* Panel(Block b) const;
    engine::GameObject* TestPosition(Block b) const;

  private:
    void Glow(bool lit, float range, float intensity);
};

// What the six block controllers share: the block's panel under the pointer, and the press that
// moves it into the tester. Each block's controller names its row.
class BlockControllerCEffect : public engine::Behaviour {
  public:
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    // The chart's Test button: the same as pressing the block.
    void PutInTester() { OnMouseDown(); }
    Block block() const { return block_; }

  protected:
    Block block_ = Block::Copper;
    // The guidance step of a press and its once-per-reset flag (copper and silver only).
    virtual bool* StepFlag() { return nullptr; }
    virtual const Lab::Step* PressStep() const { return nullptr; }
};

class CopperControllerCEffect
    : public Lab::Thin<CopperControllerCEffect, BlockControllerCEffect, "CopperControllerCEffect"> {
  public:
    bool isCopperContextualHelpHidden = false;

  protected:
    bool* StepFlag() override { return &isCopperContextualHelpHidden; }
    const Lab::Step* PressStep() const override { return &kCopperBlock; }
};

class SilverControllerCEffect
    : public Lab::Thin<SilverControllerCEffect, BlockControllerCEffect, "SilverControllerCEffect"> {
  public:
    bool isSilverContextualHelpHidden = false;
    SilverControllerCEffect() { block_ = Block::Silver; }

  protected:
    bool* StepFlag() override { return &isSilverContextualHelpHidden; }
    const Lab::Step* PressStep() const override { return &kSilverBlock; }
};

class IronControllerCEffect : public Lab::Thin<IronControllerCEffect, BlockControllerCEffect, "IronControllerCEffect"> {
  public:
    IronControllerCEffect() { block_ = Block::Iron; }
};

class GlassControllerCEffect
    : public Lab::Thin<GlassControllerCEffect, BlockControllerCEffect, "GlassControllerCEffect"> {
  public:
    GlassControllerCEffect() { block_ = Block::Glass; }
};

class WoodControllerCEffect : public Lab::Thin<WoodControllerCEffect, BlockControllerCEffect, "WoodControllerCEffect"> {
  public:
    WoodControllerCEffect() { block_ = Block::Wood; }
};

class RubberControllerCEffect
    : public Lab::Thin<RubberControllerCEffect, BlockControllerCEffect, "RubberControllerCEffect"> {
  public:
    RubberControllerCEffect() { block_ = Block::Rubber; }
};

}  // namespace ChemicalEffectCurrent
