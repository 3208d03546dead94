#pragma once

// The record engine. A record declares each field once, in declaration order,
// with its member and JSON key, and (only where they differ from the
// declaration order) its read and write orders by key:
//
//     struct SwitchAlarm : protocol::ReturnRecord<SwitchAlarm>
//     {
//         int port = 0;
//         bool isAlarm = false;
//
//         PROTOCOL_RECORD(SwitchAlarm)
//         {
//             s.field(&Self::port, "port");
//             s.field(&Self::isAlarm, "isAlarm");
//         }
//     };
//
// The engine gives every such record its Parse and CJSONPtr. Field kinds:
// std::string, int, bool, double, a nested record, and std::vector of
// std::string, of int or of a record type. Besides field(), a description
// may declare:
//   readOnly(&Self::m, "key")          read by the usual rules, never written;
//   converted<Conv>(&Self::m, "key")   read and written through a conversion
//                                      (IntAsText: a number kept as its text);
//   localTextWhen(&Self::m, "key", w)  a text converted to the local code page
//                                      while read, when w(record) holds;
//   .derive(&Self::m, f)               after the field just declared is read,
//                                      the key-less member m becomes f(record);
//   writtenAs(&Self::m, "key", "out")  read under key, written (and filtered)
//                                      under out;
//   appending(&Self::list, "key")      a list that reading adds to instead of
//                                      emptying it first;
//   mapThrough(&Self::map, "key", &E::k, &E::v)
//                                      a std::map carried as a list of element
//                                      records E, one per entry (E::k the
//                                      entry's key, E::v its value);
//   bareList(&Self::list, "key")       the record's only field: Parse reads it
//                                      from the children of the item it is
//                                      handed (a bare array), CJSONPtr writes
//                                      it under key.
//
// The engine lives in three headers, each building on the one before:
//   JSONValue.h       the value rules (what a JSON value of any type reads
//                     as) and the look-up of a record's keys in an object;
//   JSONFieldCodec.h  how each field kind is read and written, and the
//                     conversions IntAsText and Int64AsText;
//   JSONRecord.h      the schema a description builds, the record bases
//                     ReturnRecord and InboundRecord, and the macros.
// A record includes this header only.

// clang-format off
#include "Protocol/JSONStruct/JSONValue.h"
#include "Protocol/JSONStruct/JSONFieldCodec.h"
#include "Protocol/JSONStruct/JSONRecord.h"
// clang-format on
