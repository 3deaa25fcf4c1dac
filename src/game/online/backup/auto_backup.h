#pragma once

#include "engine/scene/object.h"

namespace hk {

/// For a player who has asked for it, backs up a moment after the last change to what they own.
class AutoBackup final : public Component {
public:
    static inline Ref<AutoBackup> Instance;

    static void CreateInstance();

private:
    void Awake() override;
    void Start() override;

    void Init();
    void Setup();
    static void BackupAction();
};

}  // namespace hk
