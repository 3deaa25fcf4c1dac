#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace hk {

/// Tells whether the `Referable` it was taken from still exists.
class Lifeline {
public:
    Lifeline() = default;
    explicit operator bool() const { return cell_ != nullptr && *cell_ == generation_; }
    bool operator==(const Lifeline&) const = default;
    /// Asks for the counter ahead of its reading, when many are read one after another.
    void Prefetch() const { __builtin_prefetch(cell_); }

private:
    friend class Referable;
    explicit Lifeline(const std::uint32_t* cell) : cell_(cell), generation_(*cell) {}

    const std::uint32_t* cell_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// Anything that a `Ref` can point to or that can own a listener. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Lifeline lifeline() const { return Lifeline(cell_); }

private:
    std::uint32_t* cell_;
};

[[noreturn]] void ThrowEmptyRef();

/// How many places ahead a walk over a long row of references asks for what it is going to read: far enough
/// for memory to answer in the meantime, near enough for the answer to stay in the cache.
inline constexpr std::size_t kPrefetchAhead = 8;

/// A weak pointer that reads as none once its target is destroyed, and converts to a plain pointer.
/// `T` may be an interface of a `Referable`. Dereferencing none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target == nullptr) return;
        if constexpr (std::derived_from<T, Referable>) {
            lifeline_ = target->lifeline();
        } else {
            lifeline_ = dynamic_cast<const Referable&>(*target).lifeline();
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target_(other.get()), lifeline_(other.lifeline()) {}

    T* get() const { return lifeline_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifeline_) ThrowEmptyRef();
        return *target_;
    }
    Lifeline lifeline() const { return lifeline_; }
    /// Asks for the target and its counter ahead of their reading, when walking a long row of references
    /// to things scattered over the heap.
    void Prefetch() const {
        __builtin_prefetch(target_);
        lifeline_.Prefetch();
    }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

}  // namespace hk
