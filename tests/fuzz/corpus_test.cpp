// Each fuzzer's corpus, and the inputs that once broke the game, replayed at every test run: a regression
// shows up here without clang, and under the sanitizers with ./run sanitize.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"

namespace hk::fuzz {
namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Targets()) names.push_back(name);
    return names;
}

class FuzzCorpus : public testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, EveryInputIsAnsweredWithoutAFault) {
    const std::filesystem::path folder = std::filesystem::path(HEARTKEEP_FUZZ_CORPUS) / GetParam();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no corpus for " << GetParam();
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        SCOPED_TRACE(file.path().filename().string());
        fuzz::Run(Targets().at(GetParam()), bytes.str());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hk::fuzz
