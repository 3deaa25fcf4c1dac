/*
 * Keeps a player's identity and best scores together in one JSON file and signs in from it.
 * Authenticating first tries to load that file and creates an account only if this signs nobody
 * in. Every save writes the whole record from the members, so they must be up to date before it.
 */
#include "platform/account.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"

namespace hk::platform {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kSecretBytes = 32;

// Lowercase only, as `RandomHex` writes it; 16 bytes make exactly 32 digits.
bool IsHex(std::string_view text, std::size_t byteCount) {
    return text.size() == 2 * byteCount &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

LocalUser SignedInAs(const std::string& id) {
    // Six hex digits always fit `stoul`. An id starting with "00ffff" gives 65535, hence
    // "Keeper5535"; two ids can share a name.
    const auto number = std::stoul(id.substr(0, 6), nullptr, 16) % 10'000;
    return {id, fmt::format("Keeper{:04}", number), true};
}

}  // namespace

std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // `getentropy` refuses more than 256 bytes at once, which also ends in an empty text.
    if (getentropy(bytes.data(), bytes.size()) != 0) return {};
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void DeviceAccount::Activate() {
    const std::optional<std::string> contents = ReadFile(file_);
    if (user_.authenticated || !contents) return;
    try {
        const auto record = nlohmann::json::parse(*contents);
        const auto id = record.at("id").get<std::string>();
        const auto secret = record.at("secret").get<std::string>();
        // A record without scores is still valid and keeps the current ones.
        bestScores_ = record.value("bestScores", bestScores_);
        if (IsHex(id, kIdBytes) && IsHex(secret, kSecretBytes)) {
            user_ = SignedInAs(id);
            secret_ = secret;
            return;
        }
    } catch (const nlohmann::json::exception&) {
        // The parser's message quotes the text around the fault, which may be the secret.
    }
    Log::Warning("{} is damaged; it has been kept as {}", file_.string(), SetAside(file_).string());
}

void DeviceAccount::Authenticate(Answer answer) {
    Activate();
    answer(user_.authenticated || Create());
}

bool DeviceAccount::Create() {
    // A file that is there but could not be read may be the only key to the player's backup.
    if (std::filesystem::exists(file_)) return false;

    const std::string id = RandomHex(kIdBytes);
    secret_ = RandomHex(kSecretBytes);
    // `Save` reads the members, so they are filled first and emptied again if the file cannot be
    // written.
    if (!id.empty() && !secret_.empty()) {
        user_ = SignedInAs(id);
        if (Save()) return true;
    }
    user_ = {};
    secret_.clear();
    return false;
}

bool DeviceAccount::Save() const {
    const nlohmann::json record{{"id", user_.id}, {"secret", secret_}, {"bestScores", bestScores_}};
    return WritePrivateFile(file_, record.dump(2) + '\n');
}

void DeviceAccount::ReportScore(std::string_view leaderboard, std::int64_t score, Answer answer) {
    if (user_.authenticated) {
        // Inserts only for a new leaderboard; otherwise this is the old best. With 300 stored, a
        // report of 250 leaves 300.
        std::int64_t& best = bestScores_.try_emplace(std::string(leaderboard), score).first->second;
        best = std::max(best, score);
    }
    const bool saved = user_.authenticated && Save();
    if (answer) answer(saved);
}

void DeviceAccount::ShowLeaderboard(std::string_view leaderboard) {
    std::vector<std::string> lines;
    for (const auto& [id, score] : bestScores_) {
        if (leaderboard.empty() || leaderboard == id) lines.push_back(fmt::format("{} {}", id, score));
    }
    if (!lines.empty()) desktop_.Notify(user_.userName, fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace hk::platform
