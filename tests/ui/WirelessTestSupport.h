/*
 * Builds the records that a test puts into a simulated controller before it opens a wireless page.
 * The builders nest: radios go into an access point and SSID entries into a group, and
 * setAccessPoints and setGroups then store the finished lists in the profile. Open makes a page's
 * showStatus callable, so that a test can start a refresh by hand.
 */
#pragma once

// Records and helpers shared by the tests of the wireless pages.

#include <QCoreApplication>

#include <string>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "Profile.h"
#include "Simulator/DeviceProfile.h"
#include "Simulator/Simulator.h"

namespace ostrel_test {

// The line of the paged access point search.
inline const char* apSearchLine()
{
    return "POST /VEXNA/Transfers/AP/basicInfo?format=json";
}

// Only the band is required and the rest go by position: radio(1, 23, 36) is a band 1 radio with
// power 23 on channel 36 and no clients, interference or usage.
inline Abilex::rfInfo radio(int band, int power = 20, int channel = 6, int clients = 0, int interference = 0,
                            int send = 0, int receive = 0)
{
    Abilex::rfInfo r;
    r.band = band;
    r.transmitPower = power;
    r.channel = channel;
    r.clientCount = clients;
    r.interferenceLevel = interference;
    r.sendUsage = send;
    r.receiveUsage = receive;
    return r;
}

// Model and serial number derive from the name: "A1" gives "VK-A1" and "SN-A1", so access points
// with different names differ there too.
inline Abilex::ApInfo ap(const std::string& name, const std::string& ip, const std::string& mac,
                         const std::string& status = "online", std::vector<Abilex::rfInfo> radios = {}, int cpu = 0,
                         int memory = 0)
{
    Abilex::ApInfo a;
    a.deviceName = name;
    a.model = "VK-" + name;
    a.ipAddress = ip;
    a.macAddress = mac;
    a.serialNumber = "SN-" + name;
    a.softwareVersion = "V1.0";
    a.status = status;
    a.cpuUsage = cpu;
    a.memoryUsage = memory;
    a.rfInfoList = std::move(radios);
    return a;
}

// One entry covers one band: an SSID on two bands takes two entries with the same id, which the
// page joins into one row.
inline Abilex::APGroupBssParaCfg ssid(int id, int band, bool enabled, const std::string& text,
                                      const std::string& security)
{
    Abilex::APGroupBssParaCfg c;
    c.ssidId = id;
    c.band = band;
    c.enabled = enabled;
    c.ssid = text;
    c.securityMode = security;
    return c;
}

inline Abilex::APGroupBSS group(const std::string& name, std::vector<Abilex::APGroupBssParaCfg> ssids = {})
{
    Abilex::APGroupBSS g;
    g.apGroupName = name;
    g.bssParaCfgList = std::move(ssids);
    return g;
}

// A wireless controller (kind 124) of the given protocol.
inline simulator::DeviceProfile controller(const std::string& guid, int protocol = 0)
{
    simulator::DeviceProfile p;
    Profile(guid, 124, protocol, "", "AC " + guid).model("VK-AC").read(p);
    return p;
}

inline void setAccessPoints(simulator::DeviceProfile& p, std::vector<Abilex::ApInfo> aps)
{
    Abilex::ApInfoList list;
    list.apInfoList = std::move(aps);
    p.accessPoints = list;
}

// The searchable flag decides which of its two group queries the page sends. The capabilities are
// replaced as a whole, so other flags must be set after this call.
inline void setGroups(simulator::DeviceProfile& p, std::vector<Abilex::APGroupBSS> groups, bool searchable)
{
    Abilex::APGroupBSSList list;
    list.apGroupList = std::move(groups);
    p.apGroups = list;
    Abilex::AcCapabilities caps;
    caps.isSupportAPGroupSearch = searchable;
    p.acCapabilities = caps;
}

// Test access to the protected show operation and slots of a page.
template <class Page>
class Open : public Page
{
public:
    using Page::Page;
    using Page::showStatus;
};

} // namespace ostrel_test
