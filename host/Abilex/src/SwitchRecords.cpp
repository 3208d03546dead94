/*
 * Maps switch records to and from their wire form by handing each member, paired with its external
 * name, to a FieldVisitor. One describe body serves both directions: the same calls fill a record
 * when reading and supply its values when writing. Records such as PortState have only a describe
 * and are reached through a v.list call in an enclosing record, while those under
 * ABILEX_DEFINE_XML or ABILEX_DEFINE_JSON are whole documents. The quoted names are the contract
 * with the other side, so a C++ member can be renamed freely but its string cannot.
 */
#include "Abilex/SwitchRecords.h"

#include <utility>

#include "Define.h"

namespace Abilex {

using engine::FieldVisitor;

// Has no root name of its own: DeviceStatus lists these records under cpuList and calls each one
// cpu.
void CPU::describe(FieldVisitor& v) { v.field("cpuUsage", cpuUsage); }

void Memory::describe(FieldVisitor& v)
{
    v.field("memoryUsed", memoryUsed);
    v.field("memoryFree", memoryFree);
}

void POEPower::describe(FieldVisitor& v)
{
    v.field("usedPower", usedPower);
    v.field("totalPower", totalPower);
    v.field("peakPower", peakPower);
}

// The second macro argument is the XML root name. Each v.list call gives the name of the list, the
// member that holds it and the name of one item, so a memoryList with two Memory records means two
// items called memory, each laid out by Memory::describe.
ABILEX_DEFINE_XML(DeviceStatus, "DeviceStatus")
void DeviceStatus::describe(FieldVisitor& v)
{
    v.field("runTime", runTime);
    v.list("cpuList", cpuList, "cpu");
    v.list("memoryList", memoryList, "memory");
    v.list("poeList", poeList, "poe");
}

void PortBasic::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    v.field("portName", portName);
    v.field("enabled", enabled);
    v.field("portType", portType);
    v.field("speed", speed);
    v.field("duplex", duplex);
    v.field("flowControl", flowControl);
    v.field("description", description);
}

// Root, list and item have three separate names here: PortBasicList, portBasicList and portBasic.
// XML names are case-sensitive, so the first two are different names and neither can stand in for
// the other.
ABILEX_DEFINE_XML(PortBasicList, "PortBasicList")
void PortBasicList::describe(FieldVisitor& v) { v.list("portBasicList", portBasicList, "portBasic"); }

// Shares portNo, portName, sendRate and receiveRate with PortState, but the two bodies are
// independent; a rename on the wire has to be made in both.
void PortRate::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    v.field("portName", portName);
    v.field("sendRate", sendRate);
    v.field("receiveRate", receiveRate);
}

ABILEX_DEFINE_XML(PortRateList, "PortRateList")
void PortRateList::describe(FieldVisitor& v) { v.list("portRateList", portRateList, "portRate"); }

// SwitchesWorkState and SwitchesWorkStateSearchRes both list their ports as portState, so a change
// to this layout reaches the plain document and the search result alike.
void PortState::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    v.field("portName", portName);
    v.field("flag", flag);
    v.field("linkStatus", linkStatus);
    v.field("speed", speed);
    v.field("flowControl", flowControl);
    v.field("duplex", duplex);
    v.field("portType", portType);
    v.field("sendBytes", sendBytes);
    v.field("sendRate", sendRate);
    v.field("sendPackets", sendPackets);
    v.field("receiveBytes", receiveBytes);
    v.field("receiveRate", receiveRate);
    v.field("receivePackets", receivePackets);
    v.field("peakSendRate", peakSendRate);
    v.field("peakReceiveRate", peakReceiveRate);
    v.field("poeOutputPower", poeOutputPower);
    v.field("internetConnection", internetConnection);
    v.field("poeStatus", poeStatus);
    v.field("stackLinkState", stackLinkState);
    v.field("stackNo", stackNo);
}

// The root is WorkState, not the type name. Replacing it with the type name would change the
// document's outer element.
ABILEX_DEFINE_XML(SwitchesWorkState, "WorkState")
void SwitchesWorkState::describe(FieldVisitor& v)
{
    v.list("portStates", portStates, "portState");
    v.field("topLeftPort", topLeftPort);
}

ABILEX_DEFINE_XML(SwitchesWorkStateSearchCap, "WorkStateSearchCapabilities")
void SwitchesWorkStateSearchCap::describe(FieldVisitor& v) { v.field("maxResults", maxResults); }

ABILEX_DEFINE_XML(SwitchesWorkStateSearchCond, "WorkStateSearchCond")
void SwitchesWorkStateSearchCond::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("maxResults", maxResults);
    v.field("searchResultPosition", searchResultPosition);
}

// Uses the same list and item names as SwitchesWorkState under a different root. numOfMatches is
// not worked out from portStates here: with three ports in the list and numOfMatches still 0, the
// visitor is handed 0, so whoever fills the record sets both.
ABILEX_DEFINE_XML(SwitchesWorkStateSearchRes, "WorkStateSearchResult")
void SwitchesWorkStateSearchRes::describe(FieldVisitor& v)
{
    v.field("searchID", searchID);
    v.field("responseStatus", responseStatus);
    v.field("numOfMatches", numOfMatches);
    v.field("totalMatches", totalMatches);
    v.list("portStates", portStates, "portState");
}

ABILEX_DEFINE_XML(SwitchesBasicInfo, "BasicInfo")
void SwitchesBasicInfo::describe(FieldVisitor& v)
{
    v.field("deviceName", deviceName);
    v.field("model", model);
    v.field("serialNumber", serialNumber);
    v.field("macAddress", macAddress);
    v.field("firmwareVersion", firmwareVersion);
    v.field("hardwareVersion", hardwareVersion);
    v.field("portNum", portNum);
}

void SwitchPortInfo::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    v.field("portName", portName);
}

// The same resource as SwitchesBasicInfo: the same elements, plus the ports.
ABILEX_DEFINE_XML(CSwitchBaseInfo, "BasicInfo")
void CSwitchBaseInfo::describe(FieldVisitor& v)
{
    // From here to portNum the seven calls match SwitchesBasicInfo::describe name for name.
    // Nothing ties the two bodies together, so a field changed in one must be changed in the
    // other.
    v.field("deviceName", deviceName);
    v.field("model", model);
    v.field("serialNumber", serialNumber);
    v.field("macAddress", macAddress);
    v.field("firmwareVersion", firmwareVersion);
    v.field("hardwareVersion", hardwareVersion);
    v.field("portNum", portNum);
    // The list is described separately from portNum, which is neither set from the length of
    // portList nor compared with it.
    v.list("portList", portList, "port");
}

void FiberConvertSlot::describe(FieldVisitor& v)
{
    v.field("slotNo", slotNo);
    v.field("receiverIpAddress", receiverIpAddress);
    v.field("receiverSerialNumber", receiverSerialNumber);
    v.field("transmitterIpAddress", transmitterIpAddress);
    v.field("transmitterSerialNumber", transmitterSerialNumber);
    v.field("senderName", senderName);
}

// The JSON macro takes only the type and no root name, so the outermost name given in this record
// is slotList.
ABILEX_DEFINE_JSON(FiberConvertSlotList)
void FiberConvertSlotList::describe(FieldVisitor& v) { v.list("slotList", slotList, "slot"); }

void PortPoeInfo::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    v.field("enabled", enabled);
    v.field("poePriority", poePriority);
    v.field("maxPower", maxPower);
}

ABILEX_DEFINE_JSON(PortPoeInfoList)
void PortPoeInfoList::describe(FieldVisitor& v) { v.list("portList", portList, "port"); }

// Describes the options for a port where PortPoeInfo describes its settings. Both are listed as
// port under portList, so the names alone don't tell the two documents apart; the caller must pick
// the right type.
void PortPoeInfoCap::describe(FieldVisitor& v)
{
    v.field("portNo", portNo);
    // The options go through field with a third argument, not through list. That argument names
    // one item, as the third argument of list does.
    v.field("enabledOptions", enabledOptions, "option");
}

ABILEX_DEFINE_JSON(PortPoeInfoListCap)
void PortPoeInfoListCap::describe(FieldVisitor& v)
{
    v.field("isSupportPoe", isSupportPoe);
    v.list("portList", portList, "port");
}

// This enabled belongs to the configuration as a whole and is separate from the enabled that each
// PortPoeInfo carries.
ABILEX_DEFINE_JSON(PortPoeConfiguration)
void PortPoeConfiguration::describe(FieldVisitor& v)
{
    v.field("enabled", enabled);
    v.field("powerMode", powerMode);
    v.field("powerBudget", powerBudget);
    v.field("usedPower", usedPower);
    v.field("reservedPower", reservedPower);
}

void SwitchSlotInfo::describe(FieldVisitor& v)
{
    v.field("slotNo", slotNo);
    v.field("groupNo", groupNo);
    v.field("boardType", boardType);
    v.field("boardInserted", boardInserted);
    v.field("state", state);
    v.field("info", info);
    v.field("remark", remark);
    v.field("role", role);
}

ABILEX_DEFINE_JSON(SwitchSlotInfolList)
void SwitchSlotInfolList::describe(FieldVisitor& v) { v.list("slotInfos", slotInfos, "slotInfo"); }

void Element::describe(FieldVisitor& v)
{
    v.field("type", type);
    v.field("mediaType", mediaType);
    v.field("portNo", portNo);
    v.field("label", label);
    v.field("direction", direction);
}

// The middle of three levels: PanelStatus lists Panel records, and each Panel lists its Element
// records. Writing two panels of 24 elements therefore runs Element::describe 48 times.
void Panel::describe(FieldVisitor& v)
{
    v.field("slotNo", slotNo);
    v.field("groupNo", groupNo);
    v.field("rowNum", rowNum);
    v.field("colNum", colNum);
    v.list("elements", elements, "element");
    v.field("portInset", portInset);
}

ABILEX_DEFINE_JSON(PanelStatus)
void PanelStatus::describe(FieldVisitor& v)
{
    v.field("panelWidth", panelWidth);
    v.field("panelHeight", panelHeight);
    v.list("panelList", panelList, "panel");
}

void TerminalInfo::describe(FieldVisitor& v)
{
    v.field("deviceName", deviceName);
    v.field("ipAddress", ipAddress);
    v.field("macAddress", macAddress);
    v.field("interfaceName", interfaceName);
    v.field("onlineTime", onlineTime);
}

ABILEX_DEFINE_JSON(TerminalInfoList)
void TerminalInfoList::describe(FieldVisitor& v) { v.list("terminalInfoList", terminalInfoList, "terminalInfo"); }

void PPPoEStatus::describe(FieldVisitor& v)
{
    v.field("id", id);
    v.field("connectStatus", connectStatus);
    v.field("networkingMode", networkingMode);
    v.field("ipAddress", ipAddress);
    v.field("subnetMask", subnetMask);
    v.field("gateway", gateway);
    v.field("primaryDNS", primaryDNS);
    v.field("secondaryDNS", secondaryDNS);
    v.field("upRate", upRate);
    v.field("downRate", downRate);
}

ABILEX_DEFINE_XML(PPPoEStatusList, "PPPoEStatusList")
void PPPoEStatusList::describe(FieldVisitor& v) { v.list("pppoeStatusList", pppoeStatusList, "pppoeStatus"); }

ABILEX_DEFINE_XML(CBridgeRegion, "Region")
void CBridgeRegion::describe(FieldVisitor& v) { v.field("region", region); }

// The root is ResponseStatus, which differs from the type name, so it has to be spelled out in the
// macro.
ABILEX_DEFINE_XML(CBridgeRegionRes, "ResponseStatus")
void CBridgeRegionRes::describe(FieldVisitor& v)
{
    v.field("requestURL", requestURL);
    v.field("statusCode", statusCode);
    v.field("statusString", statusString);
    v.field("subStatusCode", subStatusCode);
}

// The item name region is the same string CBridgeRegion uses for its single field, but here it
// names one entry of regionList.
ABILEX_DEFINE_XML(CBridgeRegionCapabilities, "RegionCapabilities")
void CBridgeRegionCapabilities::describe(FieldVisitor& v) { v.field("regionList", regionList, "region"); }

} // namespace Abilex
