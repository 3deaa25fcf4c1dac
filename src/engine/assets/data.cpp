/*
 * Wraps a parsed JSON tree in light handles and notes which keys are asked for. ParseData owns the
 * document on its stack, hands the root to the reader, and then walks the tree to fail on a key
 * that was not asked for. Find and Members do the noting, while the Read overloads check a value's
 * type before converting it. A handle points into that document, so it must not be kept after the
 * callback.
 */
#include "engine/assets/data.h"

#include <limits>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace hk {
namespace {

using Json = nlohmann::ordered_json;

const Json& Node(const void* node) {
    return *static_cast<const Json*>(node);
}

/// The way from `from` down to `target`, like ".towers[2].range". Only errors pay for it.
std::optional<std::string> KeyOf(const Json& from, const void* target) {
    // Values are matched by address, so two equal numbers in different places are told apart. An
    // empty text marks the hit, and each level puts its own step in front on the way back:
    // ".range", then "[2].range", then ".towers[2].range".
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, value] : from.items()) {
        if (const auto rest = KeyOf(value, target))
            return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    }
    return std::nullopt;
}

}  // namespace

// Both sets hold addresses of nodes inside `root`, so the tree must not change once reading has
// begun.
struct Data::Document {
    std::string_view name;
    Json root;
    std::unordered_set<const void*> asked;
    std::unordered_set<const void*> lenient;

    void CheckAllAsked(const Json& node) {
        // A lenient node ends the walk for its whole subtree, and a plain value has no keys to
        // check.
        if (!node.is_structured() || lenient.contains(&node)) return;
        for (const Json& value : node) {
            // Elements of a list have no key and are only walked through. Asking for an object
            // does not cover its members: each of them must be asked for as well.
            if (node.is_object() && !asked.contains(&value)) Data(*this, &value).Fail("is an unknown key");
            CheckAllAsked(value);
        }
    }
};

bool Data::IsNull() const {
    return Node(node_).is_null();
}
bool Data::IsNumber() const {
    return Node(node_).is_number();
}
bool Data::IsString() const {
    return Node(node_).is_string();
}
bool Data::IsArray() const {
    return Node(node_).is_array();
}
bool Data::IsObject() const {
    return Node(node_).is_object();
}

Data Data::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail(fmt::format("lacks the key \"{}\"", key));
    return *member;
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsObject()) Fail("must be an object");
    const auto found = Node(node_).find(std::string(key));
    if (found == Node(node_).end()) return std::nullopt;
    // Finding a key is enough to count as asking, even if its value is then left unread.
    document_->asked.insert(&*found);
    return Data(*document_, &*found);
}

Data Data::At(std::size_t index) const {
    // Index 2 in a list of two fails with "must be a list of at least 3".
    if (!IsArray() || index >= Node(node_).size())
        Fail(fmt::format("must be a list of at least {}", index + 1));
    return {*document_, &Node(node_)[index]};
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<Data> items;
    for (const Json& item : Node(node_)) items.push_back({*document_, &item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& [key, value] : Node(node_).items()) {
        // Walking over the members asks for all of them, which suits objects whose keys are free
        // names.
        document_->asked.insert(&value);
        members.emplace_back(key, Data(*document_, &value));
    }
    return members;
}

void Data::AllowUnknownKeys() const {
    document_->lenient.insert(node_);
}

void Data::Fail(std::string_view problem) const {
    std::string key = KeyOf(document_->root, node_).value_or("");
    // A path through an object starts with a dot, which is dropped. The root's own path is empty,
    // and the message then leaves the key out.
    if (key.starts_with('.')) key.erase(0, 1);
    throw AssetError(fmt::format("{}: {}{}{}", document_->name, key, key.empty() ? "" : ": ", problem));
}

void ReadData(std::string_view name, const std::function<void(const Data&)>& read) {
    ParseData(Assets::ReadText(name), name, read);
}

void ParseData(std::string_view text, std::string_view name, const std::function<void(const Data&)>& read) {
    Data::Document document{name, {}, {}, {}};
    try {
        document.root = Json::parse(text);
    } catch (const Json::exception& error) {
        // The message starts with the library's own code for the error, in brackets.
        const std::string_view message = error.what();
        // Without a bracket, find gives npos, and adding one wraps to 0, so the whole message is
        // kept.
        throw AssetError(fmt::format("{}:{}", name, message.substr(message.find(']') + 1)));
    }
    read(Data(document, &document.root));
    // This must come after `read`, since only then is it known which keys were asked for.
    document.CheckAllAsked(document.root);
}

void Read(const Data& data, bool& value) {
    if (!Node(data.node_).is_boolean()) data.Fail("must be true or false");
    value = Node(data.node_).get<bool>();
}

void Read(const Data& data, int& value) {
    const auto number = data.As<double>();
    // Reading by way of a double lets 3.0 pass and stops 3.5. The range is checked before the
    // cast, which is undefined for a number that does not fit.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        data.Fail("must be a whole number");
    }
    value = static_cast<int>(number);
}

void Read(const Data& data, float& value) {
    value = static_cast<float>(data.As<double>());
}

void Read(const Data& data, double& value) {
    if (!data.IsNumber()) data.Fail("must be a number");
    value = Node(data.node_).get<double>();
}

void Read(const Data& data, std::string& value) {
    if (!data.IsString()) data.Fail("must be a text");
    value = Node(data.node_).get<std::string>();
}

void Read(const Data& data, Vec2& value) {
    // The size is checked here because At would let a longer list pass.
    if (data.Items().size() != 2) data.Fail("must be [x, y]");
    value = {data.At(0).As<float>(), data.At(1).As<float>()};
}

void Read(const Data& data, Color& value) {
    const auto color = Color::Parse(data.As<std::string>());
    if (!color) data.Fail("must be a colour like \"#ffc233\"");
    value = *color;
}

}  // namespace hk
