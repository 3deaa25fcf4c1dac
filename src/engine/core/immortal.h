#pragma once

namespace hk {

/// The one `T` of the program, made on first use and never destroyed, for what the destructors of other
/// statics may still reach at exit.
template <class T>
T& Immortal() {
    static union Holder {
        T value;
        Holder() : value() {}
        ~Holder() {}  // NOLINT(modernize-use-equals-default): must not destroy its member
    } holder;
    return holder.value;
}

}  // namespace hk
