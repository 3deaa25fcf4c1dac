#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/clock.h"

namespace hk::platform {

/// Where usage events go.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

/// The social network's SDK, which only wants to hear that the game was started.
class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
};

/// Serves as both with lines in a local file; nothing leaves the device. A full log becomes "<file>.old", so
/// the two together never take much more than twice `kMaxBytes`.
class UsageLog final : public Analytics, public Social {
public:
    static constexpr std::uintmax_t kMaxBytes = 128 * 1024;

    UsageLog(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override;

private:
    std::filesystem::path file_;
    const Clock& clock_;
    bool initialized_ = false;
};

}  // namespace hk::platform
