#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/server/tally.h"

namespace hk::cloud {

/// The request line and every header line together, counted however they arrive. The game's requests need
/// well under 1 KiB and a handful of fields.
inline constexpr std::size_t kHeaderBytes = 16 * 1024;
inline constexpr int kMaxFields = 64;

/// Reads one request from its bytes as they arrive, however they are cut, and keeps only what the server
/// reads of it: the request line, a few fields and the body, so that a header costs no more memory than its
/// limits allow however it is cut into fields. It takes the framing of HTTP/1.1 strictly where a proxy in
/// front could read it otherwise, since what one reads as two requests and the other as one is how a
/// request is smuggled past the proxy: a request must have a plain body with one length in digits, one
/// Host if it is HTTP/1.1, and no folded lines. Empty lines before a request line are passed over, as some
/// clients send one after a body; they count towards the header's bytes. A method other than POST is
/// refused with 405.
class RequestReader {
public:
    enum class Stage {
        Header,   ///< Wants more of the header.
        Body,     ///< The header is whole and was accepted; wants the body, if it has one.
        Whole,    ///< The request is whole; what follows it belongs to the next.
        Refused,  ///< See `refusal`. Nothing more can be read from the connection.
    };

    struct Refusal {
        Refused kind = Refused::Malformed;
        unsigned status = 400;
        const char* reason = "";
    };

    RequestReader();
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Reads from the front of `bytes`, which begin where the last call's taken bytes ended, and answers how
    /// many it took. It stops at the end of the header, so that the caller may look at it before the body
    /// is read; while the header is not whole it may take nothing and keep the bytes for the next call.
    std::size_t Take(std::string_view bytes);

    Stage stage() const { return stage_; }
    const Refusal& refusal() const { return refusal_; }

    /// Once the request line is read: whether it asks for a head alone, whose answer has no body.
    bool headOnly() const { return headOnly_; }
    /// Once the header is whole: the path and the query, also of a target sent in absolute form.
    std::string_view target() const { return target_; }
    /// 10 for HTTP/1.0, otherwise 11.
    unsigned version() const { return version_; }
    std::string_view authorization() const { return authorization_; }
    std::uint64_t length() const { return length_; }
    bool expectsContinue() const { return expectsContinue_; }
    bool keepAlive() const;

    /// Once the request is whole.
    std::string TakeBody() { return std::move(body_); }

private:
    class Parser;

    std::size_t ReadHeader(std::string_view bytes);
    /// Whether a line of the header so far begins with a space or a tab: a folded field, or space before
    /// the first field.
    bool FindsFold(std::string_view header);
    void Check();
    void Refuse(Refused kind, unsigned status, const char* reason);

    std::unique_ptr<Parser> parser_;
    Stage stage_ = Stage::Header;
    Refusal refusal_;
    /// The empty lines passed over before the request line.
    std::size_t skipped_ = 0;
    bool started_ = false;
    /// What Beast has taken of the header, and how far past that the folds have been looked for.
    std::size_t headerTaken_ = 0;
    std::size_t scanned_ = 0;
    bool headerEnded_ = false;

    std::string target_;
    bool headOnly_ = false;
    unsigned version_ = 11;
    std::string authorization_;
    std::uint64_t length_ = 0;
    bool expectsContinue_ = false;
    std::string body_;
};

}  // namespace hk::cloud
