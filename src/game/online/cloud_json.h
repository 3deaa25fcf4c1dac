#pragma once

// Slow to compile: include it from .cpp files only.

#include <map>
#include <optional>
#include <string>

#include "game/foundation/state/json_parse.h"
#include "game/online/cloud_database_manager.h"

namespace hk {

/// None after a failed read, for an empty path, and for a value that is no `T`.
template <class T>
std::optional<T> ParseRecord(const Snapshot& snapshot) {
    return snapshot ? JsonParse::FromJson<T>(snapshot->json) : std::nullopt;
}

/// The children of a collection by their keys; empty wherever `ParseRecord` gives none.
template <class T>
std::map<std::string, T> ParseRecords(const Snapshot& snapshot) {
    return ParseRecord<std::map<std::string, T>>(snapshot).value_or(std::map<std::string, T>{});
}

/// `ParseRecords` for records with an `id`. That is their key, whatever their body claims.
template <class T>
std::map<std::string, T> ParsePlayers(const Snapshot& snapshot) {
    auto records = ParseRecords<T>(snapshot);
    std::erase_if(records, [](const auto& entry) { return !cloud::IsPlayerId(entry.first); });
    for (auto& [id, record] : records) record.id = id;
    return records;
}

/// The cloud's form of a tuple: {"Item1": …, "Item2": …}.
template <class... Items>
nlohmann::json TupleToJson(const Items&... items) {
    nlohmann::json json;
    int number = 0;
    ((json["Item" + std::to_string(++number)] = items), ...);
    return json;
}

/// An item that is missing keeps its value.
template <class... Items>
void TupleFromJson(const nlohmann::json& json, Items&... items) {
    int number = 0;
    ((items = json.value("Item" + std::to_string(++number), items)), ...);
}

}  // namespace hk
