/*
 * Provides small sample records for tests, plus helpers that carry them to JSON text and back.
 * Each record binds its members to keys in PROTOCOL_RECORD; written() prints the tree from
 * CJSONPtr(), and readFrom() parses text and hands the tree to Parse(). The helpers are templates,
 * so they take a record of another type too if it has these two calls.
 */
#pragma once

// Small records that exercise every field kind of the framework.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace ostrel_test {

struct Inner : protocol::ReturnRecord<Inner>
{
    std::string name;
    std::vector<int> codes;

    PROTOCOL_RECORD(Inner) { s.field(&Self::name, "name").field(&Self::codes, "codes"); }
};

struct Everything : protocol::ReturnRecord<Everything>
{
    // The text, number and ratio start away from their types' empty values, so a member left at
    // its default can be told from one set to "" or 0.
    std::string text = "preset";
    int number = 7;
    bool flag = false;
    double ratio = 0.5;
    Inner inner;
    std::vector<std::string> words;
    std::vector<int> numbers;
    std::vector<Inner> inners;

    PROTOCOL_RECORD(Everything)
    {
        s.field(&Self::text, "text")
            .field(&Self::number, "number")
            .field(&Self::flag, "flag")
            .field(&Self::ratio, "ratio")
            .field(&Self::inner, "inner")
            .field(&Self::words, "words")
            .field(&Self::numbers, "numbers")
            .field(&Self::inners, "inners");
    }
};

// A record whose read and write orders differ from its declaration order.
struct Reordered : protocol::InboundRecord<Reordered>
{
    std::string a;
    std::string b;
    std::string c;

    const char* getRootName() const override { return "reordered"; }

    PROTOCOL_RECORD(Reordered)
    {
        s.field(&Self::a, "a").field(&Self::b, "b").field(&Self::c, "c");
        // Both orders name the same three keys that field() bound above; a default-built record
        // writes b, then c, then a.
        s.readOrder({"c", "a", "b"}).writeOrder({"b", "c", "a"});
    }
};

// The compact JSON text a record writes.
template <class R>
std::string written(const R& record)
{
    // The pointer keeps the tree alive until printJson has returned its text.
    const protocol::CJsonPtr json(record.CJSONPtr());
    return protocol::printJson(json.get());
}

template <class R>
R readFrom(const std::string& text)
{
    const protocol::CJsonPtr json = protocol::parseJson(text);
    // A new record for each call, so nothing from an earlier read can show up in the result.
    R record;
    record.Parse(json.get());
    return record;
}

} // namespace ostrel_test
