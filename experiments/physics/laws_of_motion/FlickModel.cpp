#include "experiments/physics/laws_of_motion/FlickModel.h"

#include <algorithm>
#include <cmath>

namespace LawsOfMotion {

namespace {
constexpr float kStill = 1e-4f;
float Sign(float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; }
// Slows a speed by friction `a` over `dt` without turning it round.
float Brake(float v, float a, float dt) {
    float dv = a * dt;
    return std::fabs(v) <= dv ? 0.f : v - Sign(v) * dv;
}
}  // namespace

void FlickModel::Place(float offset) {
    card = {0, rimTop + cardThick / 2};
    coin = {offset, rimTop + cardThick + coinThick / 2};
    cardV = coinV = {0, 0};
    coinState = Coin::OnCard;
    cardState = Card::OnTumbler;
}

void FlickModel::Fall(engine::Vector2& p, engine::Vector2& v, float floor, float dt, bool& landed) {
    v.y -= g * dt;
    p.x += v.x * dt;
    p.y += v.y * dt;
    landed = false;
    if (p.y <= floor) {
        p.y = floor;
        v.y = 0;
        landed = true;
    }
}

void FlickModel::StepCard(float dt, bool coinSlips, float slipDir) {
    if (cardState == Card::OnTumbler) {
        // The rim carries the card and the coin on it; a slipping coin drags the card back.
        float load = coinState == Coin::OnCard ? 1 + coinPerCard : 1;
        float v = Brake(cardV.x, cardOnRim * g * load, dt);
        if (coinSlips) v -= slipDir * coinOnCard * g * coinPerCard * dt;
        if (Sign(v) != Sign(cardV.x) && cardV.x != 0) v = 0;
        cardV.x = v;
        card.x += cardV.x * dt;
        if (std::fabs(card.x) > rimRadius) cardState = Card::Falling;  // its middle is past the rim
    } else if (cardState == Card::Falling) {
        bool landed;
        Fall(card, cardV, cardThick / 2, dt, landed);
        if (landed) cardState = Card::OnTable;
    } else {
        cardV.x = Brake(cardV.x, onTable * g, dt);
        card.x += cardV.x * dt;
    }
}

void FlickModel::Step(float dt) {
    if (dt <= 0) return;
    const float coinAboveCard = cardThick / 2 + coinThick / 2;
    if (coinState == Coin::OnCard) {
        float rel = cardV.x - coinV.x;
        bool slips = std::fabs(rel) > kStill;
        float dir = Sign(rel);
        if (slips) {
            // Friction speeds the coin up towards the card's speed, never past it.
            float dv = coinOnCard * g * dt;
            coinV.x = std::fabs(rel) <= dv ? cardV.x : coinV.x + dir * dv;
        }
        StepCard(dt, slips, dir);
        if (!slips || std::fabs(cardV.x - coinV.x) <= kStill) {
            // Held by friction: the coin goes where the card goes.
            coinV = cardV;
            coin.x += coinV.x * dt;
        } else {
            coin.x += coinV.x * dt;
        }
        coin.y = card.y + coinAboveCard;
        if (std::fabs(coin.x - card.x) > cardHalf) {
            coinState = Coin::Falling;  // the card has gone from under it
            coinV.y = std::min(coinV.y, 0.f);
        }
    } else {
        StepCard(dt, false, 0);
        if (coinState == Coin::Falling) {
            const bool overMouth = std::fabs(coin.x) < mouthRadius;
            float floor = overMouth ? glassFloor + coinThick / 2 : coinThick / 2;
            if (overMouth) {
                // Inside the tumbler it drops straight down to the floor.
                coinV.x = Brake(coinV.x, onTable * g, dt);
                coin.x = std::clamp(coin.x, -(floorRadius - coinRadius), floorRadius - coinRadius);
            } else if (std::fabs(coin.x) < rimRadius + coinRadius && coin.y < rimTop + coinThick) {
                // Off the rim's edge it falls outside.
                coin.x = Sign(coin.x) * (rimRadius + coinRadius);
            }
            bool landed;
            Fall(coin, coinV, floor, dt, landed);
            if (landed) coinState = overMouth ? Coin::InTumbler : Coin::OnTable;
        } else {
            coinV.x = Brake(coinV.x, onTable * g, dt);
            coin.x += coinV.x * dt;
        }
    }
}

bool FlickModel::Settled() const {
    bool cardStill = cardState != Card::Falling && std::fabs(cardV.x) <= kStill;
    bool coinStill = coinState != Coin::Falling && std::fabs(coinV.x) <= kStill;
    return cardStill && coinStill;
}

void FlickModel::Run(float seconds, float dt) {
    for (float t = 0; t < seconds && !Settled(); t += dt) Step(dt);
}

}  // namespace LawsOfMotion
