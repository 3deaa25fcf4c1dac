#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/signal.h"

/// Shows a message in one call, through the popups that every scene holds. Texts are already localised, and
/// positions are in the interface camera's world.
namespace hk::GameNotice {

void PushNotice(const std::string& text);
void PushNoticeCommingSoon();
void PushNoticeCommingSoon(Vec2 position);
/// A bubble that points at `position`.
void PushDescription(const std::string& text, Vec2 position);
/// The popup has closed by the time either action runs, so an action may ask another question.
void PushConfirm(const std::string& text, Action callback, Action cancel = {});
void PushConfirmWatchAds(Action callback);
/// These two offer the way to the shop.
void PushNoticeNotEnoughCrystal();
void PushNoticeNotEnoughGem();
void OpenBoardShop();

}  // namespace hk::GameNotice
