// However a client cuts its bytes into reads, the server makes the same of them: the same request, or the
// same refusal. The first byte of the input says how many bytes a read brings.

#include "cloud/read_in_pieces.h"
#include "fuzz/fuzz_target.h"

HEARTKEEP_FUZZ_TARGET(request_reader) {
    if (input.empty()) return;
    const std::size_t piece = static_cast<unsigned char>(input.front()) % 64 + 1;
    input.remove_prefix(1);
    const hk::cloud::ReadOutcome whole = hk::cloud::ReadInPieces(input, 0);
    hk::fuzz::Check(hk::cloud::ReadInPieces(input, piece) == whole, "a request reads the same however it is cut");
    if (whole.stage == hk::cloud::RequestReader::Stage::Whole) {
        hk::fuzz::Check(whole.body.size() + whole.rest.size() <= input.size(), "a body comes from the input");
    }
}
