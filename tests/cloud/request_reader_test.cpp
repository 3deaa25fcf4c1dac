/*
 * Feeds requests to a `RequestReader` with no socket between, and checks what it keeps, what it
 * refuses and what it leaves unread. Most cases are rows of one table, built by small helpers and
 * read through `ReadInPieces` at several piece sizes, so that the place where the bytes are cut
 * cannot change the outcome. Two further tests look at the reader directly: at the fields it has
 * ready between the header and the body, and at the form in which it keeps the target.
 */
#include "cloud/server/request_reader.h"

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "cloud/read_in_pieces.h"

namespace hk::cloud {
namespace {

using Stage = RequestReader::Stage;

using Outcome = ReadOutcome;

// The length is counted from `body`, so a `head` that brings a length of its own makes two. Each
// line of `head` has to end in CRLF, since the next field follows it directly. With an empty head
// and body the request is 63 bytes: 42 of request line and 21 of length and empty line.
std::string Request(const std::string& head, const std::string& body = "",
                    const std::string& version = "1.1") {
    return fmt::format("POST /v1/write?path=Backup/anna HTTP/{}\r\n{}Content-Length: {}\r\n\r\n{}", version,
                       head, body.size(), body);
}

std::string Fields(int count) {
    std::string fields;
    for (int i = 0; i < count; ++i) fields += "X: a\r\n";
    return fields;
}

std::string EmptyLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "\r\n";
    return lines;
}

TEST(RequestReader, ReadsTheSameHoweverTheBytesAreCut) {
    const std::string host = "Host: a\r\n";
    struct Shape {
        const char* name;
        std::string bytes;
        Outcome read;
    };
    // The limit counts the request line with the fields. A header here is 77 bytes plus the value
    // of `X`: 16,310 of those make 16,387, over 16,384 only because of the request line, and
    // 16,294 make 16,371, which still fits. The 64 fields are 62 from `Fields`, the host and the
    // length. The 8,193 empty lines are 16,386 bytes.
    const Shape shapes[] = {
        {"plain", Request(host, "{}"), {Stage::Whole, 0, "{}"}},
        {"what follows is the next request's",
         Request(host, "1") + "POST",
         {Stage::Whole, 0, "1", false, "POST"}},
        {"an empty line before it", "\r\n" + Request(host, "1"), {Stage::Whole, 0, "1"}},
        {"two empty lines before it", "\r\n\r\n" + Request(host, "1"), {Stage::Whole, 0, "1"}},
        {"empty lines past the header's bytes",
         EmptyLines(8 * 1024 + 1) + Request(host),
         {Stage::Refused, 431}},
        {"a folded length",
         "POST /v1/write HTTP/1.1\r\nHost: a\r\nContent-Length:\r\n 1\r\n\r\n1",
         {Stage::Refused, 400}},
        {"a folded field", Request(host + "X: a\r\n\tb\r\n", "1"), {Stage::Refused, 400}},
        {"space before the first field", Request(" " + host, "1"), {Stage::Refused, 400}},
        {"a fold after the first lines came",
         Request(host + "X: " + std::string(60, 'a') + "\r\nY: 5\r\n z\r\n", "1"),
         {Stage::Refused, 400}},
        {"a body that looks folded", Request(host, "\r\n x"), {Stage::Whole, 0, "\r\n x"}},
        {"HTTP/1.1 without a host", Request("", "1"), {Stage::Refused, 400}},
        {"two hosts", Request(host + host, "1"), {Stage::Refused, 400}},
        {"HTTP/1.0 without a host", Request("", "1", "1.0"), {Stage::Whole, 0, "1"}},
        {"HTTP/1.0 expecting to continue",
         Request("Expect: 100-continue\r\n", "1", "1.0"),
         {Stage::Whole, 0, "1"}},
        {"HTTP/1.1 expecting to continue",
         Request(host + "Expect: 100-continue\r\n", "1"),
         {Stage::Whole, 0, "1", true}},
        {"64 fields", Request(host + Fields(62), "1"), {Stage::Whole, 0, "1"}},
        {"65 fields", Request(host + Fields(63), "1"), {Stage::Refused, 431}},
        {"16 KiB of header",
         Request(host + "X: " + std::string(16 * 1024, 'a') + "\r\n"),
         {Stage::Refused, 431}},
        {"just over 16 KiB after the request line came",
         Request(host + "X: " + std::string(16 * 1024 - 74, 'a') + "\r\n"),
         {Stage::Refused, 431}},
        {"just under 16 KiB after the request line came",
         Request(host + "X: " + std::string(16 * 1024 - 90, 'a') + "\r\n"),
         {Stage::Whole}},
        {"two lengths", Request(host + "Content-Length: 1\r\n", "1"), {Stage::Refused, 400}},
        {"chunked", Request(host + "Transfer-Encoding: chunked\r\n", "1"), {Stage::Refused, 400}},
        {"too large",
         "POST /v1/write HTTP/1.1\r\nHost: a\r\nContent-Length: 300000\r\n\r\n",
         {Stage::Refused, 413}},
        {"not a POST", "GET /v1/read HTTP/1.1\r\nHost: a\r\n\r\n", {Stage::Refused, 405}},
        {"not a POST, with a body",
         "PUT /v1/write HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\n1",
         {Stage::Refused, 405}},
        {"an absolute target without a host",
         "POST http:///v1/time HTTP/1.1\r\nHost: a\r\n\r\n",
         {Stage::Refused, 400}},
    };
    for (const Shape& shape : shapes) {
        // 0 hands over everything at once, 1 cuts between any two bytes, and 43 is the request
        // line that `Request` writes and one byte of what follows it.
        for (const std::size_t piece : {0, 1, 7, 43, 100}) {
            EXPECT_EQ(ReadInPieces(shape.bytes, piece), shape.read)
                << shape.name << " in pieces of " << piece;
        }
    }
}

TEST(RequestReader, KeepsTheRequestLineAndTheFieldsThatTheServerReads) {
    RequestReader reader;
    const std::string bytes =
        Request("Host: a\r\nAuthorization: Bearer anna:secret\r\nConnection: close\r\n", "7");
    // `Take` stops at the end of the header although the body's byte is there too, so the body
    // needs a second call. `ReadInPieces` calls it twice in a round for the same reason.
    EXPECT_EQ(reader.Take(bytes), bytes.size() - 1) << "the header first";
    ASSERT_EQ(reader.stage(), Stage::Body);
    EXPECT_EQ(reader.target(), "/v1/write?path=Backup/anna");
    EXPECT_EQ(reader.authorization(), "Bearer anna:secret");
    EXPECT_EQ(reader.length(), 1u);
    EXPECT_FALSE(reader.keepAlive());
    EXPECT_EQ(reader.Take("7"), 1u);
    EXPECT_EQ(reader.stage(), Stage::Whole);
    EXPECT_EQ(reader.TakeBody(), "7");
}

TEST(RequestReader, TakesATargetInAbsoluteFormForItsPathAndQuery) {
    const std::pair<std::string, std::string> targets[] = {
        {"http://heartkeep.example:8480/v1/read?path=Version", "/v1/read?path=Version"},
        {"http://heartkeep.example/v1/time", "/v1/time"},
        {"HTTPS://heartkeep.example/v1/time", "/v1/time"},
        {"http://heartkeep.example", "/"},
        {"http://heartkeep.example?path=Version", "/?path=Version"},
        {"/v1/time", "/v1/time"},
    };
    for (const auto& [target, origin] : targets) {
        RequestReader reader;
        // A length of 0 makes the request whole after this one call, with no body to hand over.
        reader.Take(fmt::format("POST {} HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", target));
        EXPECT_EQ(reader.stage(), Stage::Whole) << target;
        EXPECT_EQ(reader.target(), origin) << target;
    }
}

}  // namespace
}  // namespace hk::cloud
