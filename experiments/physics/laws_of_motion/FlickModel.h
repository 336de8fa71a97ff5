#pragma once
// The card and the coin after the flick, along the flick's direction, in the apparatus's frame (the
// tumbler's axis at x = 0, its foot at y = 0): the card slides on the tumbler's rim, the coin rides on
// the card by friction, slips while the card is faster than friction can carry it, and falls when
// the card is gone from under it (into the tumbler when it is over the mouth, else onto the table);
// the card tips off once its middle has passed the rim. A quick flick pulls the card away before
// the coin has moved far; a slow push carries the coin along.
#include "engine/core/Math.h"

namespace LawsOfMotion {

struct FlickModel {
    // The bench's sizes (metres) and surfaces.
    float cardHalf = 0.06f;        // half the card's side
    float cardThick = 0.003f;      // the card's thickness
    float coinRadius = 0.012f;     // the coin's radius
    float coinThick = 0.003f;      // the coin's thickness
    float mouthRadius = 0.037f;    // inside the tumbler's rim
    float rimRadius = 0.04f;       // outside the rim
    float rimTop = 0.11f;          // the rim's height
    float glassFloor = 0.003f;     // the tumbler's floor, inside
    float floorRadius = 0.027f;    // the floor's radius, inside
    float coinOnCard = 0.3f;       // friction of the coin on the card
    float cardOnRim = 0.2f;        // friction of the card on the rim
    float onTable = 0.4f;          // friction of either on the table
    float coinPerCard = 1;         // the coin's mass over the card's
    float g = 9.81f;

    enum class Coin { OnCard, Falling, InTumbler, OnTable };
    enum class Card { OnTumbler, Falling, OnTable };

    // Card and coin: the middle's position (x along the flick, y up) and velocity.
    engine::Vector2 card{0, 0}, cardV{0, 0}, coin{0, 0}, coinV{0, 0};
    Coin coinState = Coin::OnCard;
    Card cardState = Card::OnTumbler;

    // Card and coin at rest on the tumbler, the coin `offset` from the card's middle.
    void Place(float offset = 0);
    // The flick: the card's speed along x.
    void Flick(float speed) { cardV.x += speed; }
    void Step(float dt);
    // Nothing moves any more.
    bool Settled() const;
    // Run until settled (at most `seconds`), in steps of `dt`.
    void Run(float seconds, float dt);

  private:
    void StepCard(float dt, bool coinSlips, float slipDir);
    void Fall(engine::Vector2& p, engine::Vector2& v, float floor, float dt, bool& landed);
};

}  // namespace LawsOfMotion
