/*
 * Covers the table of ports that lead to other devices, first the model alone and then the page
 * that fills it from the topology. The model sorts by a one-byte key and derives the peer type
 * from the device category or class type. The page looks up each port's peer by guid, so the peers
 * are loaded into the simulator as devices of their own before the page is shown. Ports without a
 * usable peer get no row.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "SimulatorTest.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PortDetailInfoModel.h"

namespace {

using ostrel::CPortDetailInfoModel;

std::vector<std::vector<QString>> rowsOf(const QAbstractItemModel& model)
{
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<QString> cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.push_back(model.index(row, column).data().toString());
        rows.push_back(cells);
    }
    return rows;
}

// The key is the low byte of the link port, so 257 gives 1 and 258 gives 2. Values from 0x80 up
// may be negative as char, yet std::string compares its characters as unsigned, which keeps 0x80
// behind 0x7f.
CPortDetailInfoModel::PortDetailInfo port(int linkPort, const char* name, int category, int classType)
{
    CPortDetailInfoModel::PortDetailInfo info;
    info.strSortKey = std::string(1, static_cast<char>(linkPort & 0xFF));
    info.strPortName = name;
    info.nDeviceCategory = category;
    info.nDeviceClassType = classType;
    info.strIP = "10.0.0.1";
    info.strName = "peer";
    return info;
}

TEST(PortDetailInfoModel, HeadersSortingAndPeerKinds)
{
    CPortDetailInfoModel model;
    // Fatal mode aborts the run on a breach of the item model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.columnCount(), 4);
    const QString headers[] = {QStringLiteral("Port"), QStringLiteral("Peer Type"), QStringLiteral("Peer IP"),
                               QStringLiteral("Peer Name")};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignLeft | Qt::AlignVCenter));
    }

    // Keys compare as bytes: 200 sorts after 100, 0x80 after 0x7f.
    model.setPortList(
        {port(200, "p200", 120, 0), port(0x7f, "p127", 0, 51), port(0x80, "p128", 0, 7), port(100, "p100", 0, 201)});
    // The keys are 0x64, 0x7f, 0x80 and 0xc8. Category 120 is a switch whatever its class type;
    // with category 0 the class type decides, where 51 and 201 give NVR and 7 gives IPC.
    const auto rows = rowsOf(model);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], QStringLiteral("p100"));
    EXPECT_EQ(rows[0][1], QStringLiteral("NVR"));
    EXPECT_EQ(rows[1][0], QStringLiteral("p127"));
    EXPECT_EQ(rows[1][1], QStringLiteral("NVR"));
    EXPECT_EQ(rows[2][0], QStringLiteral("p128"));
    EXPECT_EQ(rows[2][1], QStringLiteral("IPC"));
    EXPECT_EQ(rows[3][0], QStringLiteral("p200"));
    EXPECT_EQ(rows[3][1], QStringLiteral("Switch"));

    model.setPortList({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(PortDetailInfoModel, LinkPortsThatDifferByAMultipleOf256SortAsEqual)
{
    CPortDetailInfoModel model;
    model.setPortList({port(3, "p3", 120, 0), port(257, "p257", 120, 0), port(1, "p1", 120, 0)});
    const auto rows = rowsOf(model);
    ASSERT_EQ(rows.size(), 3u);
    // 257 and 1 share the key 1; both come before 3.
    EXPECT_EQ(rows[2][0], QStringLiteral("p3"));
    // Either order is accepted, because ports with equal keys have no defined order.
    EXPECT_TRUE((rows[0][0] == QStringLiteral("p1") && rows[1][0] == QStringLiteral("p257")) ||
                (rows[0][0] == QStringLiteral("p257") && rows[1][0] == QStringLiteral("p1")));
}

class PortTableTest : public ostrel_test::SimulatorTest
{
protected:
    // A peer's category stands in its topology node. For category 0 the profile itself is created
    // as 123 while the node still says 0, so the class type decides the peer type.
    void peer(const char* guid, int category, int classType, const char* ip, const char* name)
    {
        load(ostrel_test::Profile(guid, category == 0 ? 123 : category, 0,
                                  std::string("\"topology\":{\"guid\":\"") + guid + "\",\"name\":\"" + name +
                                      "\",\"ip\":\"" + ip + "\",\"deviceCategory\":" + std::to_string(category) +
                                      ",\"deviceClassType\":" + std::to_string(classType) + "}"));
    }
};

TEST_F(PortTableTest, ListsPortsThatLeadToOtherDevices)
{
    peer("{P-SW}", 120, 0, "10.0.0.2", "Core");
    peer("{P-NVR}", 0, 51, "10.0.0.3", "Recorder");
    peer("{P-CAM}", 0, 7, "10.0.0.4", "Camera");
    peer("{P-ENC}", 123, 0, "10.0.0.5", "Encoder");
    // Three of the seven ports get a row. P258 has key 2 and lands between P1 and P3. P3 has two
    // peers and shows the first, the camera. P4 drops out by its port type, P5 because its peer is
    // an encoder, P6 for having no peer, and P7 because its peer's guid is not loaded.
    const std::string topology = R"("topology":{"guid":"{PT-1}","portNodeList":[
        {"linkPort":258,"portName":"P258","portType":1,"peerNodeList":[{"guid":"{P-SW}"}]},
        {"linkPort":1,"portName":"P1","portType":1,"peerNodeList":[{"guid":"{P-NVR}"}]},
        {"linkPort":3,"portName":"P3","portType":1,"peerNodeList":[{"guid":"{P-CAM}"},{"guid":"{P-SW}"}]},
        {"linkPort":4,"portName":"P4","portType":4,"peerNodeList":[{"guid":"{P-SW}"}]},
        {"linkPort":5,"portName":"P5","portType":1,"peerNodeList":[{"guid":"{P-ENC}"}]},
        {"linkPort":6,"portName":"P6","portType":1,"peerNodeList":[]},
        {"linkPort":7,"portName":"P7","portType":1,"peerNodeList":[{"guid":"{P-GONE}"}]}]})";
    const std::string guid = load(ostrel_test::Profile("{PT-1}", 120, 0, topology));

    ostrel::CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    // Capturing starts before the page is shown, so the failed lookup of P7's peer is recorded.
    Vantel::details::CLogCapture log;
    page.showStatusPublic();

    const auto rows = rowsOf(*page.portDetailModel());
    const std::vector<std::vector<QString>> expected = {
        {"P1", "NVR", "10.0.0.3", "Recorder"},
        {"P258", "Switch", "10.0.0.2", "Core"},
        {"P3", "IPC", "10.0.0.4", "Camera"},
    };
    EXPECT_EQ(rows, expected);
    // Only the unknown peer fails, once.
    int failures = 0;
    // Counts the exact text among the errors. P-SW is a peer of several ports and must not add
    // failures.
    for (const auto& line : log.messages(Vantel::details::LogLevel::Error))
        failures += line == "Failed to Get Topo Config getOneDeviceNode." ? 1 : 0;
    EXPECT_EQ(failures, 1);

    // A topology failure for the device empties the table.
    m_sim->failRequest(simulator::RequestMatch{guid, ""}, 3, 7);
    page.showStatusPublic();
    // The table held three rows until now. They must not remain after the failure, as they would
    // present old peers as current.
    EXPECT_EQ(page.portDetailModel()->rowCount(), 0);
}

} // namespace
