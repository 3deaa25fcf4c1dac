#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// Two to four numbers, such as 1.4.2. A missing one ranks below every present one: 1.4 is older than 1.4.0.
struct Version {
    std::vector<int> parts;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

/// The cloud's record of the latest published build.
namespace GameVersion {

inline constexpr const char* versionPath = "Version/Android/";

/// Reads it behind the busy overlay. None when there is no valid record, or no answer.
void GetVersion(std::function<void(const std::optional<Version>&)> callback);
/// A `heartkeep-server` leaves this to its operator, and turns the request down.
void PushVersion(const Version& version);
/// Drops the answer to the last `GetVersion`, whose overlay then stays.
void CancelProcess();

/// If this build is older than `latest`, asks the player to visit the store and returns true.
bool OfferUpdate(const std::optional<Version>& latest);

}  // namespace GameVersion

/// Offers the update, if there is one, when its scene starts.
class VersionChecking final : public Component {
    void Start() override { GameVersion::GetVersion(Guarded(*this, GameVersion::OfferUpdate)); }
};

}  // namespace hk
