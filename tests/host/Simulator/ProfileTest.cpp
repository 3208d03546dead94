// The shipped device profiles: they load, hold the devices they promise,
// and every record they hold survives the device's rendering and the
// query layer's parsing unchanged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Simulator/DeviceProfile.h"
#include "Simulator/Simulator.h"

using simulator::DeviceProfile;

namespace {

// A failed load adds a test failure but does not stop the caller, which carries on with whatever
// profile fromFile left behind.
DeviceProfile load(const char* file)
{
    // EXPECT and not ASSERT: a fatal googletest assertion can only return from a function whose
    // result is void, and this one returns the profile.
    DeviceProfile p;
    std::string error;
    EXPECT_TRUE(DeviceProfile::fromFile(simulator::profilePath(file), p, &error)) << error;
    return p;
}

// parse(render(record)) holds what record holds.
template <class T>
void expectRoundTrip(const std::optional<T>& record, const char* what)
{
    // Most profiles carry only some of the sections. An absent one counts as passed, so a test
    // that needs a section has to assert its presence itself.
    if (!record)
        return;
    // The record is built from its own rendered text, the way the query layer builds one from a
    // reply body.
    const T back(record->render());
    // Comparing the second rendering with the first asks no equality operator of T, only render()
    // and a constructor from text.
    EXPECT_TRUE(back.render() == record->render()) << what;
}

} // namespace

TEST(DeviceProfiles, TheShippedDevicesAreWhatTheyPromise)
{
    const DeviceProfile s28 = load("switch-28-poe.json");
    EXPECT_EQ(s28.device.category, talora::Device::Switch);
    EXPECT_EQ(s28.device.accessProtocol, 0);
    // These sections are optionals that the lines below dereference. ASSERT leaves the test here
    // when one is absent, where EXPECT would go on to read an empty optional.
    ASSERT_TRUE(s28.workState && s28.poeInfo && s28.poeCapabilities && s28.status);
    EXPECT_EQ(s28.workState->portStates.size(), 28u);
    EXPECT_FALSE(s28.status->poeList.empty()) << "a PoE switch reports its budget";
    ASSERT_TRUE(s28.basicInfo);
    EXPECT_EQ(s28.basicInfo->portList.size(), 28u) << "port names come from the ports";

    const DeviceProfile s52 = load("switch-52.json");
    ASSERT_TRUE(s52.workState && s52.workStateSearch);
    EXPECT_EQ(s52.workState->portStates.size(), 52u);
    // Integer division counts the full pages: with the 8 ports per page that this device reports,
    // 52 / 8 is 6, which is above 2.
    EXPECT_GT(52 / s52.workStateSearch->maxResults, 2) << "the work state needs several search pages";

    const DeviceProfile ac = load("controller-ac.json");
    EXPECT_EQ(ac.device.category, talora::Device::WirelessController);
    ASSERT_TRUE(ac.apGroups && ac.accessPoints && ac.terminals && ac.acCapabilities && ac.apGroupInfo);
    EXPECT_EQ(ac.apGroups->apGroupList.size(), 3u);
    EXPECT_EQ(ac.accessPoints->apInfoList.size(), 60u);
    EXPECT_EQ(ac.terminals->terminalList.size(), 1500u);
    EXPECT_TRUE(ac.acCapabilities->isSupportAPGroupSearch);
    // The sum over the groups has to equal the 60 entries of the access point list above, so
    // changing the list in the profile means changing the apCount values too.
    int grouped = 0;
    for (const auto& g : ac.apGroupInfo->apGroupList)
        grouped += g.apCount;
    EXPECT_EQ(grouped, 60) << "every access point belongs to one of the groups";

    EXPECT_EQ(load("access-point.json").device.category, talora::Device::WirelessAP);
    EXPECT_EQ(load("router.json").device.category, talora::Device::WirelessRouter);
    const DeviceProfile bridge = load("bridge.json");
    EXPECT_EQ(bridge.device.category, talora::Device::NetworkBridge);
    // The interfaces are keyed by text, "2" and not 2. The count is asserted first because at()
    // throws on a missing key.
    ASSERT_EQ(bridge.wirelessInterfaces.count("2"), 1u);
    EXPECT_EQ(bridge.wirelessInterfaces.at("2").channelWidthText, "40");
    EXPECT_EQ(load("fiber-converter.json").device.category, talora::Device::FiberConverter);
}

TEST(DeviceProfiles, EveryRecordRoundTripsThroughItsReplyBody)
{
    // Collects the GUIDs over all files of the loop. Requests address a device by its GUID alone,
    // so two profiles must not share one.
    std::set<std::string> guids;
    // The files are listed by hand, so a new profile is checked here only once its name is added.
    for (const char* file : {"switch-28-poe.json", "switch-52.json", "controller-ac.json", "access-point.json",
                             "router.json", "bridge.json", "fiber-converter.json"}) {
        // Adds the file name to every failure inside this pass. expectRoundTrip itself names only
        // the record, which would not tell which profile is at fault.
        SCOPED_TRACE(file);
        const DeviceProfile p = load(file);
        // insert() gives false in second when the GUID was already there, that is, when an earlier
        // file of the list used it.
        EXPECT_TRUE(guids.insert(p.device.guid).second) << "GUIDs are unique";
        expectRoundTrip(p.status, "status");
        expectRoundTrip(p.basicInfo, "basicInfo");
        expectRoundTrip(p.workState, "workState");
        expectRoundTrip(p.workStateSearch, "workStateSearch");
        expectRoundTrip(p.portBasic, "portBasic");
        expectRoundTrip(p.portRate, "portRate");
        expectRoundTrip(p.poeInfo, "poeInfo");
        expectRoundTrip(p.poeCapabilities, "poeCapabilities");
        expectRoundTrip(p.poeConfiguration, "poeConfiguration");
        expectRoundTrip(p.slotInfo, "slotInfo");
        expectRoundTrip(p.panelStatus, "panelStatus");
        expectRoundTrip(p.fiberSlots, "fiberSlots");
        expectRoundTrip(p.pppoe, "pppoe");
        expectRoundTrip(p.routerTerminals, "routerTerminals");
        expectRoundTrip(p.region, "region");
        expectRoundTrip(p.regionCapabilities, "regionCapabilities");
        expectRoundTrip(p.rfParaCfg, "rfParaCfg");
        expectRoundTrip(p.bssParaCfg, "bssParaCfg");
        expectRoundTrip(p.bssClients, "bssClients");
        expectRoundTrip(p.acCapabilities, "acCapabilities");
        expectRoundTrip(p.apGroups, "apGroups");
        expectRoundTrip(p.apGroupInfo, "apGroupInfo");
        expectRoundTrip(p.accessPoints, "accessPoints");
        expectRoundTrip(p.terminals, "terminals");
        // The map holds plain records, not optionals. The wrapping is spelled out because template
        // deduction does not convert a Wireless to the optional<T> that expectRoundTrip takes.
        for (const auto& w : p.wirelessInterfaces)
            expectRoundTrip(std::optional<Abilex::Wireless>(w.second), "wireless");
        for (const auto& t : p.transmissions)
            expectRoundTrip(std::optional<Abilex::TransmissionList>(t.second), "transmissions");
    }
}

TEST(DeviceProfiles, UnusableProfilesAreRefusedWithAReason)
{
    // One profile and one error text serve all the calls below, so a check on either speaks of the
    // latest call that wrote to it.
    DeviceProfile p;
    std::string error;
    EXPECT_FALSE(DeviceProfile::fromJson("", p, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DeviceProfile::fromJson("[1]", p, &error));
    // Well-formed JSON with a device section is still refused when the device has no GUID.
    EXPECT_FALSE(DeviceProfile::fromJson("{\"device\": {\"name\": \"no guid\"}}", p, &error));
    EXPECT_FALSE(DeviceProfile::fromFile("/nonexistent/profile.json", p, &error));
    // The reason has to name the path, so that a wrong folder setting can be recognised from the
    // message.
    EXPECT_NE(error.find("/nonexistent/profile.json"), std::string::npos);

    // Sections of the wrong shape are read by the record rules.
    ASSERT_TRUE(
        DeviceProfile::fromJson("{\"device\": {\"guid\": \"{X}\", \"category\": \"switch\"}, \"workState\": [1, 2],"
                                " \"status\": {\"runTime\": \"long\", \"cpuList\": [{\"cpuUsage\": 5}]}}",
                                p, &error));
    EXPECT_EQ(p.device.category, talora::Device::Switch) << "a category of the wrong type keeps the default";
    EXPECT_FALSE(p.workState) << "a section that is no object is absent";
    // The status section stays although one of its fields is malformed: runTime is text and reads
    // as 0, while the processor entry beside it keeps its 5.
    ASSERT_TRUE(p.status);
    EXPECT_EQ(p.status->runTime, 0u);
    EXPECT_EQ(p.status->cpuList.at(0).cpuUsage, 5);
}

// The profile folder is looked up at run time: the process's own setting,
// then the environment, then the data folder next to the simulator's
// library (the build tree is laid out as an installed copy).
TEST(DeviceProfiles, TheFolderIsARunTimeSetting)
{
    const char* given = std::getenv("OSTREL_DEVICE_PROFILE_DIR");
    // The text is copied before the first setenv(), which may invalidate the pointer that getenv()
    // returned. After that, given only tells whether the variable existed.
    const std::string saved = given ? given : "";

    ::setenv("OSTREL_DEVICE_PROFILE_DIR", "/srv/profiles", 1);
    // Holds only while no folder has been set in this process, because such a setting would hide
    // the environment.
    EXPECT_EQ(simulator::profileDirectory(), "/srv/profiles");
    simulator::setProfileDirectory("/opt/other");
    EXPECT_EQ(simulator::profileDirectory(), "/opt/other");
    EXPECT_EQ(simulator::profilePath("a.json"), "/opt/other/a.json");
    simulator::setProfileDirectory("");
    // With the process's own setting withdrawn, the environment's folder shows again; it had been
    // covered, not overwritten.
    EXPECT_EQ(simulator::profileDirectory(), "/srv/profiles");

    ::unsetenv("OSTREL_DEVICE_PROFILE_DIR");
    const std::string folder = simulator::profileDirectory();
    // Only the tail of the path is compared, since the part before it depends on where the library
    // lies.
    EXPECT_NE(folder.find("share/ostrel/devices"), std::string::npos) << folder;
    DeviceProfile p;
    std::string error;
    EXPECT_TRUE(DeviceProfile::fromFile(simulator::profilePath("switch-28-poe.json"), p, &error)) << error;

    // A variable that did not exist before stays unset, so later tests find the environment as it
    // was.
    if (given)
        ::setenv("OSTREL_DEVICE_PROFILE_DIR", saved.c_str(), 1);
}

// The capability record a host fills for a simulated device: the profile's
// own record when it has one, otherwise what the device's answers imply.
TEST(DeviceProfiles, CapabilitiesAreTheProfilesOwnOrWhatTheDeviceAnswers)
{
    // The sections are spliced in behind the device object, so a non-empty argument has to begin
    // with a comma; the lambda adds the closing brace.
    const auto caps = [](const std::string& sections) {
        DeviceProfile p;
        EXPECT_TRUE(DeviceProfile::fromJson(R"({"device":{"guid":"{C-1}"})" + sections + "}", p)) << sections;
        return simulator::capabilitiesOf(p);
    };

    // A device without any section: nothing can be inferred, so the flags stay false and the
    // priority stays at -1.
    const protocol::SwitchCapabilities none = caps("");
    EXPECT_FALSE(none.supportBasicInfo || none.supportPortStatistic || none.isSupportPOEConfiguration);
    EXPECT_EQ(none.switchPriority, -1);

    // An empty object is enough to count as a present section, as basicInfo and apGroups show. The
    // transmissions name card "2" before "1", so the expected "1" cannot come from the order in
    // the text.
    const protocol::SwitchCapabilities vexna = caps(R"(,"basicInfo":{},"workState":{"portStates":[]},
        "workStateSearch":{"maxResults":8},"poeConfiguration":{},"apGroups":{},
        "slotInfo":{"slotInfos":[{"slotNo":1},{"slotNo":2}]},"transmissions":{"2":{},"1":{}})");
    EXPECT_TRUE(vexna.supportBasicInfo && vexna.supportWorkStatusBatch && vexna.supportPortStatistic);
    EXPECT_TRUE(vexna.isSupportPOEConfiguration && vexna.isSupportAPGroup && vexna.bIsChassisDevice);
    EXPECT_FALSE(vexna.supportCrateSlotStatus);
    EXPECT_EQ(vexna.wirelessCardID, "1") << "the first card in key order";

    // The sections nested under kavro lead to the same capabilities as their counterparts at the
    // top level: poe gives the PoE configuration, and the key "7" gives the card.
    const protocol::SwitchCapabilities kavro = caps(R"(,"kavro":{"poe":{"ports":[]},"transmissions":{"7":[]}})");
    EXPECT_TRUE(kavro.isSupportPOEConfiguration);
    EXPECT_EQ(kavro.wirelessCardID, "7");

    // A record of the profile's own is taken as it stands, nothing inferred.
    const protocol::SwitchCapabilities own =
        caps(R"(,"basicInfo":{},"switchCapabilities":{"bIsSupportPanelStatus":true,"switchPriority":3})");
    EXPECT_TRUE(own.bIsSupportPanelStatus);
    // The basicInfo section alone would have set this flag, as it did for vexna above. The
    // profile's own record leaves it out, and that decides.
    EXPECT_FALSE(own.supportBasicInfo);
    EXPECT_EQ(own.switchPriority, 3);

    EXPECT_TRUE(simulator::capabilitiesOf(load("vexna-chassis-switch.json")).bIsSupportPanelStatus);
}
