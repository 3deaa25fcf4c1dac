#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace hk {

/// One value of a JSON file that is being read; good until `ReadData` returns. Every mistake throws an
/// `AssetError` with the file and the key.
///
/// `As<T>` works for any `T` with a `void Read(const Data&, T&)` in its namespace, and for vectors of them.
class Data {
public:
    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A member that must be there.
    Data operator[](std::string_view key) const;
    std::optional<Data> Find(std::string_view key) const;
    /// An element that must be there.
    Data At(std::size_t index) const;
    std::vector<Data> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Data>> Members() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    /// Reads a member that must be there.
    template <class T>
    void Field(std::string_view key, T& value) const {
        Read((*this)[key], value);
    }

    /// Reads a member if it is there, and otherwise leaves `value` alone.
    template <class T>
    void Optional(std::string_view key, T& value) const {
        if (const auto member = Find(key)) Read(*member, value);
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        Optional(key, fallback);
        return fallback;
    }

    /// Lets unread keys in and below this value pass, for formats that other programs write.
    void AllowUnknownKeys() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    friend void ParseData(std::string_view, std::string_view, const std::function<void(const Data&)>&);
    friend void Read(const Data&, bool&);
    friend void Read(const Data&, double&);
    friend void Read(const Data&, std::string&);

    Data(Document& document, const void* node) : document_(&document), node_(node) {}

    Document* document_;
    const void* node_;  // untyped, to keep the JSON library out of this header
};

/// Hands the asset `name` to `read`, then fails on any key that `read` did not ask for.
void ReadData(std::string_view name, const std::function<void(const Data&)>& read);
/// The same for JSON text; `name` only labels the errors.
void ParseData(std::string_view text, std::string_view name, const std::function<void(const Data&)>& read);

void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, double& value);
void Read(const Data& data, std::string& value);
/// From [x, y].
void Read(const Data& data, Vec2& value);
/// From "#rrggbb" or "#rrggbbaa".
void Read(const Data& data, Color& value);

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

/// The whole asset `name` as a `T`.
template <class T>
T LoadData(std::string_view name) {
    T value{};
    ReadData(name, [&value](const Data& data) { Read(data, value); });
    return value;
}

}  // namespace hk
