// Reply-record parsing: field rules, broken bodies, defaults, and the
// shared description of parser and renderer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Abilex/Abilex.h"
#include "Protocol/JSONStruct/JSONField.h"

using namespace Abilex;

namespace {

// A record's content as its own renderer writes it: two records hold the
// same values exactly when these texts are equal.
template <class T>
std::string contentOf(const T& record)
{
    return record.render();
}

// Ports count from 1, so port n is portStates[n - 1]. Odd ports are connected, ports above 24 are
// optical, and port 3 is the only stack port: with 28 ports, 25 to 28 are optical. The tests rely
// on these positions.
SwitchesWorkState sampleWorkState(int ports)
{
    SwitchesWorkState ws;
    for (int i = 1; i <= ports; ++i) {
        PortState p;
        p.portNo = i;
        p.portName = "GE" + std::to_string(i);
        p.linkStatus = i % 2 ? "connected" : "disconnected";
        p.portType = i > 24 ? "optical" : "electrical";
        p.speed = "1000M";
        p.duplex = "duplex";
        p.sendBytes = "123456789012";
        // 6.5 has an exact binary form, so tests can compare it with ==.
        p.poeOutputPower = 6.5f;
        p.stackLinkState = i == 3 ? 1 : -1;
        // The other ports carry the value a fresh record has, the largest 32-bit number, which
        // must survive rendering as well.
        p.stackNo = i == 3 ? 2u : 0xFFFFFFFFu;
        ws.portStates.push_back(p);
    }
    ws.topLeftPort = "portNO1";
    return ws;
}

// Three entries that differ by their index, each with one nested rfInfo, so a test can tell both a
// wrong order and a lost inner list.
ApInfoList sampleApList()
{
    ApInfoList list;
    for (int i = 0; i < 3; ++i) {
        ApInfo ap;
        ap.deviceName = "AP-" + std::to_string(i);
        ap.ipAddress = "10.0.0." + std::to_string(i);
        ap.status = "online";
        ap.runTime = 1000 * i;
        ap.cpuUsage = 10 + i;
        ap.memoryUsage = 20 + i;
        rfInfo rf;
        rf.band = 1;
        rf.channel = 44;
        rf.clientCount = 7;
        ap.rfInfoList.push_back(rf);
        list.apInfoList.push_back(ap);
    }
    return list;
}

} // namespace

// Pins the values that mean "not reported". Code that shows a record tells a missing value from a
// real one by them, so changing a default changes what is shown.
TEST(AbilexDefaults, FreshRecordsHoldTheDocumentedDefaults)
{
    const PortState port;
    EXPECT_LT(port.stackLinkState, 0) << "a fresh port is no stack port";
    EXPECT_EQ(port.stackNo, 0xFFFFFFFFu);
    EXPECT_TRUE(port.linkStatus.empty());

    const Wireless w;
    EXPECT_EQ(w.transmitPower, -1);
    EXPECT_EQ(w.noise, -1);
    EXPECT_EQ(w.antennaGain, -1);
    EXPECT_TRUE(w.channelWidth.empty());

    const Transmission t;
    // Not the -1 of Wireless: each record has its own mark for a missing noise value, and the two
    // must not be mixed up.
    EXPECT_EQ(t.noise, -1000);
    EXPECT_LT(t.distance, 0.0f);

    const POEPower poe;
    EXPECT_LT(poe.peakPower, 0.0f) << "no seven-day peak unless reported";

    EXPECT_FALSE(AcCapabilities("").isSupportAPGroupSearch);
    EXPECT_FALSE(PortPoeInfoListCap("").isSupportPoe);
    // Built from an empty text: exactly the defaults.
    EXPECT_EQ(contentOf(SwitchesWorkState("")), contentOf(SwitchesWorkState()));
    // A default-built xml_node is pugixml's null node, whose children are null nodes again, so
    // nothing is read from it.
    EXPECT_EQ(contentOf(Wireless(pugi::xml_node())), contentOf(Wireless()));
}

// Renders a record, parses the text and compares. Single fields are checked besides the whole text
// because contentOf uses the same renderer on both sides: a field that it leaves out would be
// missing from both texts and go unnoticed.
TEST(AbilexRoundTrip, RenderedBodiesParseBackToTheSameRecord)
{
    const SwitchesWorkState ws = sampleWorkState(28);
    const SwitchesWorkState back(ws.render());
    ASSERT_EQ(back.portStates.size(), 28u);
    // Index 2 is port 3, the stack port; index 3 below is port 4, which has the "no stack" values.
    EXPECT_EQ(back.portStates[2].stackLinkState, 1);
    EXPECT_EQ(back.portStates[2].stackNo, 2u);
    EXPECT_EQ(back.portStates[3].stackNo, 0xFFFFFFFFu);
    EXPECT_EQ(back.portStates[0].poeOutputPower, 6.5f);
    EXPECT_EQ(back.topLeftPort, "portNO1");
    EXPECT_EQ(contentOf(back), contentOf(ws));

    const ApInfoList aps = sampleApList();
    const ApInfoList apsBack(aps.render());
    ASSERT_EQ(apsBack.apInfoList.size(), 3u);
    EXPECT_EQ(apsBack.apInfoList[2].rfInfoList.at(0).clientCount, 7);
    EXPECT_EQ(contentOf(apsBack), contentOf(aps));

    // Values that text forms often lose: extreme floats, doubles, negative
    // numbers, the largest unsigned value, texts that need escaping.
    Transmission t;
    // 0.1f has no exact binary form, so the renderer has to write enough digits for the parser to
    // find the same float again; the checks below use ==.
    t.sendRate = 0.1f;
    t.uplinkThroughput = 54000000.0f;
    t.noise = -95;
    // The five characters XML has entities for. Written as they are, some of them would break the
    // element.
    t.macAddress = "<&\"'>";
    // An XML parser turns a plain CR LF into a single LF, so the CR has to be escaped to survive.
    // The control character and the two blanks at the end must come back too.
    t.ipAddress = "line\r\nnext\x01\ttab  ";
    TransmissionList tl;
    tl.transmissionList.push_back(t);
    const TransmissionList tlBack(tl.render());
    ASSERT_EQ(tlBack.transmissionList.size(), 1u);
    EXPECT_EQ(tlBack.transmissionList[0].sendRate, 0.1f);
    EXPECT_EQ(tlBack.transmissionList[0].uplinkThroughput, 54000000.0f);
    EXPECT_EQ(tlBack.transmissionList[0].macAddress, "<&\"'>");
    EXPECT_EQ(tlBack.transmissionList[0].ipAddress, "line\r\nnext\x01\ttab  ");

    AcTerminalInfoList terminals;
    AcTerminalInfo ti;
    // Fifteen significant digits: a detour through float, which keeps about seven, would fail the
    // check.
    ti.receiveRate = 866700.123456789;
    // The last two bytes are one character in UTF-8 and have to come back as the same bytes.
    ti.ssid = "caf\xc3\xa9";
    terminals.terminalList.push_back(ti);
    const AcTerminalInfoList termBack(terminals.render());
    EXPECT_EQ(termBack.terminalList.at(0).receiveRate, 866700.123456789);
    EXPECT_EQ(termBack.terminalList.at(0).ssid, "caf\xc3\xa9");
}

// The request records build their body and also parse it, through createXml for XML and Make for
// JSON. Values differ from field to field, so two that were swapped would show.
TEST(AbilexRequestBodies, ConditionsBuildBodiesTheirOwnParserReads)
{
    SwitchesWorkStateSearchCond cond;
    cond.searchID = "{0A-1B}";
    cond.maxResults = 8;
    cond.searchResultPosition = 16;
    const std::string xml = cond.createXml();
    // The root name is checked as well as the form, since a record does not read a body of another
    // resource.
    EXPECT_TRUE(engine::isXmlDocument(xml, SwitchesWorkStateSearchCond::rootName()));
    const SwitchesWorkStateSearchCond back(xml);
    EXPECT_EQ(back.searchID, "{0A-1B}");
    EXPECT_EQ(back.maxResults, 8);
    EXPECT_EQ(back.searchResultPosition, 16);

    ApInfoSearchCond ap;
    ap.searchID = "s";
    ap.maxResults = 50;
    ap.searchResultPosition = 100;
    EXPECT_TRUE(engine::isJsonObject(ap.Make()));
    EXPECT_EQ(ApInfoSearchCond(ap.Make()).searchResultPosition, 100);

    BssParaCfgSearchCond bss;
    // The text holds braces and quotes of its own. It has to travel as one escaped string; pasted
    // in as JSON it would break the body.
    bss.condition = "{\"band\": 1} \"quoted\"";
    EXPECT_EQ(BssParaCfgSearchCond(bss.Make()).condition, bss.condition) << "the condition travels whole";
    EXPECT_TRUE(engine::isJsonObject(BssParaCfgSearchCond().Make())) << "an empty condition still makes a body";

    CBridgeRegion region;
    region.region = 3;
    EXPECT_EQ(CBridgeRegion(region.createXml()).region, 3);
}

// Value rules of the XML form, one field kind per row.
TEST(AbilexXmlValues, WrongValuesKeepTheDefaultOthersAreRead)
{
    struct Case
    {
        const char* element;
        const char* text;
        // Judges the parsed port. A function, because the rows look at fields of different types.
        std::function<bool(const PortState&)> expect;
    };
    // Numbers may have blanks around them but nothing else, and must fit their type: 4294967296 is
    // one more than a 32-bit unsigned holds, and 1e40 is beyond the largest float, about 3.4e38. A
    // flag is set by "true" and "1" in exactly this spelling. CDATA and entities are resolved
    // before a text is stored.
    const std::vector<Case> cases = {
        {"portNo", " 12 ", [](const PortState& p) { return p.portNo == 12; }},
        {"portNo", "12abc", [](const PortState& p) { return p.portNo == 0; }},
        {"portNo", "", [](const PortState& p) { return p.portNo == 0; }},
        {"portNo", "99999999999", [](const PortState& p) { return p.portNo == 0; }},
        {"portNo", "-7", [](const PortState& p) { return p.portNo == -7; }},
        {"stackNo", "-1", [](const PortState& p) { return p.stackNo == 0xFFFFFFFFu; }},
        {"stackNo", "4294967296", [](const PortState& p) { return p.stackNo == 0xFFFFFFFFu; }},
        {"stackNo", "7", [](const PortState& p) { return p.stackNo == 7u; }},
        {"flowControl", "true", [](const PortState& p) { return p.flowControl; }},
        {"flowControl", "1", [](const PortState& p) { return p.flowControl; }},
        {"flowControl", "yes", [](const PortState& p) { return !p.flowControl; }},
        {"flowControl", "TRUE", [](const PortState& p) { return !p.flowControl; }},
        {"poeOutputPower", "12.5", [](const PortState& p) { return p.poeOutputPower == 12.5f; }},
        {"poeOutputPower", "1e40", [](const PortState& p) { return p.poeOutputPower == 0.0f; }},
        {"poeOutputPower", "nan", [](const PortState& p) { return p.poeOutputPower == 0.0f; }},
        {"poeOutputPower", "12,5", [](const PortState& p) { return p.poeOutputPower == 0.0f; }},
        {"linkStatus", "connected", [](const PortState& p) { return p.linkStatus == "connected"; }},
        {"linkStatus", "<![CDATA[connected]]>", [](const PortState& p) { return p.linkStatus == "connected"; }},
        {"linkStatus", "&amp;x", [](const PortState& p) { return p.linkStatus == "&x"; }},
    };
    for (const Case& c : cases) {
        // Used for every element but portNo. A portNo row gets a body of its own below with just
        // one such element, so the 3 here plays no part in it.
        const std::string body = std::string("<WorkState><portStates><portState><portNo>3</portNo><") + c.element +
                                 ">" + c.text + "</" + c.element + "></portState></portStates></WorkState>";
        // portNo 3 comes first; a second portNo element is the case's.
        const SwitchesWorkState ws(std::string(c.element) == "portNo"
                                       ? std::string("<WorkState><portStates><portState><portNo>") + c.text +
                                             "</portNo></portState></portStates></WorkState>"
                                       : body);
        // The text goes into the markup unescaped, which is what lets the CDATA and entity rows
        // work. One port must exist before index 0 is used.
        ASSERT_EQ(ws.portStates.size(), 1u) << c.element << "=" << c.text;
        EXPECT_TRUE(c.expect(ws.portStates[0])) << c.element << "=" << c.text;
    }
}

TEST(AbilexXmlValues, FieldOrderAndUnknownElementsDoNotMatter)
{
    const std::string body = "<?xml version=\"1.0\"?>\n<WorkState version=\"2.0\">\n"
                             "  <topLeftPort>portNO2</topLeftPort>\n"
                             "  <!-- a comment -->\n"
                             "  <portStates>\n"
                             "    <portState><portType>optical</portType><unknown>1</unknown><portNo>9</portNo>"
                             "<linkStatus>connected</linkStatus></portState>\n"
                             "    <somethingElse><portNo>10</portNo></somethingElse>\n"
                             "    <portState><portNo>10</portNo></portState>\n"
                             "  </portStates>\n</WorkState>";
    // The body has an attribute, a comment, an unknown field and an unknown list item, none of
    // which may disturb the fields around them.
    const SwitchesWorkState ws(body);
    EXPECT_EQ(ws.topLeftPort, "portNO2");
    ASSERT_EQ(ws.portStates.size(), 2u) << "only items of the list's own name are entries";
    EXPECT_EQ(ws.portStates[0].portNo, 9);
    EXPECT_EQ(ws.portStates[0].portType, "optical");
    EXPECT_EQ(ws.portStates[0].linkStatus, "connected");
    // The skipped item also holds the number 10, so this line alone would not show that it was
    // skipped; the size check above does.
    EXPECT_EQ(ws.portStates[1].portNo, 10);
    // The second port names only its number, so its other fields keep their defaults and take
    // nothing over from the port before it.
    EXPECT_LT(ws.portStates[1].stackLinkState, 0);
}

TEST(AbilexJsonValues, TypesAreCheckedAndKeysMatchWithoutCase)
{
    // The list key is in capitals and still matches. Of the six array entries three are objects,
    // so index 2 below is the sixth entry, the one named "c".
    const ApInfoList list(
        "{\"APINFOLIST\": [ {\"deviceName\": \"a\", \"cpuUsage\": \"50\", \"memoryUsage\": 30.9, \"runTime\": 1e12},"
        " {\"deviceName\": 7, \"cpuUsage\": 20, \"rfInfoList\": {\"band\": 1}},"
        " 5, \"text\", null,"
        " {\"deviceName\": \"c\", \"rfInfoList\": [ {\"band\": 2, \"channel\": 149}, [1, 2] ]} ]}");
    ASSERT_EQ(list.apInfoList.size(), 3u) << "array entries that are no objects are skipped";
    EXPECT_EQ(list.apInfoList[0].deviceName, "a");
    EXPECT_EQ(list.apInfoList[0].cpuUsage, 0) << "a text where a number belongs reads 0";
    EXPECT_EQ(list.apInfoList[0].memoryUsage, 30) << "a fraction is cut to its integer part";
    // 1e12 does not fit a 32-bit int. It is dropped and not cut to the limit.
    EXPECT_EQ(list.apInfoList[0].runTime, 0) << "out of range keeps the default";
    EXPECT_EQ(list.apInfoList[1].deviceName, "");
    EXPECT_EQ(list.apInfoList[1].cpuUsage, 20);
    EXPECT_TRUE(list.apInfoList[1].rfInfoList.empty()) << "an object where a list belongs reads nothing";
    // The inner list follows the same rule as the outer one: [1, 2] is no object and is left out.
    ASSERT_EQ(list.apInfoList[2].rfInfoList.size(), 1u);
    EXPECT_EQ(list.apInfoList[2].rfInfoList[0].channel, 149);

    // For a flag, JSON true and the number 1 count as set. The text "true" does not, unlike in the
    // XML form, and neither does another number.
    const AcCapabilities byNumber("{\"isSupportAPGroupSearch\": 1}");
    EXPECT_TRUE(byNumber.isSupportAPGroupSearch);
    const AcCapabilities byText("{\"isSupportAPGroupSearch\": \"true\"}");
    EXPECT_FALSE(byText.isSupportAPGroupSearch);
    const AcCapabilities byTwo("{\"isSupportAPGroupSearch\": 2}");
    EXPECT_FALSE(byTwo.isSupportAPGroupSearch);
}

namespace {

// The same fields, once as a host record and once as a message record.
struct HostProbe
{
    // Each default differs from the empty value of its type, which is \"\", 0, false or 0.0. So a
    // test can tell a key that was not found, which leaves the default, from one found with a
    // wrong type.
    std::string text = "unset";
    int number = -1;
    bool flag = true;
    double real = -1.0;

    // The body below is the field table: one field call for each member, with the JSON key as
    // text. Reading and writing both go by it, so a member without a call would be neither read
    // nor written.
    ABILEX_JSON_RECORD(HostProbe)
    {
        s.field(&Self::text, "text")
            .field(&Self::number, "number")
            .field(&Self::flag, "flag")
            .field(&Self::real, "real");
    }
};

// Has to keep the same members, defaults and keys as HostProbe, or the comparison below means
// nothing. It is built from a parsed cJSON tree, where HostProbe takes the text.
struct MessageProbe : protocol::ReturnRecord<MessageProbe>
{
    std::string text = "unset";
    int number = -1;
    bool flag = true;
    double real = -1.0;

    PROTOCOL_RECORD(MessageProbe)
    {
        s.field(&Self::text, "text")
            .field(&Self::number, "number")
            .field(&Self::flag, "flag")
            .field(&Self::real, "real");
    }
};

} // namespace

// One dialect: a JSON value of any type, under any key spelling, reads the
// same into a host record as into a message record (numbers within range).
TEST(AbilexJsonValues, KeysAndWrongTypesReadAsInMessageRecords)
{
    // Each value goes into all four fields at once, so most of them are a wrong type for some
    // field. With five key spellings, 17 values make 85 bodies.
    const char* const values[] = {"true",     "false",  "null", "0",     "1",  "1.5",       "2",  "-3.7", "12",
                                  "\"true\"", "\"12\"", "\"\"", "\"x\"", "{}", "{\"a\":1}", "[]", "[1]"};
    // %s stands for the field name and %S for the name in capitals. They are replaced by hand
    // below and are no printf formats. The last three spellings add a blank or an underscore.
    const char* const keys[] = {"%s", "%S", "%s ", " %s", "%s_"};
    for (const char* key : keys) {
        for (const char* value : values) {
            std::string body = "{";
            for (const char* name : {"text", "number", "flag", "real"}) {
                std::string k = key;
                std::string spelt = name;
                if (k.find("%S") != std::string::npos)
                    for (char& c : spelt)
                        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
                // Replaces the two characters of the placeholder and keeps what stands around
                // them: "%s_" with "text" becomes "text_".
                k.replace(k.find('%'), 2, spelt);
                // Once the body is longer than its opening brace, a field has been written and a
                // comma is needed first. The start is {"TEXT":true,"NUMBER":true for the second
                // key.
                body += (body.size() > 1 ? ",\"" : "\"") + k + "\":" + value;
            }
            body += "}";
            SCOPED_TRACE(body);
            const HostProbe host(body);
            cJSON* tree = cJSON_Parse(body.c_str());
            ASSERT_NE(tree, nullptr);
            const MessageProbe message(tree);
            // The record holds strings and numbers of its own, so the tree can go before the
            // comparison. It is freed ahead of the checks, and no failure can leak it.
            cJSON_Delete(tree);
            EXPECT_EQ(host.text, message.text);
            EXPECT_EQ(host.number, message.number);
            EXPECT_EQ(host.flag, message.flag);
            EXPECT_EQ(host.real, message.real);
        }
    }
    // A wrong type gives the empty value, not the default.
    const HostProbe wrong("{\"text\": 5, \"number\": \"5\", \"flag\": \"true\", \"real\": null}");
    // A key that is present with a wrong type clears the field; only a missing key leaves "unset"
    // and the other defaults alone.
    EXPECT_EQ(wrong.text, "");
    EXPECT_EQ(wrong.number, 0);
    EXPECT_FALSE(wrong.flag);
    EXPECT_EQ(wrong.real, 0.0);
    // What only a host record does: out of range keeps the default.
    EXPECT_EQ(HostProbe("{\"number\": 1e10}").number, -1);
}

// An XML record's field table also reads and writes its JSON form (the
// simulator's profiles hold them so).
TEST(AbilexRoundTrip, XmlRecordsTravelAsJsonToo)
{
    // render() would give XML for this record. The engine functions take the same field table and
    // produce JSON from it, so one declaration serves both forms.
    const SwitchesWorkState ws = sampleWorkState(6);
    SwitchesWorkState back;
    ASSERT_TRUE(engine::parseJson(engine::renderJson(ws), back));
    EXPECT_EQ(contentOf(back), contentOf(ws));
    EXPECT_EQ(back.portStates.at(2).stackNo, 2u);
    EXPECT_EQ(back.portStates.at(3).stackNo, 0xFFFFFFFFu) << "the largest unsigned value survives";
}

namespace {

// The two keys differ only in case. That is allowed, and since a body's keys match without case,
// one key in the body reaches both members.
struct TwiceDeclared
{
    int a = 0;
    int b = 0;
    ABILEX_JSON_RECORD(TwiceDeclared) { s.field(&Self::a, "a").field(&Self::b, "A"); }
};

// The same key twice, in the same case. Such a table is refused when the record is first used, not
// by the compiler.
struct SameKeyTwice
{
    int a = 0;
    int b = 0;
    ABILEX_JSON_RECORD(SameKeyTwice) { s.field(&Self::a, "a").field(&Self::b, "a"); }
};

} // namespace

TEST(AbilexSchema, AKeyDeclaredTwiceStopsTheProgram)
{
    // The statement runs in a child process, so the abort does not end the test run; the text is
    // searched for in what the child wrote to standard error.
    EXPECT_DEATH(SameKeyTwice("{}"), "key declared twice");
    // Keys differing in case are two keys; a body then fills both.
    const TwiceDeclared both("{\"a\": 3}");
    EXPECT_EQ(both.a, 3);
    EXPECT_EQ(both.b, 3);
}

// The tables outlive static destruction: a parse from an exit handler
// registered before the tables were built still works.
TEST(AbilexSchema, RecordsStillParseDuringShutdown)
{
    // Runs in a child process. Exit handlers and the destruction of statics run in reverse order
    // of their set-up, so a static created after the handler was registered is gone by the time
    // the handler runs. Tables destroyed that way would break the late parse.
    EXPECT_EXIT(
        {
            std::atexit([] {
                const SwitchesWorkState late(sampleWorkState(2).render());
                // Code 7 can come only from here. If the handler did not run, the child would end
                // with 0 or 1, and 1 also stands for a lost port. _Exit leaves at once, without
                // the remaining handlers.
                std::_Exit(late.portStates.size() == 2 ? 7 : 1);
            });
            const SwitchesWorkState early(sampleWorkState(2).render());
            std::exit(early.portStates.size() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

// A record that is reused must not keep anything from the body before it, whether the new body is
// good or broken.
TEST(AbilexParse, ParseReplacesTheWholeContent)
{
    SwitchesWorkState ws = sampleWorkState(4);
    ws.Parse(sampleWorkState(2).render());
    EXPECT_EQ(ws.portStates.size(), 2u) << "the earlier ports are gone";
    // A body that does not parse empties the record; the two ports of the good parse do not stay
    // behind as if they were current.
    ws.Parse("<WorkState><broken>");
    EXPECT_TRUE(ws.portStates.empty());
    EXPECT_TRUE(ws.topLeftPort.empty());

    ApInfoList aps = sampleApList();
    aps.Parse("not json");
    EXPECT_TRUE(aps.apInfoList.empty());
}

// channelWidthText is not an element of these bodies. Parsing fills it from channelWidth, so it
// stays empty when no width was reported.
TEST(AbilexWireless, BuiltFromAnElementOfALargerDocumentOrFromABody)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Interfaces><Wireless><ssid>gate</ssid><channelWidth>40</channelWidth>"
                                "<transmitPower>21</transmitPower></Wireless></Interfaces>"));
    // The record reads only the element it is given, not the document around it.
    const Wireless fromNode(doc.document_element().child("Wireless"));
    EXPECT_EQ(fromNode.ssid, "gate");
    EXPECT_EQ(fromNode.channelWidth, "40");
    EXPECT_EQ(fromNode.channelWidthText, "40") << "the reported width is also the shown one";
    EXPECT_EQ(fromNode.transmitPower, 21);
    EXPECT_EQ(fromNode.noise, -1) << "not reported";

    const Wireless fromBody(std::string("<Wireless><ssid>x</ssid></Wireless>"));
    EXPECT_EQ(fromBody.ssid, "x");
    EXPECT_TRUE(fromBody.channelWidthText.empty());

    Wireless w;
    w.channelWidth = "80";
    const Wireless back(w.render());
    // Only channelWidth was set on the first record, so the shown text comes from parsing the
    // rendered body.
    EXPECT_EQ(back.channelWidthText, "80");
}

// Broken bodies, for each parser family: XML records, the XML record built
// from a node, and JSON records. None may crash, hang or leave half a record.
TEST(AbilexBrokenBodies, EveryFamilyFallsBackToTheDefaults)
{
    const std::string goodXml = sampleWorkState(28).render();
    const std::string goodJson = sampleApList().render();
    const std::string hugeXmlText =
        "<WorkState><topLeftPort>" + std::string(10 * 1024 * 1024, 'x') + "</topLeftPort></WorkState>";
    std::string deepJson;
    // Opens 5000 objects and closes none: deep enough to strain a parser that calls itself for
    // each level, and malformed besides.
    for (int i = 0; i < 5000; ++i)
        deepJson += "{\"a\":";

    struct Body
    {
        const char* name;
        std::string text;
    };
    // The NUL entry gives its length, 11 characters of the first tag, the NUL, and 12 of the
    // second, 24 in all. Without it the string would end at the NUL and the case would only test a
    // cut-off tag.
    const std::vector<Body> bodies = {
        {"empty", ""},
        {"blank", "   \r\n"},
        {"not markup", "this is not a reply"},
        {"html error page", "<html><body>404 Not Found</body></html>"},
        {"XML truncated", goodXml.substr(0, goodXml.size() / 2)},
        {"JSON truncated", goodJson.substr(0, goodJson.size() / 2)},
        {"JSON where XML belongs", goodJson},
        {"XML where JSON belongs", goodXml},
        {"JSON array", "[1, 2, 3]"},
        {"JSON scalar", "42"},
        {"NUL inside", std::string("<WorkState>\0<portStates>", 24)},
        {"deeply nested JSON", deepJson},
        {"10 MB of garbage", std::string(10 * 1024 * 1024, '<')},
    };
    for (const Body& b : bodies) {
        SCOPED_TRACE(b.name);
        // The two good bodies are in the list to be fed to the other family. Their own family
        // would read them properly and not end up with the defaults, so it is left out for them.
        const bool xmlLike = b.text == goodXml;
        const bool jsonLike = b.text == goodJson;
        if (!xmlLike) {
            // Compares whole rendered texts, so a single field filled from a broken body is enough
            // to fail.
            EXPECT_TRUE(contentOf(SwitchesWorkState(b.text)) == contentOf(SwitchesWorkState()));
            EXPECT_TRUE(contentOf(DeviceStatus(b.text)) == contentOf(DeviceStatus()));
            EXPECT_TRUE(contentOf(Wireless(b.text)) == contentOf(Wireless()));
        }
        if (!jsonLike) {
            EXPECT_TRUE(contentOf(ApInfoList(b.text)) == contentOf(ApInfoList()));
            EXPECT_TRUE(contentOf(PanelStatus(b.text)) == contentOf(PanelStatus()));
            EXPECT_TRUE(contentOf(SwitchSlotInfolList(b.text)) == contentOf(SwitchSlotInfolList()));
        }
    }

    // A valid body of another resource is no reply of this one.
    EXPECT_TRUE(contentOf(SwitchesWorkState(DeviceStatus().render())) == contentOf(SwitchesWorkState()));

    // A large but valid body is read whole.
    const SwitchesWorkState huge(hugeXmlText);
    // A length limit in the parser or a text cut on the way would show here.
    EXPECT_EQ(huge.topLeftPort.size(), 10u * 1024 * 1024);
    const SwitchesWorkState many(sampleWorkState(20000).render());
    EXPECT_EQ(many.portStates.size(), 20000u);
}

// The lookup does not tidy its key. A caller with a full address in capitals and with colons has
// to drop the separators, lower the case and pass the first six digits.
TEST(AbilexVendorLookup, KeysAreSixLowerCaseDigitsWithoutSeparators)
{
    const CMacCompanyHelper helper;
    EXPECT_EQ(helper.getCompanyNameByMAc("a4b1c2"), "Orvane Mobile");
    EXPECT_EQ(helper.getCompanyNameByMAc("A4B1C2"), "");
    EXPECT_EQ(helper.getCompanyNameByMAc("a4:b1:"), "");
    EXPECT_EQ(helper.getCompanyNameByMAc(""), "");
}
