#include "cloud/server/request_reader.h"

// Beast speaks of text in the standard library's views, as the rest of the cloud does.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <limits>
#include <optional>

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include "cloud/protocol.h"

namespace hk::cloud {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr char kPlainOnly[] = "send a POST with one Content-Length in digits and no encoding";

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// A target in absolute form, `http://host:port/path?query` as a client speaking to a proxy sends it,
/// stands for its path and query; a server must take that form too. The host it names is not checked,
/// since one server answers to every name. Nothing for an address without a host, which is invalid.
std::optional<std::string> OriginForm(std::string_view target) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (target.size() < scheme.size() || !beast::iequals(target.substr(0, scheme.size()), scheme))
            continue;
        const std::string_view rest = target.substr(scheme.size());
        const std::size_t path = std::min(rest.find_first_of("/?"), rest.size());
        if (path == 0) return std::nullopt;
        if (path == rest.size() || rest[path] == '?') return "/" + std::string(rest.substr(path));
        return std::string(rest.substr(path));
    }
    return std::string(target);
}

}  // namespace

/// Beast's parser, told to keep only what the reader wants.
class RequestReader::Parser final : public http::basic_parser<true> {
public:
    explicit Parser(RequestReader& reader) : reader_(reader) {
        header_limit(kHeaderBytes);
        // The declared length is checked against the limit once the header is read, which answers a body
        // that is too large. Beast 1.74 compares a length with no limit as exceeding it, so the largest one
        // stands for none.
        body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    /// The size limit holds only for a body whose length is declared once, plainly, and that does not
    /// unpack into more. Two lengths, even equal ones, are how a request is smuggled past a proxy that reads
    /// the other.
    bool HasPlainBody() const { return lengths_ == 1 && IsDigits(length_) && !encoded_; }

    bool IsPost() const { return method_ == http::verb::post; }

    /// HTTP/1.1 asks for exactly one, and HTTP/1.0 knows it as an extension.
    bool HasOneHost() const { return hosts_ == 1 || (reader_.version_ == 10 && hosts_ == 0); }

private:
    void on_request_impl(http::verb verb, std::string_view, std::string_view target, int version,
                         beast::error_code& error) override {
        method_ = verb;
        reader_.headOnly_ = verb == http::verb::head;
        reader_.version_ = version == 10 ? 10 : 11;
        auto origin = OriginForm(target);
        if (!origin) {
            error = http::error::bad_target;
            return;
        }
        reader_.target_ = std::move(*origin);
    }

    void on_response_impl(int, std::string_view, int, beast::error_code& error) override {
        error = http::error::bad_method;
    }

    void on_field_impl(http::field name, std::string_view, std::string_view value,
                       beast::error_code& error) override {
        if (++fields_ > kMaxFields) {
            error = http::error::header_limit;
            return;
        }
        switch (name) {
            case http::field::authorization:
                if (reader_.authorization_.empty()) reader_.authorization_ = value;
                break;
            case http::field::content_length:
                if (lengths_++ == 0) length_ = value;
                break;
            case http::field::host: ++hosts_; break;
            case http::field::transfer_encoding:
            case http::field::content_encoding: encoded_ = true; break;
            // A client of HTTP/1.0 knows no interim answer, and would take one as its answer.
            case http::field::expect:
                reader_.expectsContinue_ = reader_.version_ == 11 && beast::iequals(value, "100-continue");
                break;
            default: break;
        }
    }

    void on_header_impl(beast::error_code&) override {}

    /// The length was checked, and held against the budget, before the body is read.
    void on_body_init_impl(const boost::optional<std::uint64_t>& declared, beast::error_code&) override {
        if (declared) reader_.body_.reserve(*declared);
    }

    std::size_t on_body_impl(std::string_view bytes, beast::error_code&) override {
        reader_.body_.append(bytes);
        return bytes.size();
    }

    // A chunked body is refused with its header, before it is read.
    void on_chunk_header_impl(std::uint64_t, std::string_view, beast::error_code& error) override {
        error = http::error::bad_transfer_encoding;
    }
    std::size_t on_chunk_body_impl(std::uint64_t, std::string_view, beast::error_code& error) override {
        error = http::error::bad_transfer_encoding;
        return 0;
    }

    void on_finish_impl(beast::error_code&) override {}

    RequestReader& reader_;
    http::verb method_ = http::verb::unknown;
    std::string length_;
    int lengths_ = 0;
    int hosts_ = 0;
    int fields_ = 0;
    bool encoded_ = false;
};

RequestReader::RequestReader() : parser_(std::make_unique<Parser>(*this)) {}

RequestReader::~RequestReader() = default;

bool RequestReader::keepAlive() const {
    return parser_->is_header_done() && parser_->keep_alive();
}

std::size_t RequestReader::Take(std::string_view bytes) {
    if (stage_ == Stage::Header) return ReadHeader(bytes);
    if (stage_ != Stage::Body) return 0;
    beast::error_code error;
    std::size_t taken = 0;
    while (taken < bytes.size() && !parser_->is_done()) {
        const std::size_t used =
            parser_->put(boost::asio::buffer(bytes.data() + taken, bytes.size() - taken), error);
        taken += used;
        if (error == http::error::need_more) error = {};
        if (error) {
            Refuse(Refused::Malformed, 400, "the body is malformed");
            return taken;
        }
        if (used == 0) break;
    }
    if (parser_->is_done()) stage_ = Stage::Whole;
    return taken;
}

std::size_t RequestReader::ReadHeader(std::string_view bytes) {
    std::size_t taken = 0;
    // Empty lines before the request line are passed over, within the header's bytes.
    while (!started_) {
        const std::string_view rest = bytes.substr(taken);
        if (rest.starts_with("\r\n")) {
            taken += 2;
            skipped_ += 2;
        } else if (rest.empty() || rest == "\r") {
            break;
        } else {
            started_ = true;
        }
        if (skipped_ > kHeaderBytes) {
            Refuse(Refused::TooLarge, 431, "the header is too large");
            return taken;
        }
    }
    if (!started_) return taken;

    const std::string_view header = bytes.substr(taken);
    if (FindsFold(header)) {
        Refuse(Refused::Malformed, 400, "a header line may not be folded");
        return taken;
    }
    beast::error_code error;
    const std::size_t used = parser_->put(boost::asio::buffer(header.data(), header.size()), error);
    if (error == http::error::need_more) error = {};
    taken += used;
    headerTaken_ += used;
    scanned_ = scanned_ > used ? scanned_ - used : 0;
    // Counted whole: a header that comes a line at a time is as large as one that comes at once, and Beast
    // may take its first lines before the rest has come.
    const std::size_t size = skipped_ + headerTaken_ + (parser_->is_header_done() ? 0 : header.size() - used);
    if (error == http::error::header_limit || size > kHeaderBytes) {
        Refuse(Refused::TooLarge, 431, "the header is too large");
    } else if (error) {
        Refuse(Refused::Malformed, 400, "the request is malformed");
    } else if (parser_->is_header_done()) {
        Check();
    }
    return taken;
}

bool RequestReader::FindsFold(std::string_view header) {
    if (headerEnded_) return false;
    for (; scanned_ < header.size(); ++scanned_) {
        // Beast takes whole lines only, so what it has taken ended one.
        const bool startsLine =
            scanned_ == 0 ? headerTaken_ > 0 : scanned_ >= 2 && header.substr(scanned_ - 2, 2) == "\r\n";
        if (!startsLine) continue;
        const char first = header[scanned_];
        if (first == ' ' || first == '\t') return true;
        // The empty line that ends the header; what follows is a body.
        if (first == '\r') {
            headerEnded_ = true;
            return false;
        }
    }
    return false;
}

void RequestReader::Check() {
    // Its length may be in doubt too, but the method says what is wrong.
    if (!parser_->IsPost()) return Refuse(Refused::Malformed, 405, "only POST is served");
    if (!parser_->HasPlainBody()) return Refuse(Refused::Malformed, 400, kPlainOnly);
    if (!parser_->HasOneHost()) return Refuse(Refused::Malformed, 400, "a request names one Host");
    length_ = *parser_->content_length();
    if (length_ > kMaxBodyBytes) return Refuse(Refused::TooLarge, 413, "the body is too large");
    stage_ = parser_->is_done() ? Stage::Whole : Stage::Body;
}

void RequestReader::Refuse(Refused kind, unsigned status, const char* reason) {
    stage_ = Stage::Refused;
    refusal_ = {kind, status, reason};
}

}  // namespace hk::cloud
