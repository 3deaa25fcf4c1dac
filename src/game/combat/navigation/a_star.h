#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace hk {

/// Receives a path from its start to its end, or no points when there is no way.
using PathCallback = std::function<void(const std::vector<Vec2>& path)>;

/// A corner that paths bend around, with the scratch values of the search that last reached it.
struct PathNode {
    explicit PathNode(Vec2 position) : pos(position) {}

    float fCost() const { return gCost + hCost; }
    /// Positive when this node is the more promising: the lower total cost, then the nearer to the end.
    int CompareTo(const PathNode& other) const;

    Vec2 pos;
    /// The indices of the nodes that this one sees.
    std::vector<std::size_t> links;

    float gCost = 1;
    float hCost = 0;
    const PathNode* parent = nullptr;
    std::size_t heapIndex = 0;
};

/// The shortest way through a graph of `PathNode`s. `start` and `end` are elements of `allNodes`.
namespace AStar {

void CalculatePath(PathNode& start, PathNode& end, std::span<PathNode> allNodes,
                   const PathCallback& callback);
std::vector<Vec2> Internal_CalculatePath(PathNode& start, PathNode& end, std::span<PathNode> allNodes);
float GetDistance(const PathNode& a, const PathNode& b);

}  // namespace AStar
}  // namespace hk
