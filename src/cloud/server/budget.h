#pragma once

#include <cstddef>
#include <mutex>
#include <optional>

namespace hk::cloud {

/// Bytes that the connections may hold of request bodies and answers, all together. Bodies may fill only
/// part of it, since the answers are what lets the held requests end: a crowd that sends bodies slowly would
/// otherwise leave no room for anybody's answer. What is no larger than a read needs none of it: that is a
/// connection's own cost, like its read buffer, so that the game's small requests and their answers are
/// never turned away because strangers' large ones filled the budget.
class Budget {
public:
    enum class Use { Body, Answer };

    /// What a connection holds of the budget, given back as it goes.
    class Hold {
    public:
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        std::size_t bytes() const { return bytes_; }

    private:
        friend class Budget;
        Hold(Budget* budget, Use use, std::size_t bytes) : budget_(budget), use_(use), bytes_(bytes) {}

        Budget* budget_;
        Use use_;
        std::size_t bytes_;
    };

    /// Bytes up to this are a connection's own and taken from nobody.
    static constexpr std::size_t kOwnBytes = 8 * 1024;

    explicit Budget(std::size_t bytes) : bytes_(bytes), bodyBytes_(bytes - bytes / 4) {}

    /// Nothing when those bytes would not fit.
    std::optional<Hold> Take(Use use, std::size_t bytes);

    /// What all the holds together take of the budget now.
    std::size_t used() const;

private:
    void Give(Use use, std::size_t bytes);

    const std::size_t bytes_;
    const std::size_t bodyBytes_;
    mutable std::mutex mutex_;
    std::size_t used_ = 0;
    std::size_t bodies_ = 0;
};

}  // namespace hk::cloud
