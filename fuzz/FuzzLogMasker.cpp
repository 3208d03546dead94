// Reply bodies -> their log form (LogSafeText.h). Every input is used twice:
//  - as a body itself, masked from its start, its middle and its end: the
//    masker never crashes or hangs, and a piece is never longer than the
//    log bound and its cut note;
//  - as the choices of a body with planted secrets (PlantedSecrets.h): the
//    log form shows no part of a secret, from the start or from an offset
//    the input picks, and a body with nothing planted that fits the bound
//    comes out unchanged.
// A finding aborts.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "PlantedSecrets.h"
#include "Protocol/JSONStruct/LogSafeText.h"

namespace {

void checkBound(const std::string& text, std::size_t from)
{
    const std::string note = "...[cut, " + std::to_string(text.size()) + " bytes in all]";
    if (protocol::logSafeText(text, from).size() > protocol::kLogTextLimit + note.size())
        std::abort();
}

int fuzzLogMasker(const std::uint8_t* data, std::size_t size)
{
    const std::string raw(reinterpret_cast<const char*>(data), size);
    for (const std::size_t from : {std::size_t(0), size / 2, size})
        checkBound(raw, from);

    ostrel_fuzz::ByteChoices choices(data, size);
    ostrel_fuzz::PlantedBodyWriter writer(choices);
    const bool plant = choices.next(4) != 0;
    const ostrel_fuzz::PlantedBody body = writer.body(plant);
    const std::size_t from = choices.next(static_cast<unsigned>(body.text.size() + 1));
    if (plant) {
        if (ostrel_fuzz::showsSecret(protocol::logSafeText(body.text)) ||
            ostrel_fuzz::showsSecret(protocol::logSafeText(body.text, from)))
            std::abort();
    } else if (body.text.size() <= protocol::kLogTextLimit && protocol::logSafeText(body.text) != body.text) {
        std::abort();
    }
    return 0;
}

} // namespace

OSTREL_FUZZ_TARGET(log_masker, fuzzLogMasker)
