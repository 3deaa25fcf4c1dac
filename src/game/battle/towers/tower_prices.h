#pragma once

#include <string>

// How the two tower menus speak of gold.

namespace hk {

class Label;
class TowerPoint;

/// Writes the price: white if the player can pay it, red if not.
void ShowPrice(Label& label, int price);
void ShowNotEnoughGold(const TowerPoint& point);
/// A short notice over the point; one that is still showing starts again.
void ShowTowerNotice(const TowerPoint& point, const std::string& text);

}  // namespace hk
