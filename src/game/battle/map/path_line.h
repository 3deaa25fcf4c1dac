#pragma once

#include <span>

#include "engine/scene/object.h"

namespace hk {

class LineRenderer;

/// A pooled line of marching arrows that shows which way a wave will come.
class PathLine final : public Component {
public:
    /// Shows the line. With `autoOff` it fades by itself after a while.
    void Setup(std::span<const Vec2> points, bool autoOff);
    /// Fades the line out and returns it to its pool.
    void Off();

private:
    void Update() override;
    Routine IEOff();
    LineRenderer& line() const;
    void SetAlpha(float alpha) const;
};

/// Gives an object the `LineRenderer` that draws arrows on the ground.
void AddArrowLine(Object& root);
/// Builds the template "PathLine".
void BuildPathLine(Object& root);

}  // namespace hk
