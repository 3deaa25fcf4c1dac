/*
 * Lends out bytes as movable holds, each of which returns its bytes through Give once, because a
 * move leaves the source without a budget.
 */
#include "cloud/server/budget.h"

#include <utility>

namespace hk::cloud {

Budget::Hold::Hold(Hold&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)),
      use_(other.use_),
      bytes_(std::exchange(other.bytes_, 0)) {}

Budget::Hold& Budget::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // Its own bytes go back before it takes over the other's, or they would stay counted.
        if (budget_) budget_->Give(use_, bytes_);
        budget_ = std::exchange(other.budget_, nullptr);
        use_ = other.use_;
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

Budget::Hold::~Hold() {
    if (budget_) budget_->Give(use_, bytes_);
}

std::optional<Budget::Hold> Budget::Take(Use use, std::size_t bytes) {
    // This hold counts as success but returns nothing later.
    if (bytes <= kOwnBytes) return Hold(nullptr, use, 0);
    const std::lock_guard lock(mutex_);
    // Of 100 KB, bodies may fill 75: with 70 held, a 10 KB body is refused while a 10 KB answer
    // fits.
    if (used_ + bytes > bytes_ || (use == Use::Body && bodies_ + bytes > bodyBytes_)) return std::nullopt;
    used_ += bytes;
    if (use == Use::Body) bodies_ += bytes;
    return Hold(this, use, bytes);
}

std::size_t Budget::used() const {
    const std::lock_guard lock(mutex_);
    return used_;
}

void Budget::Give(Use use, std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    used_ -= bytes;
    if (use == Use::Body) bodies_ -= bytes;
}

}  // namespace hk::cloud
