#pragma once

#include <functional>

/// The one way to spend a saved currency: takes the price and calls back, or tells the player what they lack.
namespace hk::GamePurchaser {

void UseCrystal(int crystal, const std::function<void()>& callback = {});
void UseGem(int gem, const std::function<void()>& callback = {});

}  // namespace hk::GamePurchaser
