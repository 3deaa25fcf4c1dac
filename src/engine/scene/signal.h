#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/block_pool.h"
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
        Listener listener{.owner = owner.lifeline(), .call = &CallFunction};
        listener.function = std::move(function);
        Append(std::move(listener));
    }

    /// Adds a method of `owner` that takes the signal's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        // Kept in the listener itself: a function object of the owner and the method would not fit in a
        // `std::function`, and a call would then first fetch it from wherever the heap had put it.
        static_assert(sizeof(Method) <= sizeof(MethodBytes) && std::is_trivially_copyable_v<Method>);
        Listener listener{.owner = owner.lifeline(),
                          .call = &CallMethod<Owner, Method>,
                          .self = const_cast<void*>(static_cast<const void*>(&owner))};
        std::memcpy(listener.method.data(), &method, sizeof(Method));
        Append(std::move(listener));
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
    /// Whether nobody has listened since the last `Clear`; those whose owners are gone still count.
    bool empty() const { return !listeners_ || listeners_->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.call(listener, args...);
        }
    }

private:
    /// Room for a pointer to any method; it is two words in the ABIs that we build for.
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    /// Either a method of `self` or a `function`.
    struct Listener {
        Lifeline owner;
        void (*call)(const Listener&, Args...) = nullptr;
        void* self = nullptr;
        MethodBytes method{};
        std::function<void(Args...)> function;
    };
    using Listeners = std::vector<Listener, block_pool::Allocator<Listener>>;

    static void CallFunction(const Listener& listener, Args... args) { listener.function(args...); }

    template <class Owner, class Method>
    static void CallMethod(const Listener& listener, [[maybe_unused]] Args... args) {
        Method method;
        std::memcpy(&method, listener.method.data(), sizeof(Method));
        Owner& owner = *static_cast<Owner*>(listener.self);
        if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
            (owner.*method)(args...);
        } else {
            (owner.*method)();
        }
    }

    void Append(Listener listener) {
        auto listeners = Without(Lifeline{});
        listeners->push_back(std::move(listener));
        listeners_ = std::move(listeners);
    }

    std::shared_ptr<Listeners> Without(Lifeline owner) const {
        // Nobody else holds the list unless a call is under way; only then must it be copied.
        auto kept = listeners_.use_count() == 1
                        ? listeners_
                        : std::allocate_shared<Listeners>(block_pool::Allocator<Listeners>(),
                                                          listeners_ ? *listeners_ : Listeners{});
        std::erase_if(*kept, [owner](const Listener& each) { return !each.owner || each.owner == owner; });
        return kept;
    }

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace hk
