/*
 * Runs the device status dialog against simulated devices and checks which pages it lists, what
 * its header says and how its buttons react. Each device test loads a profile into the simulator,
 * may make a chosen request fail, then builds the dialog in one of two forms: the list form takes
 * the device in its constructor, while the tab form is built empty and filled by initDeviceInfo.
 * Failures and log captures have to be set up before the step that sends the request, because the
 * dialog queries the device during that step. Results are read back through the dialog's
 * accessors, through child widgets found by object name, and through request counts kept by the
 * simulator.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PortStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;
using ostrel::CSwitchDeviceStatusWidget;
using ostrel_test::child;

// Reads the option number stored under Qt::UserRole in each row, top to bottom. Callers compare
// whole vectors, so a wrong order fails just as a missing page does.
std::vector<int> listedOptions(const CSwitchDeviceStatusWidget& dialog)
{
    std::vector<int> options;
    const auto* model = dialog.itemModel();
    // A dialog without a model gives an empty vector, so the cases that expect no pages pass
    // whether the model is absent or has no rows.
    if (!model)
        return options;
    for (int row = 0; row < model->rowCount(); ++row)
        options.push_back(model->index(row, 0).data(Qt::UserRole).toInt());
    return options;
}

// Uses isHidden() rather than isVisible(): the tests here don't show the dialog, and a button in a
// window that isn't on screen is not visible even when nobody hid it. Buttons that an earlier
// device left behind are hidden and so drop out.
std::vector<int> visibleTabs(const CSwitchDeviceStatusWidget& dialog)
{
    std::vector<int> options;
    for (const auto& entry : dialog.tabButtons())
        if (!entry.second->isHidden())
            options.push_back(entry.first);
    return options;
}

// One device kind with its capabilities and the pages it must list. The four flags are copied into
// SwitchCapabilities, while poeCapability shapes what the simulated device itself answers, so the
// two sources can be made to disagree.
struct PageListCase
{
    const char* name;
    int category;
    int protocol;
    bool poeConfiguration;
    bool crateSlotStatus;
    bool portStatistic;
    bool apGroup;
    // VEXNA PoE capability: "" none, "true"/"false" the reply's flag, "fail" the query fails.
    const char* poeCapability;
    // Option numbers in display order, shared by the list form and the tab form.
    std::vector<int> expected;
    // Number of PoE capability requests the list form sends; 0 means the PoE page was decided
    // without asking the device.
    int poeQueries;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageListCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PageListCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageListTest : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<PageListCase>
{
};

TEST_P(PageListTest, ListsThePagesOfTheDeviceInBothForms)
{
    const PageListCase& c = GetParam();
    std::string sections = "\"status\":{\"runTime\":60}";
    // Copied into a std::string so that the comparisons below look at the text and not at the
    // pointers.
    const std::string poe = c.poeCapability;
    // For "" and "fail" the profile gets no PoE section at all; "fail" is handled after loading,
    // since the failure is registered for the loaded guid.
    if (poe == "true" || poe == "false")
        sections += ",\"poeCapabilities\":{\"isSupportPoe\":" + poe + "}";
    const std::string guid = load(ostrel_test::Profile("{PL-1}", c.category, c.protocol, sections));
    if (poe == "fail")
        m_sim->failRequest(guid, ostrel_test::kPoeCapLine, 3, 7);

    protocol::SwitchCapabilities caps;
    caps.isSupportPOEConfiguration = c.poeConfiguration;
    caps.supportCrateSlotStatus = c.crateSlotStatus;
    caps.supportPortStatistic = c.portStatistic;
    caps.isSupportAPGroup = c.apGroup;

    // Starts before the dialog is built, because the failure message is logged while the
    // constructor gathers the pages.
    Vantel::details::CLogCapture log;
    CSwitchDeviceStatusWidget listForm(guid, caps);
    EXPECT_EQ(listedOptions(listForm), c.expected);
    // Counted before the tab form exists, so its requests can't add to the number.
    EXPECT_EQ(count(guid, ostrel_test::kPoeCapLine), c.poeQueries);
    EXPECT_EQ(log.contains("Failed to getPortPoeInfoListCap"), poe == "fail");
    if (c.expected.empty()) {
        EXPECT_EQ(listForm.currentPage(), nullptr);
    } else {
        EXPECT_EQ(listForm.itemModel()->index(0, 0).data().toString(), QStringLiteral("Device Status"));
        EXPECT_EQ(listForm.currentPage(), listForm.getDeviceStatusWidget());
        // The equality above would also hold if both pointers were null; this check rules that
        // out.
        EXPECT_NE(listForm.getDeviceStatusWidget(), nullptr);
    }

    // The tab form lists the same pages; its list is filled too, and hidden.
    CSwitchDeviceStatusWidget tabForm;
    // The default constructor knows no device, so tabs and list are filled only by this call.
    tabForm.initDeviceInfo(guid, caps);
    EXPECT_EQ(visibleTabs(tabForm), c.expected);
    EXPECT_EQ(listedOptions(tabForm), c.expected);
    EXPECT_TRUE(child<QWidget>(&tabForm, "m_pItemTreeView")->isHidden());
}

// The PoE rows pin down which source decides on page 6. For category 120 with protocol 0 the
// device's reply counts: when the query fails, page 6 is missing although the flag is true. With
// protocol 8, or category 121, the flag counts: a reply of true with the flag false still gives no
// page 6, and no query is sent. For category 122 the slot flag adds page 2 and the statistics flag
// adds page 5.
const PageListCase kPageListCases[] = {
    {"VexnaSwitchWithPoe", 120, 0, false, false, false, false, "true", {1, 4, 5, 6}, 1},
    {"VexnaSwitchWithoutPoe", 120, 0, false, false, false, false, "false", {1, 4, 5}, 1},
    {"VexnaSwitchPoeQueryFails", 120, 0, true, false, false, false, "fail", {1, 4, 5}, 1},
    {"KavroSwitchWithPoeFlag", 120, 8, true, false, false, false, "", {1, 4, 5, 6}, 0},
    {"KavroSwitchWithoutPoeFlag", 120, 8, false, false, false, false, "true", {1, 4, 5}, 0},
    {"EnterpriseRouterWithPoe", 130, 0, false, false, false, false, "true", {1, 4, 5, 6}, 1},
    {"BridgeWithPoeFlag", 121, 0, true, false, false, false, "", {1, 3, 4, 5, 6}, 0},
    {"BridgeWithoutPoeFlag", 121, 0, false, false, false, false, "true", {1, 3, 4, 5}, 0},
    {"FiberWithSlotsAndStatistics", 122, 0, false, true, true, false, "", {1, 2, 4, 5}, 0},
    {"FiberPlain", 122, 0, false, false, false, false, "", {1, 4}, 0},
    {"ControllerWithApGroups", 124, 0, false, false, false, true, "", {1, 8, 9, 12}, 0},
    {"ControllerWithoutApGroups", 124, 0, false, false, false, false, "", {1, 8, 12}, 0},
    {"AccessPoint", 125, 0, false, false, false, false, "", {1, 7, 11}, 0},
    {"WirelessRouter", 126, 0, false, false, false, false, "", {1, 8}, 0},
    {"EncodingDeviceHasNoPages", 123, 0, true, true, true, true, "", {}, 0},
    {"UnlistedKindHasNoPages", 127, 0, false, false, false, false, "", {}, 0},
};

// Case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(DeviceKinds, PageListTest, ::testing::ValuesIn(kPageListCases),
                         [](const ::testing::TestParamInfo<PageListCase>& info) { return info.param.name; });

class DialogTest : public ostrel_test::SimulatorTest
{
protected:
    std::vector<std::string> emitted;
    // Records each configuration signal in emitted. It has to run before the click under test. The
    // lambda captures the fixture, which outlives the dialog because the dialog is a local of the
    // test body.
    void watch(CSwitchDeviceStatusWidget& dialog)
    {
        QObject::connect(&dialog, &CSwitchDeviceStatusWidget::signalDeviceRemoteCfg,
                         [this](std::string guid) { emitted.push_back(guid); });
    }
};

TEST_F(DialogTest, HeaderShowsNameAndRunTime)
{
    // 93780 seconds are 1 day (86400) plus 7380, which is 2 hours (7200) and 3 minutes (180).
    const std::string guid = load(ostrel_test::Profile("{HD-1}", 120, 0, "\"status\":{\"runTime\":93780}", "Lobby"));
    CSwitchDeviceStatusWidget dialog(guid, protocol::SwitchCapabilities());
    EXPECT_EQ(child<QLabel>(&dialog, "deviceName")->text(), QStringLiteral("Device: Lobby"));
    EXPECT_EQ(child<QLabel>(&dialog, "runTime")->text(), QStringLiteral("Run time: 1 d 2 h 3 min"));
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Device Status"));
    EXPECT_TRUE(child<QWidget>(&dialog, "m_pBackButton")->isHidden());
    EXPECT_EQ(dialog.size(), QSize(920, 700));
}

// The header's name label keeps its fixed width in both forms: a name too
// long for it ends in an ellipsis, and the tool tip holds the whole name.
TEST_F(DialogTest, HeaderEndsALongNameInAnEllipsisAndShowsItWholeInItsToolTip)
{
    const QString longName = QStringLiteral("Warehouse mesh router, north aisle 12");
    const std::string longGuid = load(ostrel_test::Profile("{HD-3}", 126, 0, "", longName.toStdString()));
    const std::string shortGuid = load(ostrel_test::Profile("{HD-4}", 126, 0, "", "Lobby"));
    CSwitchDeviceStatusWidget listForm(longGuid, protocol::SwitchCapabilities());
    CSwitchDeviceStatusWidget tabForm;
    tabForm.initDeviceInfo(longGuid, protocol::SwitchCapabilities());
    for (CSwitchDeviceStatusWidget* dialog : {&listForm, &tabForm}) {
        const auto* label = child<QLabel>(dialog, "deviceName");
        EXPECT_EQ(label->width(), 180);
        const QString text = label->text();
        // The two assertions stop the test early because the slicing below relies on this prefix
        // and this last character.
        ASSERT_TRUE(text.startsWith(QStringLiteral("Device: "))) << text.toStdString();
        ASSERT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
        // mid(8) drops the eight characters of "Device: " and chopped(1) the ellipsis; what is
        // left must be an unchanged beginning of the full name.
        EXPECT_TRUE(longName.startsWith(text.mid(8).chopped(1))) << text.toStdString();
        // Measured with the label's own font, so the check doesn't depend on the fonts installed
        // on the machine.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width()) << text.toStdString();
        EXPECT_EQ(label->toolTip(), longName);
    }

    CSwitchDeviceStatusWidget shortDialog(shortGuid, protocol::SwitchCapabilities());
    EXPECT_EQ(child<QLabel>(&shortDialog, "deviceName")->text(), QStringLiteral("Device: Lobby"));
    // The tool tip is set for a name that fits as well, and without the "Device: " prefix.
    EXPECT_EQ(child<QLabel>(&shortDialog, "deviceName")->toolTip(), QStringLiteral("Lobby"));
}

// The dialog is new, so the text that is kept is the label's initial empty one. A failed query
// must not turn into a run time of zero.
TEST_F(DialogTest, RunTimeKeepsItsTextWhenTheStatusQueryFails)
{
    const std::string guid = load(ostrel_test::Profile("{HD-2}", 120, 0, "\"status\":{\"runTime\":600}"));
    m_sim->failRequest(guid, ostrel_test::kStatusLine, 3, 7);
    CSwitchDeviceStatusWidget dialog(guid, protocol::SwitchCapabilities());
    EXPECT_TRUE(child<QLabel>(&dialog, "runTime")->text().isEmpty());
}

TEST_F(DialogTest, RefreshAndConfigurationInTheListForm)
{
    const std::string guid = load(ostrel_test::Profile("{RC-1}", 120, 0, "\"status\":{\"runTime\":60}"));
    CSwitchDeviceStatusWidget dialog(guid, protocol::SwitchCapabilities());
    watch(dialog);
    // Opening the dialog may already have sent this request, so the refresh is measured as a
    // difference and not as an absolute count.
    const int before = count(guid, ostrel_test::kStatusLine);
    child<QPushButton>(&dialog, "m_pBtnRefresh")->click();
    EXPECT_EQ(count(guid, ostrel_test::kStatusLine), before + 1);
    child<QPushButton>(&dialog, "m_pBtnDeviceCfg")->click();
    EXPECT_EQ(emitted, std::vector<std::string>{guid});
    EXPECT_EQ(dialog.getDeviceGuid(), guid);
}

TEST_F(DialogTest, RefreshAndConfigurationInTheTabForm)
{
    const std::string guid = load(ostrel_test::Profile("{RC-2}", 120, 0, "\"status\":{\"runTime\":60}"));
    CSwitchDeviceStatusWidget dialog;
    EXPECT_EQ(dialog.size(), QSize(1200, 700));
    // Connected before the first clicks so that the signal sent without a device is recorded too.
    // The configuration button then emits an empty string, and the refresh click has to pass
    // without a page.
    watch(dialog);
    // Before initDeviceInfo there is no page to refresh, and no identifier.
    child<QPushButton>(&dialog, "m_pBtnRefresh")->click();
    child<QPushButton>(&dialog, "m_pBtnDeviceCfg")->click();
    EXPECT_EQ(emitted, std::vector<std::string>{std::string()});
    EXPECT_EQ(dialog.getDeviceStatusWidget(), nullptr);

    dialog.initDeviceInfo(guid, protocol::SwitchCapabilities());
    ASSERT_NE(dialog.getDeviceStatusWidget(), nullptr);
    EXPECT_EQ(dialog.currentPage(), dialog.getDeviceStatusWidget());
    const int before = count(guid, ostrel_test::kStatusLine);
    child<QPushButton>(&dialog, "m_pBtnRefresh")->click();
    EXPECT_EQ(count(guid, ostrel_test::kStatusLine), before + 1);
    child<QPushButton>(&dialog, "m_pBtnDeviceCfg")->click();
    // Only the last entry is compared, since the empty string from the earlier click is still at
    // the front.
    EXPECT_EQ(emitted.back(), guid);
    EXPECT_EQ(child<QWidget>(&dialog, "m_pBtnRefresh")->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogTest, TabClickSelectsItsButtonAndShowsItsPage)
{
    const std::string guid = load(ostrel_test::Profile("{TB-1}", 120, 0, "\"status\":{\"runTime\":60}"));
    CSwitchDeviceStatusWidget dialog;
    dialog.initDeviceInfo(guid, protocol::SwitchCapabilities());
    auto* deviceTab = dialog.tabButtons().at(CDeviceStatusFactory::DeviceStatus);
    auto* portTab = dialog.tabButtons().at(CDeviceStatusFactory::PortStatus);
    EXPECT_EQ(deviceTab->text(), QStringLiteral("Device Status"));
    // The selected tab is recognised by its style sheet, which names a bottom border colour only
    // while the tab is selected.
    EXPECT_TRUE(deviceTab->styleSheet().contains(QStringLiteral("border-bottom-color")));

    portTab->click();
    EXPECT_TRUE(portTab->styleSheet().contains(QStringLiteral("border-bottom-color")));
    EXPECT_FALSE(deviceTab->styleSheet().contains(QStringLiteral("border-bottom-color")));
    // The port status page comes to the front, beside the device page.
    EXPECT_NE(qobject_cast<ostrel::CPortStatusWidget*>(dialog.currentPage()), nullptr);
    // This kind of device also lists option 5, yet the stack holds two pages: a page is added when
    // its tab is first opened, not when the tabs are made.
    EXPECT_EQ(child<QStackedWidget>(&dialog, "m_pStackedWidget")->count(), 2);
}

// In the list form an unknown device leaves no model and no page, and the configuration button
// emits nothing. The tab form differs: it keeps the identifier it was given and still emits it.
TEST_F(DialogTest, UnknownDeviceLeavesTheListFormEmptyAndInert)
{
    Vantel::details::CLogCapture log;
    CSwitchDeviceStatusWidget dialog("{NOT-THERE}", protocol::SwitchCapabilities());
    watch(dialog);
    EXPECT_TRUE(log.contains("call deviceManagerDelegate.createDeviceCopy failed."));
    EXPECT_EQ(dialog.itemModel(), nullptr);
    EXPECT_EQ(dialog.getDeviceStatusWidget(), nullptr);
    child<QPushButton>(&dialog, "m_pBtnRefresh")->click();
    child<QPushButton>(&dialog, "m_pBtnDeviceCfg")->click();
    EXPECT_TRUE(emitted.empty());
    EXPECT_TRUE(child<QLabel>(&dialog, "deviceName")->text().isEmpty());
}

TEST_F(DialogTest, UnknownDeviceInTheTabFormStillAnswersConfiguration)
{
    Vantel::details::CLogCapture log;
    CSwitchDeviceStatusWidget dialog;
    watch(dialog);
    dialog.initDeviceInfo("{NOT-THERE}", protocol::SwitchCapabilities());
    EXPECT_TRUE(log.contains("call deviceManagerDelegate.createDeviceCopy failed."));
    EXPECT_TRUE(dialog.tabButtons().empty());
    child<QPushButton>(&dialog, "m_pBtnDeviceCfg")->click();
    // The identifier is stored even though the device could not be found, so the receiver of the
    // signal gets the requested one and not an empty string.
    EXPECT_EQ(emitted, std::vector<std::string>{"{NOT-THERE}"});
}

// Row three is counted from zero: in {1, 8, 9, 12} it is the fourth entry, option 12. Going back
// therefore lands on that page and not on the device page at row 0.
TEST_F(DialogTest, ControllerSwitchesToAnAccessPointAndReturnSelectsRowThree)
{
    const std::string guid = load(
        ostrel_test::Profile("{AC-1}", 124, 0,
                             "\"status\":{\"runTime\":7200},"
                             "\"accessPoints\":{\"apInfoList\":[{\"ipAddress\":\"10.0.0.4\",\"runTime\":60},"
                             "{\"ipAddress\":\"10.0.0.5\",\"runTime\":3660,\"macAddress\":\"aa:bb:cc:00:00:05\"}]}",
                             "Campus AC"));
    // Without this flag the list would be {1, 8, 12}, and there would be no row 3 to return to.
    protocol::SwitchCapabilities caps;
    caps.isSupportAPGroup = true;
    CSwitchDeviceStatusWidget dialog(guid, caps);
    ASSERT_EQ(listedOptions(dialog), (std::vector<int>{1, 8, 9, 12}));

    // Called by name through the meta-object system, which reports false if the slot's name or
    // argument types no longer match. Both objects live in this thread, so the slot has finished
    // when the call returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "onUpdateToApStatus", Q_ARG(QString, QStringLiteral("10.0.0.5")),
                                          Q_ARG(QString, QStringLiteral("aa:bb:cc:00:00:05"))));
    EXPECT_EQ(listedOptions(dialog), (std::vector<int>{10, 11}));
    EXPECT_FALSE(child<QWidget>(&dialog, "m_pBackButton")->isHidden());
    EXPECT_EQ(child<QLabel>(&dialog, "deviceName")->text(), QStringLiteral("Device: 10.0.0.5"));
    EXPECT_EQ(child<QLabel>(&dialog, "deviceName")->toolTip(), QStringLiteral("10.0.0.5"));
    // Comes from the second access point in the profile: 3660 seconds are 1 hour and 1 minute. The
    // first one, with 60 seconds, would show that the wrong entry had been picked.
    EXPECT_EQ(child<QLabel>(&dialog, "runTime")->text(), QStringLiteral("Run time: 1 h 1 min"));

    child<QPushButton>(&dialog, "m_pBackButton")->click();
    EXPECT_EQ(listedOptions(dialog), (std::vector<int>{1, 8, 9, 12}));
    auto* list = child<TaloraGUIToolkit::CTreeView>(&dialog, "m_pItemTreeView");
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(list->currentIndex().data(Qt::UserRole).toInt(), 12);
    EXPECT_TRUE(child<QWidget>(&dialog, "m_pBackButton")->isHidden());
    EXPECT_EQ(child<QLabel>(&dialog, "deviceName")->text(), QStringLiteral("Device: Campus AC"));
    EXPECT_EQ(child<QLabel>(&dialog, "deviceName")->toolTip(), QStringLiteral("Campus AC"));
    // The controller's own 7200 seconds are back in place of the access point's time.
    EXPECT_EQ(child<QLabel>(&dialog, "runTime")->text(), QStringLiteral("Run time: 2 h 0 min"));
}

TEST_F(DialogTest, AccessPointListFailureIsLoggedAndKeepsTheRunTime)
{
    const std::string guid = load(ostrel_test::Profile("{AC-2}", 124, 0, "\"status\":{\"runTime\":7200}"));
    // Only the access point list fails; the controller's status is still answered, so the header
    // has a run time to keep.
    m_sim->failRequest(simulator::RequestMatch{guid, "POST /VEXNA/Transfers/AP/basicInfo?format=json"}, 3, 7);
    protocol::SwitchCapabilities caps;
    caps.isSupportAPGroup = true;
    CSwitchDeviceStatusWidget dialog(guid, caps);
    // Created after the dialog, so the message found below can only come from the switch to the
    // access point.
    Vantel::details::CLogCapture log;
    QMetaObject::invokeMethod(&dialog, "onUpdateToApStatus", Q_ARG(QString, QStringLiteral("10.0.0.5")),
                              Q_ARG(QString, QStringLiteral("aa")));
    EXPECT_TRUE(log.contains("Failed to get Ap Info List."));
    EXPECT_EQ(child<QLabel>(&dialog, "runTime")->text(), QStringLiteral("Run time: 2 h 0 min"));
}

// Moves one dialog from a device with four pages to one with two. Buttons and pages are reused:
// those no longer needed are hidden and taken out of the row, and the device page is pointed at
// the new device.
TEST_F(DialogTest, SecondInitDeviceInfoReplacesTheTabsAndKeepsThePages)
{
    const std::string poeSwitch = load(ostrel_test::Profile(
        "{SI-1}", 120, 0, "\"status\":{\"runTime\":60},\"poeCapabilities\":{\"isSupportPoe\":true}"));
    const std::string router = load(ostrel_test::Profile("{SI-2}", 126, 0, "\"status\":{\"runTime\":60}"));
    CSwitchDeviceStatusWidget dialog;
    dialog.initDeviceInfo(poeSwitch, protocol::SwitchCapabilities());
    ASSERT_EQ(visibleTabs(dialog), (std::vector<int>{1, 4, 5, 6}));
    auto* firstDeviceTab = dialog.tabButtons().at(CDeviceStatusFactory::DeviceStatus);
    auto* page = dialog.getDeviceStatusWidget();
    // Must stop here on null, because the page is dereferenced at the end and two null pointers
    // would compare equal.
    ASSERT_NE(page, nullptr);
    // Marks the button. If the second call rebuilt or relabelled it, the text would be "Device
    // Status" again.
    firstDeviceTab->setText(QStringLiteral("renamed"));

    dialog.initDeviceInfo(router, protocol::SwitchCapabilities());
    EXPECT_EQ(visibleTabs(dialog), (std::vector<int>{1, 8}));
    EXPECT_EQ(listedOptions(dialog), (std::vector<int>{1, 8}));
    auto* row = child<QWidget>(&dialog, "m_BtnWidget")->layout();
    for (CDeviceStatusFactory::DeviceStatusOption option :
         {CDeviceStatusFactory::PortStatus, CDeviceStatusFactory::PortStatistic, CDeviceStatusFactory::POEPortStatus}) {
        // at() throws if the entry is gone, so this also shows that the unused buttons stay in the
        // map.
        EXPECT_TRUE(dialog.tabButtons().at(option)->isHidden());
        // Hiding alone is not enough; a button left in the layout would still hold its place in
        // the order when tabs are added again.
        EXPECT_EQ(row->indexOf(dialog.tabButtons().at(option)), -1);
    }
    EXPECT_EQ(dialog.tabButtons().at(CDeviceStatusFactory::DeviceStatus), firstDeviceTab);
    EXPECT_EQ(firstDeviceTab->text(), QStringLiteral("renamed"));
    EXPECT_EQ(dialog.getDeviceStatusWidget(), page);
    // The page object is the same one as before, so its device has to be checked separately;
    // otherwise it could go on showing the first switch.
    EXPECT_EQ(page->deviceBasicInfo()->getDeviceGuid(), router);
    // The spacer closes the row again.
    EXPECT_NE(row->itemAt(row->count() - 1)->spacerItem(), nullptr);
}

} // namespace
