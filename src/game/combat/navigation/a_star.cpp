/*
 * Searches a graph of nodes for the shortest way with A*. A heap yields the open node with the
 * lowest total cost, its neighbours are priced through it, and the parent pointers are followed
 * back from the end to give the path. Costs, parents and heap slots live in the nodes themselves,
 * so one set of nodes serves one search at a time.
 */
#include "game/combat/navigation/a_star.h"

#include <algorithm>

#include "game/combat/navigation/heap.h"

namespace hk {
namespace {

std::vector<Vec2> Retrace(const PathNode& start, const PathNode& end) {
    std::vector<Vec2> path;
    // The walk stops at the start without reading its parent, which the search does not set.
    for (const PathNode* node = &end; node != &start; node = node->parent) path.push_back(node->pos);
    path.push_back(start.pos);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

int PathNode::CompareTo(const PathNode& other) const {
    if (fCost() != other.fCost()) return fCost() < other.fCost() ? 1 : -1;
    // Totals of 3 + 4 and 5 + 2 tie at 7; the second wins, being 2 from the end.
    if (hCost != other.hCost) return hCost < other.hCost ? 1 : -1;
    return 0;
}

void AStar::CalculatePath(PathNode& start, PathNode& end, std::span<PathNode> allNodes,
                          const PathCallback& callback) {
    callback(Internal_CalculatePath(start, end, allNodes));
}

std::vector<Vec2> AStar::Internal_CalculatePath(PathNode& start, PathNode& end,
                                                std::span<PathNode> allNodes) {
    Heap<PathNode> open(allNodes.size());
    std::vector<bool> closed(allNodes.size());
    open.Add(start);
    while (open.Count() > 0) {
        const PathNode& current = open.RemoveFirst();
        if (&current == &end) return Retrace(start, end);
        closed[static_cast<std::size_t>(&current - allNodes.data())] = true;

        for (const std::size_t link : current.links) {
            if (closed[link]) continue;
            PathNode& neighbour = allNodes[link];
            const bool isOpen = open.Contains(neighbour);
            const float cost = current.gCost + GetDistance(current, neighbour);
            if (isOpen && cost >= neighbour.gCost) continue;

            neighbour.gCost = cost;
            neighbour.hCost = GetDistance(neighbour, end);
            neighbour.parent = &current;
            if (isOpen) {
                // The cost has just fallen and hCost is unchanged, so the node can only rise.
                open.UpdateItem(neighbour);
            } else {
                open.Add(neighbour);
            }
        }
    }
    return {};
}

float AStar::GetDistance(const PathNode& a, const PathNode& b) {
    return Distance(a.pos, b.pos);
}

}  // namespace hk
