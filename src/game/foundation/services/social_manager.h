#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Starts the social service once per run, and tells it that the game is being played.
class SocialManager final : public Component {
public:
    static inline Ref<SocialManager> Instance;

    static void Init();
    /// The game has nothing to share yet.
    void FeedShare() {}

private:
    void Awake() override;
    void Start() override;
    static void OnInitComplete();
};

}  // namespace hk
