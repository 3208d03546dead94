#pragma once

// The tables of the default-output tests: a row names a record and the text
// its defaults write; a request names a request record and its wrapping key.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CatalogueTestUtil.h"
#include "Protocol/JSONStruct/IJSONStruct.h"

namespace cattest {

struct Row
{
    const char* record;
    std::function<std::string()> write;
    const char* expected;
};

template <class R>
Row row(const char* name, const char* expected)
{
    return {name, [] { return written(R()); }, expected};
}

struct Request
{
    std::function<std::unique_ptr<protocol::IInboundData>()> make;
    const char* root;
};

template <class R>
Request request(const char* root)
{
    return {[] { return std::unique_ptr<protocol::IInboundData>(new R); }, root};
}

// A request without rules of its own, read from text, passes its check and
// leaves the error text as it was.
inline void expectAcceptedAsIs(const Request& r, const char* text)
{
    auto record = r.make();
    protocol::CJsonPtr json = protocol::parseJson(text);
    record->Parse(json.get());
    std::string error = "kept";
    EXPECT_TRUE(record->check(error)) << r.root << " " << text;
    EXPECT_EQ(error, "kept") << r.root << " " << text;
}

} // namespace cattest
