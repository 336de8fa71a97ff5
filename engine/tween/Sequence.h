#pragma once
// A tween made of tweens, intervals and callbacks laid out in time. The sequence owns the tweens
// added to it: they no longer run on their own. Each tween reads its start value when the
// sequence reaches it, so moves appended one after another chain.
//
//   Sequence s = DOTween::Sequence();
//   s.Append(DOMove(t, a, 1));
//   s.Join(DOScale(t, 2, 1));
//   s.AppendInterval(0.5f);
//   s.AppendCallback([this] { Done(); });
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    // A new empty sequence, running from the next frame.
    static Sequence Create();

    Sequence& Append(const Tween& t);
    // Starts together with the tween (or interval, callback) added last.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atPosition, std::function<void()> f);

    // The tween settings, returning the sequence for chaining.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float s) {
        Tween::SetDelay(s);
        return *this;
    }
    Sequence& SetEase(Ease e) {
        Tween::SetEase(e);
        return *this;
    }
    Sequence& SetUpdate(bool independent) {
        Tween::SetUpdate(independent);
        return *this;
    }
    Sequence& SetTarget(Object* o) {
        Tween::SetTarget(o);
        return *this;
    }
    Sequence& SetLink(Object* o) {
        Tween::SetLink(o);
        return *this;
    }
    Sequence& OnStart(std::function<void()> f) {
        Tween::OnStart(std::move(f));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> f) {
        Tween::OnUpdate(std::move(f));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> f) {
        Tween::OnStepComplete(std::move(f));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> f) {
        Tween::OnComplete(std::move(f));
        return *this;
    }
    Sequence& OnComplete(Object* receiver, const std::string& method) {
        Tween::OnComplete(receiver, method);
        return *this;
    }
    Sequence& OnKill(std::function<void()> f) {
        Tween::OnKill(std::move(f));
        return *this;
    }

  private:
    bool Adopt(const Tween& t);
    void Place(detail::TweenCore::Item item);
};

}  // namespace engine
