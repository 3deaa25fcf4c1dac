#pragma once

#include <span>
#include <vector>

#include "engine/ui/label.h"
#include "game/battle/waves/direct.h"
#include "game/foundation/pooling.h"

// What can be shown about a coming wave besides its indicators. The battle does not ask for any of it yet.

namespace hk {

/// A line that crawls along a path, also while the game is paused.
class DirectLine final : public Component {
public:
    void SetPath(std::span<const Vec2> points) const;

private:
    void Update() override;
};

/// A row of `DirectShowEnemies`.
class EnemyItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> countText;

    void Setup(std::string_view sprite, int count) const;
};

/// A panel beside the selected indicator that lists its enemies, weakest first.
class DirectShowEnemies final : public SceneInstance<DirectShowEnemies> {
public:
    ElementStruct enemyItems;
    Ref<RectTransform> rect;

    /// Selects an indicator, or none. Selecting the same one again calls the wave.
    static void Show(Direct* direct);
    void Setup(const Direct* direct);
    void Select();

private:
    void LateUpdate() override;
    void Follow() const;

    Ref<Direct> direct_;
    Ref<Object> follower_;
    Ref<DirectLine> directLine_;
};

/// Draws a line along every path of the map.
class MapDirection final : public Component {
public:
    void Show();
    void Hide();

private:
    std::vector<Ref<Object>> lines_;
};

void AddDirectShowEnemies(Object& parent);
/// Builds the template "DirectLine".
void BuildDirectLine(Object& root);

}  // namespace hk
