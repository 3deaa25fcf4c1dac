#pragma once

// What every fuzzer shares. A target takes any bytes at all from outside and must answer them with a default
// or a clear error: a crash, a hang, a leak, a sanitizer's report or an error in the log (which means a fault
// of ours, not of the input) is a fault of the game's.
//
// Built with the fuzz preset, each target file is a libFuzzer program of its own. In the ordinary tests the
// targets register themselves instead, and fuzz-tests feeds each one its corpus.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/database.h"
#include "platform/temp_folder.h"

namespace hk::platform {
class Services;
}

namespace hk::fuzz {

using Entry = void (*)(std::string_view input);

/// Runs the target on one input, and aborts if the game logged an error meanwhile.
void Run(Entry entry, std::string_view input);

/// The platform's services over a store of their own, made at the first call and kept until the program ends.
/// The store starts empty for each input.
platform::Services& Game();

/// Reads every saved value that the game keeps, as the menu would after a restore, and aborts on one out of
/// bounds.
void ReadWholeSave();

/// Aborts unless it holds, naming the broken promise if it is given: that is a fault as much as a crash is.
void Check(bool holds, const char* promise = nullptr);

/// A cloud in test mode on a fixed clock, in a file of its own, that `Empty` clears for the next input.
class ScratchCloud {
public:
    /// `wrap`, if given, stands between the storage and its database.
    explicit ScratchCloud(const std::function<cloud::Backend(cloud::Backend)>& wrap = {});

    void Empty();

    cloud::Storage& storage() { return storage_; }
    const cloud::Database& database() const { return database_; }

private:
    TempFolder folder_;
    cloud::Storage storage_;
    std::unique_ptr<cloud::Connection> cleaner_;
    cloud::Database database_;
};

/// Every target in this program, by name.
std::map<std::string, Entry>& Targets();

struct Registration {
    Registration(const char* name, Entry entry) { Targets().emplace(name, entry); }
};

/// Takes the input apart line by line, so that a corpus can be read and written by hand.
class Lines {
public:
    explicit Lines(std::string_view input) : rest_(input) {}

    bool empty() const { return rest_.empty(); }
    /// The next line without its end, or all that is left.
    std::string_view Next();
    /// The first byte of the next line, as a choice among `count`, and takes that line.
    int NextChoice(int count);

private:
    std::string_view rest_;
};

}  // namespace hk::fuzz

#ifdef HEARTKEEP_FUZZER
#define HEARTKEEP_FUZZ_TARGET(name)                                                     \
    static void FuzzOne(std::string_view input);                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ::hk::fuzz::Run(&FuzzOne, {reinterpret_cast<const char*>(data), size});         \
        return 0;                                                                       \
    }                                                                                   \
    static void FuzzOne(std::string_view input)
#else
#define HEARTKEEP_FUZZ_TARGET(name)                                             \
    static void FuzzOne(std::string_view input);                                \
    static const ::hk::fuzz::Registration registration_##name(#name, &FuzzOne); \
    static void FuzzOne(std::string_view input)
#endif
