#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace hk::platform {

class Desktop;

/// That many random bytes from the system, in hex; empty when it has no randomness to give.
std::string RandomHex(std::size_t byteCount);

/// Who is playing. The id is empty until they have signed in.
struct LocalUser {
    std::string id;
    std::string userName;
    bool authenticated = false;
};

/// The sign-in service, as far as the game needs one.
class Account {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~Account() = default;

    /// Makes the service ready, and signs in again a player who has signed in before.
    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer) = 0;
    virtual const LocalUser& user() const = 0;
    /// Proves the user's id to the cloud. It belongs in no log and in no backup.
    virtual const std::string& secret() const = 0;

    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, Answer answer) = 0;
    /// Shows one leaderboard, or all of them for an empty id.
    virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

/// An account made on this device at the first sign-in: a random id and secret in a file of their own, which
/// outlives a data reset and can be copied to another device. Its leaderboards hold this player's best
/// scores.
class DeviceAccount final : public Account {
public:
    DeviceAccount(std::filesystem::path file, Desktop& desktop) : file_(std::move(file)), desktop_(desktop) {}

    void Activate() override;
    void Authenticate(Answer answer) override;
    const LocalUser& user() const override { return user_; }
    const std::string& secret() const override { return secret_; }
    void ReportScore(std::string_view leaderboard, std::int64_t score, Answer answer) override;
    void ShowLeaderboard(std::string_view leaderboard) override;

private:
    bool Create();
    bool Save() const;

    std::filesystem::path file_;
    Desktop& desktop_;
    LocalUser user_;
    std::string secret_;
    std::map<std::string, std::int64_t> bestScores_;
};

}  // namespace hk::platform
