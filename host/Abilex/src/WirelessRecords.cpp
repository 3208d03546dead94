/*
 * Maps wireless records to and from XML or JSON through the same describe calls on a FieldVisitor,
 * with nested records reached by v.list. Wireless writes out its own constructor, Parse and render
 * because it holds a second copy of the channel width that describe does not mention and that must
 * be refreshed after each read. The search types come as a condition and a result that both carry
 * searchID, with the result reusing the list and item names of the matching plain list document.
 */
#include "Abilex/WirelessRecords.h"

#include <utility>

#include "Define.h"

namespace Abilex {

using engine::FieldVisitor;

// The device reports one width; the record keeps it as reported and as the
// text to show.
Wireless::Wireless(const pugi::xml_node& node)
{
    // Fills the record from a node the caller already has. No root name is passed, unlike in
    // Parse, so choosing the right node is up to the caller.
    engine::readXmlNode(node, FieldVisitor::refOf(*this));
    // Has to come after the read: earlier, channelWidth would still hold its initial value and the
    // copy would keep that. With a reported width of 40, both members end up holding 40.
    channelWidthText = channelWidth;
}

// Parse and render both take the root name from here, so what one writes carries the name the
// other asks for.
const char* Wireless::rootName() { return "Wireless"; }

// Reads into a new record and replaces this one only at the end. If parseXml throws, the
// assignment is never reached and the old contents stay. Starting from a new record also means
// that a field missing from the body cannot keep a value from an earlier Parse.
void Wireless::Parse(const std::string& body)
{
    Wireless fresh;
    engine::parseXml(body, rootName(), FieldVisitor::refOf(fresh));
    // Repeats the constructor's copy, since describe covers channelWidth but not channelWidthText.
    // It must run before the move so that the finished record gets both.
    fresh.channelWidthText = fresh.channelWidth;
    *this = std::move(fresh);
}

std::string Wireless::render() const
{
    // describe is not const because the same body also fills records, so the const has to be cast
    // away here. The cast relies on the writing visitor only reading the members. A changed
    // channelWidthText has no effect on the output; channelWidth is what gets written.
    return engine::renderXml(rootName(), FieldVisitor::refOf(const_cast<Wireless&>(*this)));
}

// channelWidthText is left out on purpose of the layout: it is derived after reading, so any new
// code that fills a Wireless through describe must set it too.
void Wireless::describe(FieldVisitor& v)
{
    v.field("id", id);
    v.field("ssid", ssid);
    v.field("securityMode", securityMode);
    v.field("workScene", workScene);
    v.field("wirelessMode", wirelessMode);
    v.field("channelWidth", channelWidth);
    v.field("channelFrequency", channelFrequency);
    v.field("transmitPower", transmitPower);
    v.field("noise", noise);
    v.field("antennaGainEnabled", antennaGainEnabled);
    v.field("antennaGain", antennaGain);
}

void Transmission::describe(FieldVisitor& v)
{
    v.field("id", id);
    v.field("macAddress", macAddress);
    v.field("ipAddress", ipAddress);
    v.field("signalStrength", signalStrength);
    v.field("noise", noise);
    v.field("sendRate", sendRate);
    v.field("receiveRate", receiveRate);
    v.field("uplinkThroughput", uplinkThroughput);
    v.field("downlinkThroughput", downlinkThroughput);
    v.field("distance", distance);
    v.field("onlineTime", onlineTime);
}

ABILEX_DEFINE_XML(TransmissionList, "TransmissionList")
void TransmissionList::describe(FieldVisitor& v) { v.list("transmissionList", transmissionList, "transmission"); }

// One entry of the rfInfoList inside ApInfo, so these values belong to a single band of the access
// point, not to the whole device.
void rfInfo::describe(FieldVisitor& v)
{
    v.field("band", band);
    v.field("channelWidth", channelWidth);
    v.field("transmitPower", transmitPower);
    v.field("channel", channel);
    v.field("interferenceLevel", interferenceLevel);
    v.field("clientCount", clientCount);
    v.field("sendUsage", sendUsage);
    v.field("receiveUsage", receiveUsage);
}

// ApInfoList and ApInfoSearchResult both list their entries as apInfo, so a change here affects
// both. clientCount also appears in each rfInfo and is not summed: entries with 3 and 5 clients do
// not make this one 8.
void ApInfo::describe(FieldVisitor& v)
{
    v.field("deviceName", deviceName);
    v.field("apGroupName", apGroupName);
    v.field("model", model);
    v.field("macAddress", macAddress);
    v.field("ipAddress", ipAddress);
    v.field("serialNumber", serialNumber);
    v.field("hardwareVersion", hardwareVersion);
    v.field("softwareVersion", softwareVersion);
    v.field("status", status);
    v.field("runTime", runTime);
    v.field("clientCount", clientCount);
    v.field("cpuUsage", cpuUsage);
    v.field("memoryUsage", memoryUsage);
    v.list("rfInfoList", rfInfoList, "rfInfo");
}

ABILEX_DEFINE_JSON(ApInfoList)
void ApInfoList::describe(FieldVisitor& v) { v.list("apInfoList", apInfoList, "apInfo"); }

ABILEX_DEFINE_JSON(ApInfoSearchCond)
void ApInfoSearchCond::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("maxResults", maxResults);
    v.field("searchResultPosition", searchResultPosition);
}

// numOfMatches and totalMatches are carried as plain fields; neither is computed from apInfoList,
// so code that builds a result must keep them in step with the list.
ABILEX_DEFINE_JSON(ApInfoSearchResult)
void ApInfoSearchResult::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("responseStatus", responseStatus);
    v.field("numOfMatches", numOfMatches);
    v.field("totalMatches", totalMatches);
    v.list("apInfoList", apInfoList, "apInfo");
}

// Carries two hardware addresses: macAddress for the terminal and apMac for the access point.
// Swapping their strings would still compile and would silently exchange the values.
void AcTerminalInfo::describe(FieldVisitor& v)
{
    v.field("deviceName", deviceName);
    v.field("apName", apName);
    v.field("ipAddress", ipAddress);
    v.field("macAddress", macAddress);
    v.field("apMac", apMac);
    v.field("rssi", rssi);
    v.field("receiveRate", receiveRate);
    v.field("sendRate", sendRate);
    v.field("onlineTime", onlineTime);
    v.field("band", band);
    v.field("ssid", ssid);
}

ABILEX_DEFINE_JSON(AcTerminalInfoList)
void AcTerminalInfoList::describe(FieldVisitor& v) { v.list("terminalList", terminalList, "terminal"); }

ABILEX_DEFINE_JSON(TerminalInfoSearchCond)
void TerminalInfoSearchCond::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("maxResults", maxResults);
    v.field("searchResultPosition", searchResultPosition);
}

ABILEX_DEFINE_JSON(TerminalInfoSearchResult)
void TerminalInfoSearchResult::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("responseStatus", responseStatus);
    v.field("numOfMatches", numOfMatches);
    v.field("totalMatches", totalMatches);
    v.list("terminalList", terminalList, "terminal");
}

void APGroupBssParaCfg::describe(FieldVisitor& v)
{
    v.field("ssidId", ssidId);
    v.field("band", band);
    v.field("enabled", enabled);
    v.field("ssid", ssid);
    v.field("securityMode", securityMode);
}

// Nests a list in a list item: an apGroupList entry holds its own bssParaCfgList, whose entries
// are laid out by APGroupBssParaCfg-style fields such as ssidId and band.
void APGroupBSS::describe(FieldVisitor& v)
{
    v.field("apGroupId", apGroupId);
    v.field("apGroupName", apGroupName);
    v.list("bssParaCfgList", bssParaCfgList, "bssParaCfg");
}

ABILEX_DEFINE_JSON(APGroupBSSList)
void APGroupBSSList::describe(FieldVisitor& v) { v.list("apGroupList", apGroupList, "apGroup"); }

ABILEX_DEFINE_JSON(APGroupBssSearchCond)
void APGroupBssSearchCond::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("maxResults", maxResults);
    v.field("searchResultPosition", searchResultPosition);
}

ABILEX_DEFINE_JSON(APGroupBssSearchResult)
void APGroupBssSearchResult::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("responseStatus", responseStatus);
    v.field("numOfMatches", numOfMatches);
    v.field("totalMatches", totalMatches);
    v.list("apGroupList", apGroupList, "apGroup");
}

void APGroupInfo::describe(FieldVisitor& v)
{
    v.field("apGroupId", apGroupId);
    v.field("apGroupName", apGroupName);
    v.field("apCount", apCount);
    v.field("description", description);
}

// Uses the same apGroupList and apGroup names as APGroupBSSList, though the entries have different
// fields. The names cannot show which layout a body has, so the type must be chosen from the
// request that was made.
ABILEX_DEFINE_JSON(APGroupInfoList)
void APGroupInfoList::describe(FieldVisitor& v) { v.list("apGroupList", apGroupList, "apGroup"); }

ABILEX_DEFINE_JSON(AcCapabilities)
void AcCapabilities::describe(FieldVisitor& v)
{
    v.field("isSupportAPGroupSearch", isSupportAPGroupSearch);
    v.field("isSupportTerminalSearch", isSupportTerminalSearch);
    v.field("maxAPNum", maxAPNum);
}

void BssClient::describe(FieldVisitor& v)
{
    v.field("deviceName", deviceName);
    v.field("hostName", hostName);
    v.field("ipAddress", ipAddress);
    v.field("macAddress", macAddress);
    v.field("rssi", rssi);
    v.field("receiveRate", receiveRate);
    v.field("sendRate", sendRate);
    v.field("onlineTime", onlineTime);
}

// bssId and bssid are two separate fields whose names differ only in case. JSON names are
// case-sensitive, so the spelling must be kept exactly.
void BssClientInfo::describe(FieldVisitor& v)
{
    v.field("bssId", bssId);
    v.field("ssid", ssid);
    v.field("band", band);
    v.field("bssid", bssid);
    v.list("clientList", clientList, "client");
}

// The item name is bssClientInfo although the list is bssClientList; it cannot be derived from the
// list name by dropping List.
ABILEX_DEFINE_JSON(BssClientInfoList)
void BssClientInfoList::describe(FieldVisitor& v) { v.list("bssClientList", bssClientList, "bssClientInfo"); }

void RfParaCfg::describe(FieldVisitor& v)
{
    v.field("band", band);
    v.field("enabled", enabled);
    v.field("wirelessMode", wirelessMode);
    v.field("channelWidth", channelWidth);
    v.field("transmitPower", transmitPower);
    v.field("channel", channel);
}

ABILEX_DEFINE_JSON(RfParaCfgList)
void RfParaCfgList::describe(FieldVisitor& v) { v.list("rfParaCfgList", rfParaCfgList, "rfParaCfg"); }

void BssParaCfgInfo::describe(FieldVisitor& v)
{
    v.field("bssId", bssId);
    v.field("macAddress", macAddress);
    v.field("band", band);
    v.field("enabled", enabled);
    v.field("ssid", ssid);
    v.field("ssidHidden", ssidHidden);
    v.field("maxClients", maxClients);
    v.field("securityMode", securityMode);
}

// bssNum is described on its own and is not taken from the length of bssParaCfgInfoList: adding a
// second entry leaves a bssNum of 1 as it is.
ABILEX_DEFINE_JSON(BssParaCfg)
void BssParaCfg::describe(FieldVisitor& v)
{
    v.field("bssNum", bssNum);
    v.list("bssParaCfgInfoList", bssParaCfgInfoList, "bssParaCfgInfo");
}

ABILEX_DEFINE_JSON(BssParaCfgSearchCond)
void BssParaCfgSearchCond::describe(FieldVisitor& v) { v.field("condition", condition); }

} // namespace Abilex
