#pragma once

namespace hk {

/// What other scenes leave for the menu to do when it starts.
enum class MenuAction { selectStage };

}  // namespace hk
