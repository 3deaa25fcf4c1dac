/*
 * Turns the text of a request into a `Request` and has the database answer it. `OperationIn` takes
 * the operation's name from the path and `ReadQuery` fills a `WireRequest` from the query; `Serve`
 * then looks the name up, converts the fields with `RequestOf` and hands them on. Nothing here
 * keeps state between calls.
 */
#include "cloud/server/wire.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "cloud/database.h"

namespace hk::cloud {
namespace {

struct Field {
    std::string_view name;
    std::string WireRequest::*member;
};
constexpr Field kQueryFields[] = {{"path", &WireRequest::path},
                                  {"orderBy", &WireRequest::orderBy},
                                  {"limit", &WireRequest::limit},
                                  {"revision", &WireRequest::revision}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A `%` without two hex digits after it stands for itself.
std::string Decoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // `%2F` gives 2 * 16 + 15 = 47, a slash. The result is not decoded again, so `%252F`
            // ends as `%2F`.
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// What comes before the first separator, and what after it; all of the text and nothing if there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

void ReadQuery(std::string_view query, WireRequest& request) {
    bool seen[std::size(kQueryFields)] = {};
    while (!query.empty()) {
        // Split before decoding, so that an encoded `%26` or `%3D` stays part of a value instead
        // of ending it.
        const auto [pair, rest] = Split(query, '&');
        const auto [name, value] = Split(pair, '=');
        query = rest;
        const std::string decodedName = Decoded(name);
        for (std::size_t field = 0; field < std::size(kQueryFields); ++field) {
            // Of `limit=5&limit=9` the 5 stays, since the second finds the field seen. A name that
            // matches no field is dropped.
            if (seen[field] || decodedName != kQueryFields[field].name) continue;
            seen[field] = true;
            request.*kQueryFields[field].member = Decoded(value);
        }
    }
}

std::optional<std::string_view> OperationIn(std::string_view path) {
    static constexpr std::string_view kPrefix = "/v1/";
    static constexpr std::size_t kLongestName = 16;
    if (!path.starts_with(kPrefix)) return std::nullopt;
    path.remove_prefix(kPrefix.size());
    const bool named =
        !path.empty() && path.size() <= kLongestName &&
        std::all_of(path.begin(), path.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    // A view into the caller's text, valid only as long as that is. `/v1/` alone, a further slash,
    // a capital or a digit all give nothing.
    return named ? std::optional(path) : std::nullopt;
}

Request RequestOf(Operation operation, WireRequest wire) {
    Request request{.operation = operation,
                    .path = std::move(wire.path),
                    .json = std::move(wire.body),
                    .orderBy = std::move(wire.orderBy),
                    .revision = std::move(wire.revision)};
    // Reads the leading digits, so `12x` gives 12; without any, or with a number too large for the
    // field, `request.limit` keeps its initial value. `wire.limit` is still whole here, as only
    // the other fields were moved from.
    std::from_chars(wire.limit.data(), wire.limit.data() + wire.limit.size(), request.limit);
    return request;
}

Answer Serve(const Database& database, std::string_view operationName, const WireRequest& wire) {
    const auto operation = OperationNamed(operationName);
    if (!operation) return {Status::Invalid, "there is no such operation"};
    // `RequestOf` takes its own copy of `wire` and moves out of that, so the caller's request
    // stays intact.
    Answer answer = database.Handle(FromAuthorization(wire.authorization), RequestOf(*operation, wire));
    // What went wrong inside is the operator's business and not the caller's.
    if (answer.status == Status::Unavailable) answer.text = "the storage is unavailable";
    return answer;
}

}  // namespace hk::cloud
