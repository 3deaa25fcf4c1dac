/*
 * Builds and runs the cloud backup panel, with the date of the last backup, the player's ID, a
 * switch for automatic backups and two buttons. Backup and Recover both ask for confirmation
 * before they call GameCloud, and they report failure in a notice. After a successful backup the
 * panel refreshes itself, while a recovery reloads the scene.
 */
#include "game/online/backup/backup_table.h"

#include "game/foundation/boards/loading.h"
#include "game/foundation/kit/switch.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "game/online/backup/game_cloud.h"
#include "game/online/busy.h"

namespace hk {
namespace {

constexpr Color kDateColor{1, 0.92156863f, 0.015686275f, 1};

// A zero date stands for no known backup and gives the "Unknow" text without colour.
std::string DateLine(DateTime date) {
    const std::string shortDate = Text("short_date", date.Day(), date.Month(), date.Year());
    return Format("{0}: {1}", Text("last_backup"),
                  date.IsZero() ? Text("Unknow") : GameExtension::ToColor(shortDate, kDateColor));
}

}  // namespace

void BackupTable::Backup() {
    // The table is held as a Ref and tested later, because the panel may be gone when the cloud
    // answers. The notice appears either way.
    GameNotice::PushConfirm(Text("notice_confirmBackup"), [table = Ref(*this)] {
        GameCloud::Backup(Busy([table](bool success) {
            GameNotice::PushNotice(Text(success ? "notice_backupSuccess" : "notice_backupFail"));
            if (success && table) table->Setup();
        }));
    });
}

void BackupTable::Recover() {
    GameNotice::PushConfirm(Text("notice_confirmRecover"), [] {
        GameCloud::Recover(Busy([](bool success) {
            // Restoring a BackupStruct posts no event, so widgets would go on showing old values
            // without the reload.
            success ? LoadingManager::Reload() : GameNotice::PushNotice(Text("notice_recoverFail"));
        }));
    });
}

void BackupTable::Setup() {
    // Shows the unknown date and a bare ID label until the cloud answers.
    dateText->SetText(DateLine({}));
    idText->SetText("ID:");
    // Set without notifying, so that displaying the saved choice is not taken for a new one by the
    // player.
    autoBackupToggle->SetIsOnWithoutNotify(GameDatas::autoBackup());
    // The callback uses a bare this, so it goes through Guarded with the table in case the answer
    // outlasts the panel.
    GameCloud::GetLastBackup(Guarded(*this, [this](DateTime date) {
        dateText->SetText(DateLine(date));
        idText->SetText(Text("player_id", GameDatas::playerID()));
    }));
}

void BackupTable::OnAutoBackupChanged(bool on) {
    GameDatas::SetAutoBackup(on);
}

// The labels start out empty and get their text from Setup.
kit::Widget<BackupTable> AddBackupTable(Object& parent, float width) {
    constexpr float kMargin = 32;
    auto panel = kit::Panel(parent, {width, 330}).Named("BackupTable");
    auto& table = panel.Add<BackupTable>();

    kit::Icon(panel, "cloud", 104).At(Align::TopLeft, kMargin, -28);
    table.dateText = kit::Label(panel, "LastBackup", {}, 36)
                         .Size(440, 50)
                         .At(Align::TopLeft, 150, -32)
                         .Justify(Align::Left);
    table.idText = kit::Label(panel, "PlayerId", {}, 26)
                       .Size(440, 40)
                       .At(Align::TopLeft, 150, -86)
                       .Justify(Align::Left)
                       .Tint(kit::kMuted);
    auto toggle =
        kit::Switch(panel, "AutoBackup", kit::Key("auto_backup")).At(Align::TopRight, -kMargin, -26);
    kit::CaptionOf(toggle).maxWidth = 200;
    table.autoBackupToggle = toggle;

    // Leaves one margin at each side and one between the buttons: a width of 700 gives (700 - 96)
    // / 2 = 302 for each.
    const Vec2 buttonSize{(width - 3 * kMargin) / 2, 132};
    auto buttons = kit::Row(panel, kMargin).At(Align::Bottom, 0, 36);
    kit::Button(buttons, "Backup", "cloud_up", kit::Key("backup"), kit::Go, buttonSize)
        .OnClick(table, &BackupTable::Backup);
    kit::Button(buttons, "Recover", "cloud_down", kit::Key("recover"), kit::Blue, buttonSize)
        .OnClick(table, &BackupTable::Recover);
    return table;
}

}  // namespace hk
