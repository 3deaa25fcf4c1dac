#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/immortal.h"

namespace hk {
namespace {

/// Each referable holds a counter that moves on when it dies. Counters are reused but never freed, so a
/// stale lifeline can always be read, even by the destructor of a static.
struct Counters {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Counters& TheCounters() {
    return Immortal<Counters>();
}

}  // namespace

Referable::Referable() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) counters.unused.push_back(&counters.all.emplace_back(0));
    cell_ = counters.unused.back();
    counters.unused.pop_back();
}

Referable::~Referable() {
    ++*cell_;
    TheCounters().unused.push_back(cell_);
}

void ThrowEmptyRef() {
    throw std::logic_error("used a reference to an object that is missing or destroyed");
}

}  // namespace hk
