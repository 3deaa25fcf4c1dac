#pragma once

#include <functional>
#include <string_view>

#include "platform/date_time.h"

/// The cloud save. Each operation signs the player in first if need be; its callback may be empty, and may
/// run in a later scene.
namespace hk::GameCloud {

inline constexpr std::string_view packupPath = "Backup/";

bool IsSignin();

/// Uploads the progress and, once that has succeeded, the time.
void Backup(std::function<void(bool success)> complete = {});
/// Replaces the store by the backup. After a failure the store is untouched.
void Recover(std::function<void(bool success)> complete = {});
/// The zero date when there is no backup, or no answer.
void GetLastBackup(std::function<void(DateTime)> complete);
/// Stamps the backup with the present time, and calls `done` whatever came of it.
void PushLastBackup(std::function<void()> done = {});

}  // namespace hk::GameCloud
