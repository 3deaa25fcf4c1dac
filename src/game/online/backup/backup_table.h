#pragma once

#include "engine/ui/toggle.h"
#include "game/foundation/kit/kit.h"

namespace hk {

/// The profile board's section for the cloud save: backup, restore and the automatic backup's switch.
class BackupTable final : public Component {
public:
    Ref<Label> idText;
    Ref<Label> dateText;
    Ref<Toggle> autoBackupToggle;

    /// Both ask first.
    void Backup();
    void Recover();

    void Setup();
    void OnAutoBackupChanged(bool on);

private:
    void OnEnable() override { Setup(); }
    void Start() override { autoBackupToggle->onValueChanged.Add(*this, &BackupTable::OnAutoBackupChanged); }
};

kit::Widget<BackupTable> AddBackupTable(Object& parent, float width);

}  // namespace hk
