/*
 * Exercises the factory that builds, caches and refills the pages of a device status dialog,
 * together with the list model that names those pages. A page comes into being on the first
 * request for its option, under the parent widget passed in; later requests return the same object
 * and write the factory's current device and capability records into it again. The factory also
 * fills the list model for a device, and the model sorts the entries by option number. Pages die
 * with the factory, even while their parent widget lives on.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "SimulatorTest.h"
#include "Widgets.h"
#include "ui/BasicWirelessInfoWidget.h"
#include "ui/ClientListInfoWidget.h"
#include "ui/DeviceStatusFactory.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/FiberPanelStatusWidget.h"
#include "ui/POEPortStatusWidget.h"
#include "ui/PPPoEStatusWidget.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusWidget.h"
#include "ui/WirelessStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;

class FactoryTest : public ostrel_test::SimulatorTest
{
};

// Both records carry a marker that can be followed into the page: the GUID for the device,
// switchPriority for the capabilities. The priority goes from 3 to 9, so a page that kept its old
// copy, or the default one set in between, would be noticed.
TEST_F(FactoryTest, CachesPagesAndHandsTheRecordsOnEveryRequest)
{
    QWidget parent;
    protocol::SwitchCapabilities caps;
    caps.switchPriority = 3;
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-1}", 120, 0), caps);
    EXPECT_EQ(factory.getPage(CDeviceStatusFactory::DeviceStatus), nullptr);

    auto* page = factory.getOrCreatePage(CDeviceStatusFactory::DeviceStatus, &parent);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(qobject_cast<ostrel::CDeviceStatusWidget*>(page), nullptr);
    EXPECT_EQ(page->parentWidget(), &parent);
    EXPECT_EQ(page->deviceBasicInfo()->getDeviceGuid(), "{F-1}");
    EXPECT_EQ(page->deviceCapbility().switchPriority, 3);

    // The page's own copy is replaced on the next request, also for a cached page.
    page->setDeviceCapbility(protocol::SwitchCapabilities());
    caps.switchPriority = 9;
    factory.setDeviceInfo(ostrel_test::makeDevice("{F-2}", 124, 0), caps);
    // Looking a page up does not update it: after setDeviceInfo the cached page still names {F-1}.
    // Only getOrCreatePage in the next line hands over the new records, so a caller that changes
    // the device must request the page that way.
    EXPECT_EQ(factory.getPage(CDeviceStatusFactory::DeviceStatus)->deviceBasicInfo()->getDeviceGuid(), "{F-1}");
    EXPECT_EQ(factory.getOrCreatePage(CDeviceStatusFactory::DeviceStatus, &parent), page);
    EXPECT_EQ(page->deviceBasicInfo()->getDeviceGuid(), "{F-2}");
    EXPECT_EQ(page->deviceCapbility().switchPriority, 9);
    EXPECT_EQ(factory.getPage(CDeviceStatusFactory::DeviceStatus), page);
}

TEST_F(FactoryTest, OptionsWithoutAPageYieldNullAndCacheNothing)
{
    QWidget parent;
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-3}", 120, 0), protocol::SwitchCapabilities());
    // The three values lie outside the options that have pages. Asking getPage afterwards shows
    // that the failed request left no null entry or half-made page in the cache.
    for (int value : {0, 13, -1}) {
        const auto option = static_cast<CDeviceStatusFactory::DeviceStatusOption>(value);
        EXPECT_EQ(factory.getOrCreatePage(option, &parent), nullptr) << value;
        EXPECT_EQ(factory.getPage(option), nullptr) << value;
    }
    // A page built and then given up would still hang under the parent, so the empty child list
    // shows that none was made.
    EXPECT_TRUE(parent.children().isEmpty());
}

TEST_F(FactoryTest, WirelessOptionsYieldTheirPages)
{
    // The parent is declared before the factory and so is destroyed after it. The factory can thus
    // delete its pages while their parent still exists.
    QWidget parent;
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-6}", 125, 0), protocol::SwitchCapabilities());
    EXPECT_NE(qobject_cast<ostrel::CBasicWirelessInfoWidget*>(
                  factory.getOrCreatePage(CDeviceStatusFactory::BasicWirelessInfo, &parent)),
              nullptr);
    EXPECT_NE(qobject_cast<ostrel::CWirelessStatusWidget*>(
                  factory.getOrCreatePage(CDeviceStatusFactory::WirelessStatus, &parent)),
              nullptr);
    EXPECT_NE(qobject_cast<ostrel::CClientListInfoWidget*>(
                  factory.getOrCreatePage(CDeviceStatusFactory::ClientListInfo, &parent)),
              nullptr);
}

TEST_F(FactoryTest, DestroyingTheFactoryDestroysItsPages)
{
    QWidget parent;
    auto* factory = new CDeviceStatusFactory(ostrel_test::makeDevice("{F-4}", 120, 0), protocol::SwitchCapabilities());
    // The QPointer turns null when the widget is deleted, so the page's end can be checked without
    // reading a dangling pointer.
    QPointer<QWidget> page = factory->getOrCreatePage(CDeviceStatusFactory::DeviceStatus, &parent);
    ASSERT_FALSE(page.isNull());
    delete factory;
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(parent.children().isEmpty());
}

TEST_F(FactoryTest, KindWithoutPagesLeavesTheListAsItWas)
{
    ostrel::CDeviceStatusItemModel model;
    // The two entries serve as a marker: setDeviceItem finds nothing to list for kind 123 and must
    // leave them in place, not empty the model.
    model.setItems({{1, QStringLiteral("one")}, {4, QStringLiteral("four")}});
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-5}", 123, 0), protocol::SwitchCapabilities());
    factory.setDeviceItem(&model);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data(Qt::UserRole).toInt(), 4);

    // The access point list replaces the old entries and is not appended to them. The row count is
    // 2 before and after, so it is the option numbers, 10 and 11 in place of 1 and 4, that prove
    // the change.
    factory.setApDeviceItem(&model);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole).toInt(), 10);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Device Status"));
    EXPECT_EQ(model.index(1, 0).data(Qt::UserRole).toInt(), 11);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Client List"));
}

TEST(DeviceStatusItemModel, RowsComeInAscendingOptionOrder)
{
    ostrel::CDeviceStatusItemModel model;
    // The entries are given as 12, 1, 8 and must come out as 1, 8, 12, so row 0 is "a" and row 2
    // carries option 12.
    model.setItems({{12, QStringLiteral("c")}, {1, QStringLiteral("a")}, {8, QStringLiteral("b")}});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("a"));
    EXPECT_EQ(model.index(2, 0).data(Qt::UserRole).toInt(), 12);
    // An empty set clears the model; the earlier rows do not stay behind.
    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(FactoryTest, SwitchPagesComeFromTheirOptions)
{
    QWidget parent;
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-9}", 120, 0), protocol::SwitchCapabilities());
    auto page = [&](CDeviceStatusFactory::DeviceStatusOption option) {
        return factory.getOrCreatePage(option, &parent);
    };
    EXPECT_NE(qobject_cast<ostrel::CFiberPanelStatusWidget*>(page(CDeviceStatusFactory::FiberPanelStatus)), nullptr);
    EXPECT_NE(qobject_cast<ostrel::CPortStatusWidget*>(page(CDeviceStatusFactory::PortStatus)), nullptr);
    EXPECT_NE(qobject_cast<ostrel::CPortStatisticWidget*>(page(CDeviceStatusFactory::PortStatistic)), nullptr);
    EXPECT_NE(qobject_cast<ostrel::CPOEPortStatusWidget*>(page(CDeviceStatusFactory::POEPortStatus)), nullptr);
    EXPECT_NE(qobject_cast<ostrel::CPPPoEStatusWidget*>(page(CDeviceStatusFactory::PPPoEStatus)), nullptr);
    // PortStatus was already built above, so this request returns the cached page, which must
    // carry the factory's device record like a new one.
    EXPECT_EQ(page(CDeviceStatusFactory::PortStatus)->deviceBasicInfo()->getDeviceGuid(), "{F-9}");
}

} // namespace
