/*
 * Feeds faulty JSON to a small reader and checks that each error begins with the file name and,
 * where the text parses, the path to the key.
 */
#include "engine/assets/data.h"

#include <gmock/gmock.h>

namespace hk {
namespace {

TEST(Data, EveryMistakeNamesTheFileAndTheKey) {
    const auto read = [](const Data& data) {
        // Only "price" is ever asked for, which is what makes "prise" an unknown key.
        for (const Data& tower : data["towers"].Items()) tower["price"].As<int>();
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"towers": [{"price": 1}, {}]})", "shop.json: towers[1]: lacks the key \"price\""},
        {R"({"towers": [{"price": 1, "prise": 2}]})", "shop.json: towers[0].prise: is an unknown key"},
        {R"({"towers": [{"price": "1"}]})", "shop.json: towers[0].price: must be a number"},
        {R"({"towers": [{"price": 1.5}]})", "shop.json: towers[0].price: must be a whole number"},
        {R"({"towers": 3})", "shop.json: towers: must be a list"},
        {R"({"towers": [)", "shop.json: "},
    };
    for (const auto& [text, message] : cases) {
        // The outer parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, text = text] { ParseData(text, "shop.json", read); }),
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace hk
