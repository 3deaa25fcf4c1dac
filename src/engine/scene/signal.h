#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace hk {

using Action = std::function<void()>;

/// Wraps `function` so that it does nothing once `owner` is gone: for answers that may outlive their scene.
template <class Function>
auto Guarded(const Referable& owner, Function function) {
    return [alive = owner.lifeline(), function = std::move(function)](auto&&... args) mutable {
        if (alive) function(std::forward<decltype(args)>(args)...);
    };
}

/// Calls a copy of `callback`, if it is set, so that it may replace or clear itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// A list of listeners, called in the order added. Each lasts as long as its owner, active or not.
/// A call goes over a snapshot, so a listener may add, remove, re-enter or destroy the signal.
template <class... Args>
class Signal {
public:
    void Add(const Referable& owner, std::function<void(Args...)> function) {
        auto listeners = Without(Lifeline{});
        listeners->push_back({owner.lifeline(), std::move(function)});
        listeners_ = std::move(listeners);
    }

    /// Adds a method of `owner` that takes the signal's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                (owner.*method)(args...);
            } else {
                (owner.*method)();
            }
        });
    }

    /// Removes every listener of `owner`.
    void Remove(const Referable& owner) { listeners_ = Without(owner.lifeline()); }
    /// Removes only the listener that `owner` added last.
    void RemoveLast(const Referable& owner) {
        listeners_ = Without(Lifeline{});
        const auto last = std::find_if(listeners_->rbegin(), listeners_->rend(),
                                       [&](const Listener& each) { return each.owner == owner.lifeline(); });
        if (last != listeners_->rend()) listeners_->erase(std::next(last).base());
    }
    void Clear() { listeners_.reset(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.function(args...);
        }
    }

private:
    struct Listener {
        Lifeline owner;
        std::function<void(Args...)> function;
    };
    using Listeners = std::vector<Listener>;

    std::shared_ptr<Listeners> Without(Lifeline owner) const {
        // Nobody else holds the list unless a call is under way; only then must it be copied.
        auto kept = listeners_.use_count() == 1
                        ? listeners_
                        : std::make_shared<Listeners>(listeners_ ? *listeners_ : Listeners{});
        std::erase_if(*kept, [owner](const Listener& each) { return !each.owner || each.owner == owner; });
        return kept;
    }

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace hk
