#pragma once

// The runners of the catalogue tests' tables: check tables, whose rows read
// texts in turn into one request and check it, and round-trip tables, whose
// rows read a text into a record and write it back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/IJSONStruct.h"

namespace cattest {

// Makes a new request of one record type.
using MakeRequest = std::function<std::unique_ptr<protocol::IInboundData>()>;

template <class R>
MakeRequest make()
{
    return [] { return std::unique_ptr<protocol::IInboundData>(new R); };
}

// A row of a check table: what the request's check answers and the error
// text it leaves after the reads.
struct CheckCase
{
    MakeRequest make;
    std::vector<std::string> reads; // read in turn into one request
    bool ok;
    const char* error;
};

// Each row on a new request; the error text is "left from before" when the
// check starts, so a row that expects "" sees the check clear it.
inline void runChecks(const std::vector<CheckCase>& cases)
{
    for (const CheckCase& c : cases) {
        auto request = c.make();
        std::string reads;
        for (const std::string& text : c.reads) {
            const protocol::CJsonPtr json = protocol::parseJson(text);
            ASSERT_TRUE(json) << text;
            request->Parse(json.get());
            reads += text + " ";
        }
        std::string error = "left from before";
        EXPECT_EQ(request->check(error), c.ok) << request->getRootName() << " " << reads;
        EXPECT_EQ(error, c.error) << request->getRootName() << " " << reads;
    }
}

// What R writes after reading text into a default record.
template <class R>
std::string roundTrip(const std::string& text)
{
    return written(readFrom<R>(text));
}

// A row of a round-trip table: a text in write order that the record reads
// and writes back unchanged.
struct Trip
{
    const char* record;
    std::string (*trip)(const std::string&);
    std::string text;
};

inline void runRoundTrips(const std::vector<Trip>& trips)
{
    for (const Trip& t : trips)
        EXPECT_EQ(t.trip(t.text), t.text) << t.record;
}

} // namespace cattest
