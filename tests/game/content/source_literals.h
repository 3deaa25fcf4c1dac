#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// A string literal of a C++ file, and the call that it is an argument of.
struct SourceLiteral {
    std::string text;
    std::string file;
    int line = 0;
    /// What stands before the innermost open bracket: "kit::Icon", "Add<Skeleton>"; or nothing.
    std::string call;
    /// From 0.
    int argument = 0;
};

/// Leaves out comments and includes.
std::vector<SourceLiteral> LiteralsIn(std::string_view source, const std::string& file);

/// Those of all files in or below `src/game`.
std::vector<SourceLiteral> LiteralsOfTheGame();

}  // namespace hk
