// Each fuzzer's corpus, and the inputs that once broke the game, replayed at every test run: a regression
// shows up here without clang, and under the sanitizers with ./run sanitize.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/render/texture.h"
#include "fuzz/fuzz_target.h"

namespace hk::fuzz {
namespace {

std::string ReadInput(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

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
        SCOPED_TRACE(file.path().filename().string());
        fuzz::Run(Targets().at(GetParam()), ReadInput(file.path()));
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

// A banner of a few hundred bytes that declared 32767 × 32767 pixels took 3 GB and seconds to refuse.
TEST(FuzzFindings, AHugePictureIsRefusedBeforeItIsDecoded) {
    constexpr long kMostKilobytes = 100 * 1024;
    const std::string small =
        ReadInput(std::filesystem::path(HEARTKEEP_FUZZ_CORPUS) / "promotion_list/banner.jpg");
    const std::string huge =
        ReadInput(std::filesystem::path(HEARTKEEP_FUZZ_CORPUS) / "promotion_list/huge_jpeg");
    const Bitmap banner = Bitmap::Decode(small);
    EXPECT_EQ(banner.width, 8);
    EXPECT_EQ(banner.height, 4);

    const long before = PeakKilobytes();
    EXPECT_TRUE(Bitmap::Decode(huge).empty());
    EXPECT_LT(PeakKilobytes() - before, kMostKilobytes);
}

}  // namespace
}  // namespace hk::fuzz
