#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "cloud/server/request_reader.h"

namespace hk::cloud {

/// What a reader made of a request, as a server would answer it.
struct ReadOutcome {
    RequestReader::Stage stage;
    unsigned status = 0;  ///< Of a refusal.
    std::string body;
    bool expectsContinue = false;
    std::string rest;  ///< What follows the request.

    bool operator==(const ReadOutcome&) const = default;

    friend void PrintTo(const ReadOutcome& outcome, std::ostream* out) {
        *out << "stage " << static_cast<int>(outcome.stage) << ", status " << outcome.status << ", body \""
             << outcome.body << "\"" << (outcome.expectsContinue ? ", continue" : "") << ", rest \""
             << outcome.rest << '"';
    }
};

/// Feeds the bytes to a reader `piece` at a time (all at once for 0) as a connection does, keeping what it
/// did not take for the next call, until the request is whole or refused.
inline ReadOutcome ReadInPieces(std::string_view bytes, std::size_t piece) {
    using Stage = RequestReader::Stage;
    RequestReader reader;
    std::string unread;
    std::size_t at = 0;
    while (at < bytes.size() && reader.stage() != Stage::Whole && reader.stage() != Stage::Refused) {
        const std::size_t next = piece == 0 ? bytes.size() : std::min(piece, bytes.size() - at);
        unread += bytes.substr(at, next);
        at += next;
        unread.erase(0, reader.Take(unread));
        if (reader.stage() == Stage::Body) unread.erase(0, reader.Take(unread));
    }
    const bool whole = reader.stage() == Stage::Whole;
    return {reader.stage(), reader.stage() == Stage::Refused ? reader.refusal().status : 0u,
            whole ? reader.TakeBody() : "", reader.expectsContinue(),
            whole ? unread.append(bytes.substr(at)) : ""};
}

}  // namespace hk::cloud
