// Reply text -> envelope -> text -> envelope, through both envelopes (cJSON
// and RapidJSON) with a message record as the reply body: whatever the text,
// reading never crashes, and an envelope that read its text writes one that
// reads back to the same code, message and body (the body's lossy places
// aside, RecordRoundTrip.h). The input's form is in EnvelopeInput.h.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "EnvelopeInput.h"
#include "FuzzTarget.h"
#include "JSONStruct/HTTP/ReturnDataJSONStruct.h"
#include "RecordTable.h"
#include "Vantel/Log.h"

namespace {

using ostrel_fuzz::RecordEntry;

std::string bodyText(const RecordEntry& entry, const std::shared_ptr<protocol::IReturnData>& body)
{
    return body ? entry.comparableText(*body) : std::string();
}

template <class Envelope>
void expectSameHead(const Envelope& first, const Envelope& second)
{
    if (!(first.code == second.code) || first.msg != second.msg)
        std::abort();
}

void cjsonRoundTrip(const RecordEntry& entry, const std::string& text)
{
    const auto firstBody = entry.makeBody();
    protocol::ReturnData first(firstBody);
    if (!first.Parse(text))
        return;
    const std::string once = first.Serialize();
    if (once.empty())
        std::abort();
    const auto secondBody = entry.makeBody();
    protocol::ReturnData second(secondBody);
    if (!second.Parse(once))
        std::abort();
    expectSameHead(first, second);
    if (bodyText(entry, firstBody) != bodyText(entry, secondBody))
        std::abort();
}

std::shared_ptr<protocol::IRJReturnData> rapidBody(const std::shared_ptr<protocol::IReturnData>& record)
{
    return record ? std::make_shared<protocol::RJRecordBody>(record) : nullptr;
}

void rapidRoundTrip(const RecordEntry& entry, const std::string& text)
{
    const auto firstBody = entry.makeBody();
    protocol::RJReturnData first(rapidBody(firstBody));
    if (!first.parse(text))
        return;
    const std::string once = first.serialize();
    if (once.empty())
        std::abort();
    const auto secondBody = entry.makeBody();
    protocol::RJReturnData second(rapidBody(secondBody));
    if (!second.parse(once))
        std::abort();
    expectSameHead(first, second);
    if (bodyText(entry, firstBody) != bodyText(entry, secondBody))
        std::abort();
}

int fuzzReplyEnvelopes(const std::uint8_t* data, std::size_t size)
{
    static const auto& table = []() -> const std::vector<RecordEntry>& {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        return ostrel_fuzz::recordTable();
    }();
    ostrel_fuzz::EnvelopeInput input;
    if (!ostrel_fuzz::EnvelopeInput::decode(data, size, input))
        return 0;
    const RecordEntry& entry = table[input.body % table.size()];
    if (input.rapid)
        rapidRoundTrip(entry, input.text);
    else
        cjsonRoundTrip(entry, input.text);
    return 0;
}

} // namespace

OSTREL_FUZZ_TARGET(reply_envelopes, fuzzReplyEnvelopes)
