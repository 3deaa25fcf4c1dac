#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace hk::platform {

/// The typed key-value store that holds the player's progress. Reads come from memory and see every write at
/// once; `Commit` puts all writes since the last one on disk together, or none of them.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Opens or creates the file. A damaged one is set aside and the store starts empty; any other failure
    /// throws, so that a save which is merely out of reach is never replaced.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    // An entry of another type reads as missing.
    int GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const {
        return Get(key, std::string(fallback));
    }

    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// False when the disk refused (it is full, say): the writes stay pending for the next call.
    bool Commit();

    /// Whether the entry has been written since the last `Commit` that went through.
    bool Unsaved(const std::string& key) const { return changed_.contains(key); }

    /// Every entry, as reads see it, in key order.
    const std::map<std::string, Value, std::less<>>& entries() const { return entries_; }

    /// Where the damaged file that was found at the opening now lies.
    const std::optional<std::filesystem::path>& damagedFile() const { return damagedFile_; }

private:
    class Database;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = entries_.find(key);
        const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Load(const std::filesystem::path& file);
    void WriteChanges();

    std::unique_ptr<Database> database_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string> changed_;
    std::optional<std::filesystem::path> damagedFile_;
};

}  // namespace hk::platform
