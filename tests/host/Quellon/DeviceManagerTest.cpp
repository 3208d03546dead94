// The host's device registry and the device copies it hands out.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Quellon/ConfigMgr.h"
#include "Quellon/DeviceManagerDelegate.h"
#include "Quellon/DeviceRegistry.h"
#include "Talora/Device.h"

namespace {

// The registry is one object for the whole process, so a record left by one test would still be
// there for the next. Clearing it before and after each test keeps these tests independent of
// their order and leaves nothing behind for other tests in the same program.
class DeviceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { quellon::CDeviceRegistry::instance().clear(); }
    void TearDown() override { quellon::CDeviceRegistry::instance().clear(); }

    // The name is derived from the GUID, so device("{A}") is called "name of {A}" and never equals
    // its model. The category is always Switch, and the protocol is 0 unless a test passes
    // another.
    static talora::CDevice device(const std::string& guid, int protocol = 0, const std::string& model = "VK-Kt156")
    {
        return talora::CDevice(guid, protocol, talora::Device::Switch, model, "name of " + guid);
    }
};

} // namespace

TEST_F(DeviceManagerTest, CopiesAreFreshAndPrivate)
{
    auto& registry = quellon::CDeviceRegistry::instance();
    talora::CDevice original = device("{A}", 8);
    ASSERT_TRUE(registry.addDevice(original));
    original.model = "changed after adding"; // the registry kept its own copy

    const quellon::CDeviceManagerDelegate delegate;
    auto first = delegate.createDeviceCopy("{A}");
    auto second = delegate.createDeviceCopy("{A}");
    ASSERT_TRUE(first && second);
    // Both copies are still held here, so different addresses prove that two objects were made,
    // not that one address was used twice.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getDeviceGuid(), "{A}");
    EXPECT_EQ(first->getAccessProtocol(), 8);
    EXPECT_EQ(first->getDeviceCategory(), talora::Device::Switch);
    EXPECT_EQ(first->getDeviceModel(), "VK-Kt156");
    EXPECT_EQ(first->getDeviceName(), "name of {A}");

    // A copy handed out earlier does not follow later changes.
    ASSERT_TRUE(registry.updateDevice(device("{A}", 0, "VK-Kt139")));
    // The record now has protocol 0, while the copy taken before the update must still show 8.
    EXPECT_EQ(first->getAccessProtocol(), 8);
    EXPECT_EQ(delegate.createDeviceCopy("{A}")->getAccessProtocol(), 0);
    EXPECT_EQ(delegate.createDeviceCopy("{A}")->getDeviceModel(), "VK-Kt139");
}

TEST_F(DeviceManagerTest, AddChangeRemoveAndUnknownDevices)
{
    auto& registry = quellon::CDeviceRegistry::instance();
    const quellon::CDeviceManagerDelegate delegate;
    EXPECT_FALSE(delegate.createDeviceCopy("{unknown}"));
    EXPECT_FALSE(delegate.createDeviceCopy(""));
    EXPECT_FALSE(registry.addDevice(device(""))) << "a record needs a GUID";
    EXPECT_FALSE(registry.updateDevice(device("{B}"))) << "only filed devices change";
    EXPECT_FALSE(registry.removeDevice("{B}"));

    ASSERT_TRUE(registry.addDevice(device("{B}")));
    // The second add differs only in its protocol, 8 instead of 0. A size of 1 and a copy showing
    // 8 together prove that the record was replaced, neither doubled nor ignored.
    ASSERT_TRUE(registry.addDevice(device("{B}", 8))) << "adding again replaces";
    EXPECT_EQ(registry.size(), 1u);
    EXPECT_EQ(delegate.createDeviceCopy("{B}")->getAccessProtocol(), 8);
    EXPECT_TRUE(registry.removeDevice("{B}"));
    EXPECT_FALSE(delegate.createDeviceCopy("{B}"));
    EXPECT_FALSE(registry.contains("{B}"));
}

// Copies made while another thread rewrites and removes the record are each
// whole: model and name always belong to the same version.
TEST_F(DeviceManagerTest, CopiesStayWholeWhileTheRecordChanges)
{
    auto& registry = quellon::CDeviceRegistry::instance();
    ASSERT_TRUE(registry.addDevice(device("{C}")));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0}, copies{0};

    // Of the 20000 rounds, each hundredth removes the record and the next adds it again, so
    // readers meet changed records as well as missing ones.
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) {
            talora::CDevice d = device("{C}", i % 2 ? 8 : 0, "model-" + std::to_string(i));
            // Model and name get the same text, such as "model-7" for both, so a copy mixing two
            // versions shows up as two different strings.
            d.name = "model-" + std::to_string(i);
            if (i % 100 == 99)
                registry.removeDevice("{C}");
            else
                registry.addDevice(d);
        }
        // On a loaded machine the readers may not have started yet: they
        // stop after one copy at least.
        registry.addDevice(device("{C}"));
        // The last round, 19999, is a removal, so without the add just above this the readers
        // would find no record. If they had made no copy by then, this wait would never end.
        while (copies == 0)
            std::this_thread::yield();
        stop = true;
    });
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            const quellon::CDeviceManagerDelegate delegate;
            while (!stop) {
                auto copy = delegate.createDeviceCopy("{C}");
                // No copy is the expected answer between a removal and the next add, so it counts
                // neither as a copy nor as torn.
                if (!copy)
                    continue;
                ++copies;
                // The record filed before the loop and again after it has model "VK-Kt156" and
                // name "name of {C}". These differ by design, so that model is exempt from the
                // comparison.
                if (copy->getDeviceModel() != copy->getDeviceName() && copy->getDeviceModel() != "VK-Kt156")
                    ++torn;
            }
        });
    writer.join();
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(copies.load(), 0);
}

TEST(ConfigMgrTest, OneProcessWideConfiguration)
{
    quellon::CConfigMgr* config = quellon::CConfigMgr::getInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, quellon::CConfigMgr::getInstance());
    // The object outlives this test, so the language is put back at the end for whatever runs
    // later.
    const int before = config->languageId;
    config->languageId = 2;
    EXPECT_EQ(quellon::CConfigMgr::getInstance()->languageId, 2);
    config->languageId = before;
}
