// However a client cuts its bytes into reads, the server accepts the same requests: the same header, body and
// what follows. What it refuses it may refuse sooner or later, and for another reason, as the pieces come:
// a bad request line, say, is seen as soon as it is whole when it comes at once, and otherwise once the
// header is. The first byte of the input says how many bytes a read brings.

#include "cloud/read_in_pieces.h"
#include "fuzz/fuzz_target.h"

namespace {

using hk::cloud::ReadOutcome;
using Stage = hk::cloud::RequestReader::Stage;

bool Accepted(const ReadOutcome& outcome) {
    return outcome.stage == Stage::Body || outcome.stage == Stage::Whole;
}

}  // namespace

HEARTKEEP_FUZZ_TARGET(request_reader) {
    if (input.empty()) return;
    const std::size_t piece = static_cast<unsigned char>(input.front()) % 64 + 1;
    input.remove_prefix(1);
    const ReadOutcome whole = hk::cloud::ReadInPieces(input, 0);
    const ReadOutcome cut = hk::cloud::ReadInPieces(input, piece);
    hk::fuzz::Check(Accepted(whole) == Accepted(cut), "a header is accepted however it is cut");
    if (whole.stage == Stage::Whole || cut.stage == Stage::Whole) {
        hk::fuzz::Check(whole == cut, "a request reads the same however it is cut");
        hk::fuzz::Check(whole.body.size() + whole.rest.size() <= input.size(), "a body comes from the input");
    }
}
