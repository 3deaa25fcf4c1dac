#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cloud/protocol.h"

/// How a request on the wire, `POST /v1/OPERATION?QUERY` with its Authorization and its body, reads as one
/// of the cloud's requests.
namespace hk::cloud {

class Database;

/// What the server reads of a request besides its operation: the Authorization header, the fields of the
/// query and the body.
struct WireRequest {
    std::string authorization;
    std::string path;
    std::string orderBy;
    std::string limit;
    std::string revision;
    std::string body;
};

/// Fills in the fields that a URL's query (what follows the `?`) gives, decoding them as a form is encoded.
/// The first of a repeated field counts; the others are left as they are.
void ReadQuery(std::string_view query, WireRequest& request);

/// The name in a path of the form `/v1/OPERATION`, or nothing for any other path.
std::optional<std::string_view> OperationIn(std::string_view path);

/// The request that the wire's fields stand for. A limit that is not a number reads as 0.
Request RequestOf(Operation operation, WireRequest wire);

/// Answers one request for `/v1/OPERATION` as the server does, whatever the request holds.
Answer Serve(const Database& database, std::string_view operationName, const WireRequest& request);

}  // namespace hk::cloud
