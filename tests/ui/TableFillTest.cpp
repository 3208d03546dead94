// The AP list, client, port statistics, port status, PoE and PPPoE tables
// are filled in one model reset (all rows built first) and sorted once,
// with port names from a map built once per fill. The fills they replaced
// appended one row at a time into the model behind the proxy and the view,
// and searched the basic information for each name; they are kept here as
// the reference. Over random row sets (duplicates, empty texts, unknown
// bands, states and port numbers, names missing or given twice), after the
// operator sorted by any column in either order and selected a row, the new
// fill must leave the same rows, in the same order, with the same roles,
// header, sort indicator, column widths and selection as the old one.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <cstdlib>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "Abilex/WirelessRecords.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "ui/ApInfoListModel.h"
#include "ui/ClientModel.h"
#include "ui/POEPortStatusModel.h"
#include "ui/POEPortStatusWidget.h"
#include "ui/PPPoEStatusModel.h"
#include "ui/PPPoEStatusWidget.h"
#include "ui/PageSupport.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusModel.h"
#include "ui/PortStatusWidget.h"
#include "ui/TableModelSupport.h"
#include "ui/TextTableModel.h"

namespace {

using ostrel::CApInfoListModel;
using ostrel::CClientModel;
using ostrel::CPOEPortStatusModel;
using ostrel::CPortStatisticModel;
using ostrel::CPortStatusModel;
using ostrel::CPPPoEStatusModel;
using ostrel::POEPortStatusInfo;
using ostrel::PortStatisticInfo;
using ostrel::PortStatusInfo;
using ostrel::PPPoEStatusInfo;

// ------------------------------------------------------ the old fills

// The name of the first basic-information port with the number, searched
// for each row.
std::string oldPortName(const Abilex::CSwitchBaseInfo& info, long long portNo)
{
    for (const Abilex::SwitchPortInfo& port : info.portList) {
        if (port.portNo == portNo)
            return port.portName;
    }
    return std::string();
}

struct OldRadioTexts
{
    // The n-th entry of each text belongs to the same radio, since the four grow together in one
    // loop.
    QString bands, powers, channels, clients;
};

// Joins the radios into slash-separated texts. The separators go in before the band is looked at,
// so a skipped radio that follows a shown one still adds its own: bands 0, 7, 1 give
// 2.4GHz//5GHz(1). This is the reference, so the new fill has to produce the same text.
OldRadioTexts oldRadioTexts(const std::vector<Abilex::rfInfo>& radios)
{
    OldRadioTexts texts;
    // Counts radios of unknown band too: bands 0, 1 and 7 make three, and band 1 then reads
    // 5GHz(1) though no 5GHz(2) follows.
    const bool threeRadios = radios.size() == 3;
    // Turns true with the first radio that wrote its texts, not with the first one looped over, so
    // unknown bands at the front leave no leading separator.
    bool shown = false;
    for (const Abilex::rfInfo& radio : radios) {
        if (shown) {
            texts.bands += QLatin1Char('/');
            texts.powers += QLatin1Char('/');
            texts.channels += QLatin1Char('/');
            // Only the client counts have a space after the slash: 3(2.4GHz)/ 4(5GHz).
            texts.clients += QLatin1String("/ ");
        }
        QString band;
        switch (radio.band) {
        case 0: band = QStringLiteral("2.4GHz"); break;
        case 1: band = threeRadios ? QStringLiteral("5GHz(1)") : QStringLiteral("5GHz"); break;
        case 2: band = QStringLiteral("5GHz(2)"); break;
        // Goes on with the next radio of the loop, past the appends and past setting shown.
        default: continue;
        }
        texts.bands += band;
        texts.powers += QString::number(radio.transmitPower) + QLatin1String("dbm");
        texts.channels += QString::number(radio.channel);
        texts.clients += QString::number(radio.clientCount) + QLatin1Char('(') + band + QLatin1Char(')');
        shown = true;
    }
    return texts;
}

// Each appendRow tells the proxy and the view about one more row, so a sort that is already active
// places the rows one by one. That is the behaviour the new fill is measured against.
void oldSetApInfoList(CApInfoListModel& model, const std::vector<Abilex::ApInfo>& list)
{
    // Takes out the rows only. QStandardItemModel::clear() would drop the header items and the
    // columns as well.
    model.removeRows(0, model.rowCount());
    for (const Abilex::ApInfo& ap : list) {
        const OldRadioTexts radios = oldRadioTexts(ap.rfInfoList);
        const QString ip = QString::fromStdString(ap.ipAddress);
        const QString mac = QString::fromStdString(ap.macAddress);
        QList<QStandardItem*> cells;
        // The order of these texts is the column order. The cell that gets the address roles is
        // found by IPAddressColumn, so the list and the column constants have to change together.
        for (const QString& text :
             {QString::fromStdString(ap.model), QString::fromStdString(ap.deviceName),
              QString::fromStdString(ap.softwareVersion), QString::fromStdString(ap.serialNumber), ip, mac,
              radios.bands, radios.powers, radios.channels, radios.clients, model.statusText(ap.status)})
            cells.append(new TaloraGUIToolkit::CStandardItem(text));
        // One cell carries both addresses under roles of their own, apart from its display text;
        // cell() reads them back, so a fill that forgets either is noticed.
        cells[CApInfoListModel::IPAddressColumn]->setData(ip, CApInfoListModel::kIPAddressRole);
        cells[CApInfoListModel::IPAddressColumn]->setData(mac, CApInfoListModel::kMACAddressRole);
        // The model takes ownership of the cells here, so nothing in this loop deletes them.
        model.appendRow(cells);
    }
}

// Numbers the clients from 1 in the order of the list, whatever the view is sorted by, and starts
// again at 1 with each fill.
void oldSetClientList(CClientModel& model, const std::vector<CClientModel::ClientStruct>& clients)
{
    model.removeRows(0, model.rowCount());
    int index = 1;
    for (const CClientModel::ClientStruct& client : clients) {
        QList<QStandardItem*> cells;
        auto* indexCell = new TaloraGUIToolkit::CStandardItem();
        indexCell->setData(index++, Qt::DisplayRole);
        cells.append(indexCell);
        // Only an empty type becomes "--"; the other fields stay empty when they are empty. The
        // text is a local variable because the loop below takes its address.
        const QString type = client.strType.isEmpty() ? QStringLiteral("--") : client.strType;
        for (const QString* text : {&client.strMac, &client.strIp, &type, &client.strRssi, &client.strSendRate,
                                    &client.strReceiveRate, &client.strConnectTime})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        model.appendRow(cells);
    }
}

// strtoull yields 0 for "0", for an empty text and for "abc", so these all show "--". "-5" does
// not: it wraps round to a huge unsigned value and goes on to the conversion.
QString oldPeakText(const std::string& value)
{
    if (std::strtoull(value.c_str(), nullptr, 10) == 0)
        return QStringLiteral("--");
    return ostrel::SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(value,
                                                                                ostrel::SpeedDataUintconvert::Bps);
}

std::vector<PortStatisticInfo> oldPortRows(const Abilex::SwitchesWorkState& workState,
                                           const Abilex::CSwitchBaseInfo& baseInfo, bool kavro)
{
    using ostrel::SpeedDataUintconvert;
    std::vector<PortStatisticInfo> rows;
    for (const Abilex::PortState& port : workState.portStates) {
        if (port.portType == "wireless")
            continue;
        PortStatisticInfo row;
        row.strPortName = QString::fromStdString(kavro ? port.portName : oldPortName(baseInfo, port.portNo));
        if (port.linkStatus == "disconnected") {
            row.bConnected = false;
            row.strSendBytes = row.strSendPackets = row.strSendRate = row.strReceiveBytes = row.strReceivePackets =
                row.strReceiveRate = row.strPeakSendRate = row.strPeakReceiveRate = QStringLiteral("--");
        } else {
            row.bConnected = true;
            row.strSendBytes = QString::fromStdString(ostrel::formatDigitGroups(port.sendBytes));
            row.strSendPackets = QString::fromStdString(ostrel::formatDigitGroups(port.sendPackets));
            row.strReceiveBytes = QString::fromStdString(ostrel::formatDigitGroups(port.receiveBytes));
            row.strReceivePackets = QString::fromStdString(ostrel::formatDigitGroups(port.receivePackets));
            row.strSendRate =
                SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(port.sendRate, SpeedDataUintconvert::Bps);
            row.strReceiveRate = SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(
                port.receiveRate, SpeedDataUintconvert::Bps);
            row.strPeakSendRate = oldPeakText(port.peakSendRate);
            row.strPeakReceiveRate = oldPeakText(port.peakReceiveRate);
        }
        rows.push_back(row);
    }
    return rows;
}

// Writes the nine texts of a row in column order. bConnected gets no cell, so a table cannot
// reveal a wrong value there; sameRows() checks it instead.
void oldSetPortList(CPortStatisticModel& model, const std::vector<PortStatisticInfo>& ports)
{
    model.removeRows(0, model.rowCount());
    for (const PortStatisticInfo& port : ports)
        ostrel::appendTextRow<TaloraGUIToolkit::CStandardItem>(
            model,
            {port.strPortName, port.strSendBytes, port.strSendPackets, port.strReceiveBytes, port.strReceivePackets,
             port.strSendRate, port.strReceiveRate, port.strPeakSendRate, port.strPeakReceiveRate});
}

std::vector<PortStatusInfo> oldPortStatusRows(const Abilex::SwitchesWorkState& workState,
                                              const Abilex::CSwitchBaseInfo& baseInfo, bool kavro)
{
    std::vector<PortStatusInfo> rows;
    for (const Abilex::PortState& port : workState.portStates) {
        if (port.portType == "wireless")
            continue;
        PortStatusInfo row;
        row.strPortName = QString::fromStdString(kavro ? port.portName : oldPortName(baseInfo, port.portNo));
        if (port.linkStatus == "disconnected") {
            row.strRate = row.strDuplex = row.strFlowCtrl = QStringLiteral("--");
        } else {
            row.strRate = QString::fromStdString(port.speed);
            if (port.duplex == "duplex")
                row.strDuplex = ostrel::CPortStatusWidget::tr("FullDuplex");
            else if (port.duplex == "halfDuplex")
                row.strDuplex = ostrel::CPortStatusWidget::tr("HalfDuplex");
            else if (port.duplex == "auto")
                row.strDuplex = ostrel::CPortStatusWidget::tr("SinceTheNegotiation");
            else
                row.strDuplex = QStringLiteral("--");
            row.strFlowCtrl = port.flowControl ? ostrel::CPortStatusWidget::tr("OpenWSYVR9KO")
                                               : ostrel::CPortStatusWidget::tr("Close");
        }
        rows.push_back(row);
    }
    return rows;
}

void oldSetPortList(CPortStatusModel& model, const std::vector<PortStatusInfo>& ports)
{
    model.removeRows(0, model.rowCount());
    for (const PortStatusInfo& port : ports)
        ostrel::appendTextRow<TaloraGUIToolkit::CStandardItem>(
            model, {port.strPortName, port.strRate, port.strDuplex, port.strFlowCtrl});
}

// The PoE ports of a VEXNA device: for each capability of exactly two
// values, every PoE list entry of its number, the later overwriting.
std::vector<POEPortStatusInfo> oldPoeRows(const Abilex::PortPoeInfoList& poeList,
                                          const Abilex::PortPoeInfoListCap& poeCap,
                                          const Abilex::CSwitchBaseInfo& baseInfo,
                                          const Abilex::SwitchesWorkState& workState)
{
    std::map<long long, bool> poePorts;
    for (const Abilex::PortPoeInfoCap& cap : poeCap.portList) {
        if (cap.enabledOptions.size() != 2)
            continue;
        for (const Abilex::PortPoeInfo& entry : poeList.portList) {
            if (entry.portNo == cap.portNo)
                poePorts[entry.portNo] = entry.enabled;
        }
    }
    std::vector<POEPortStatusInfo> rows;
    for (const Abilex::PortState& port : workState.portStates) {
        auto poe = poePorts.find(port.portNo);
        if (poe == poePorts.end())
            continue;
        rows.push_back({QString::fromStdString(oldPortName(baseInfo, port.portNo)), poe->second,
                        poe->second ? QString::number(port.poeOutputPower, 'f', 1) : QStringLiteral("--")});
    }
    return rows;
}

void oldSetPortList(CPOEPortStatusModel& model, const std::vector<POEPortStatusInfo>& ports)
{
    model.removeRows(0, model.rowCount());
    for (const POEPortStatusInfo& port : ports)
        ostrel::appendTextRow<QStandardItem>(model, {port.strPortName,
                                                     port.bEnabled ? CPOEPortStatusModel::tr("OpenWSYVR9KO")
                                                                   : CPOEPortStatusModel::tr("ShutDownN1AOOJOC"),
                                                     port.strOutputPower});
}

std::vector<PPPoEStatusInfo> oldWanRows(const Abilex::PPPoEStatusList& statusList,
                                        const Abilex::CSwitchBaseInfo& baseInfo)
{
    using ostrel::CPPPoEStatusWidget;
    using ostrel::SpeedDataUintconvert;
    std::vector<PPPoEStatusInfo> rows;
    for (const Abilex::PPPoEStatus& wan : statusList.pppoeStatusList) {
        PPPoEStatusInfo row;
        row.strPortName = oldPortName(baseInfo, CPPPoEStatusWidget::portIdentifier(wan.id));
        row.strConnectStatus = wan.connectStatus;
        row.strNetworkingMode = wan.networkingMode;
        row.strIPAddress = wan.ipAddress;
        row.strSubnetMask = wan.subnetMask;
        row.strGateway = wan.gateway;
        row.strPrimaryDNS = wan.primaryDNS;
        row.strSecondaryDNS = wan.secondaryDNS;
        row.strUpRate = SpeedDataUintconvert::speedDataAdaptiveUintconvert(CPPPoEStatusWidget::rateValue(wan.upRate),
                                                                           SpeedDataUintconvert::Kbps)
                            .toStdString();
        row.strDownRate = SpeedDataUintconvert::speedDataAdaptiveUintconvert(
                              CPPPoEStatusWidget::rateValue(wan.downRate), SpeedDataUintconvert::Kbps)
                              .toStdString();
        rows.push_back(row);
    }
    return rows;
}

void oldSetPortList(CPPPoEStatusModel& model, const std::vector<PPPoEStatusInfo>& ports)
{
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    auto mode = [](const std::string& m) {
        if (m == "DialUpInternet")
            return CPPPoEStatusModel::tr("DialupInternetAccesssDGdtWIp");
        if (m == "dynamicIP")
            return CPPPoEStatusModel::tr("DynamicIPSaygcUO");
        if (m == "staticIP")
            return CPPPoEStatusModel::tr("StaticIPdhZgUYfz");
        if (m == "bridgeMode")
            return CPPPoEStatusModel::tr("TheBridgeModelVafiDQkH");
        return QString();
    };
    model.removeRows(0, model.rowCount());
    for (const PPPoEStatusInfo& port : ports) {
        ostrel::appendTextRow<TaloraGUIToolkit::CStandardItem>(
            model,
            {text(port.strPortName),
             port.strConnectStatus == "connected" ? CPPPoEStatusModel::tr("HasBeenConnectedToThWhTnXBYB")
                                                  : CPPPoEStatusModel::tr("NotConnectedToTheIntYbtmNqvC"),
             mode(port.strNetworkingMode), text(port.strIPAddress), text(port.strSubnetMask), text(port.strGateway),
             text(port.strPrimaryDNS), text(port.strSecondaryDNS), text(port.strUpRate), text(port.strDownRate)});
    }
}

// ------------------------------------------------------ what a view shows

// One cell with every role a fill sets, the display value's type included
// (the index column holds integers so that it sorts numerically).
QString cell(const QModelIndex& index)
{
    // The type name keeps an integer and a text with the same digits apart: client number 10
    // without colour or addresses reads int:10|||, as a text it would read QString:10|||.
    const QVariant display = index.data();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // An unset foreground must stay distinct from black, which is the colour of a default QBrush,
    // hence the empty text.
    return QString::fromLatin1(display.typeName()) + QLatin1Char(':') + display.toString() + QLatin1Char('|') +
           (foreground.isValid() ? foreground.value<QBrush>().color().name() : QString()) + QLatin1Char('|') +
           index.data(CApInfoListModel::kIPAddressRole).toString() + QLatin1Char('|') +
           index.data(CApInfoListModel::kMACAddressRole).toString();
}

// Reads through the model it is given: the proxy yields the rows as sorted, the source model
// yields them as filled.
std::vector<std::vector<QString>> cells(const QAbstractItemModel& model)
{
    std::vector<std::vector<QString>> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < model.columnCount(); ++c)
            row.push_back(cell(model.index(r, c)));
        rows.push_back(row);
    }
    return rows;
}

// A snapshot of one table, taken after a refresh so that the old and the new fill can be compared
// by value. It holds copies and no indexes, so a later fill does not change it.
struct Shown
{
    std::vector<std::vector<QString>> viewRows;   // in the view's order
    std::vector<std::vector<QString>> sourceRows; // in the model's order
    std::vector<QString> headers;
    std::vector<int> widths;
    int indicator = 0;
    int indicatorOrder = 0;
    // Both proxy fields are -2 for a table without a proxy; -1 would not do, as an unsorted proxy
    // reports that as its sort column.
    int proxyColumn = 0;
    int proxyOrder = 0;
    std::vector<int> selectedRows;
    // Row and column are -1 when there is no current cell.
    int currentRow = 0;
    int currentColumn = 0;

    // A field added to the struct counts only once it is compared here as well.
    bool operator==(const Shown& o) const
    {
        return viewRows == o.viewRows && sourceRows == o.sourceRows && headers == o.headers && widths == o.widths &&
               indicator == o.indicator && indicatorOrder == o.indicatorOrder && proxyColumn == o.proxyColumn &&
               proxyOrder == o.proxyOrder && selectedRows == o.selectedRows && currentRow == o.currentRow &&
               currentColumn == o.currentColumn;
    }
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Shown. Headers
// and source rows are compared but not printed: if two printed states look alike, the difference
// lies there.
void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "sort indicator " << s.indicator << "/" << s.indicatorOrder << ", proxy sort " << s.proxyColumn << "/"
         << s.proxyOrder << ", current " << s.currentRow << "," << s.currentColumn << ", selected";
    for (int row : s.selectedRows)
        *out << " " << row;
    *out << ", widths";
    for (int width : s.widths)
        *out << " " << width;
    *out << "\n";
    for (const auto& row : s.viewRows) {
        for (const QString& c : row)
            *out << c.toStdString() << " ; ";
        *out << "\n";
    }
}

// The view's model is the proxy where there is one and the source itself otherwise. In the second
// case viewRows and sourceRows are equal, and proxy is null.
Shown shown(TaloraGUIToolkit::CTableView& view, const QAbstractItemModel& source, const QSortFilterProxyModel* proxy)
{
    Shown s;
    s.viewRows = cells(*view.model());
    s.sourceRows = cells(source);
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        s.headers.push_back(view.model()->headerData(c, Qt::Horizontal).toString() + QLatin1Char('|') +
                            view.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toString());
        s.widths.push_back(view.columnWidth(c));
    }
    s.indicator = view.header()->sortIndicatorSection();
    s.indicatorOrder = view.header()->sortIndicatorOrder();
    s.proxyColumn = proxy ? proxy->sortColumn() : -2;
    s.proxyOrder = proxy ? proxy->sortOrder() : -2;
    // selectedRows() lists only rows selected across all columns, which is how the tests select
    // them. The row numbers are those of the view, not of the source.
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        s.selectedRows.push_back(index.row());
    s.currentRow = view.selectionModel()->currentIndex().row();
    s.currentColumn = view.selectionModel()->currentIndex().column();
    return s;
}

// A model behind the page's sort proxy and table view.
template <class Model>
struct SortedTable
{
    // The order of the members matters: they are destroyed in reverse, so the view goes before the
    // proxy and the proxy before the model it reads.
    Model model{nullptr};
    TaloraGUIToolkit::CMutilColumnFilterProxyModel proxy{nullptr};
    TaloraGUIToolkit::CTableView view{nullptr};

    SortedTable()
    {
        ostrel::initSortProxy(&proxy, &model, &view);
        view.resize(900, 400);
        // A width set by hand, so that a fill which resets the columns shows up as a difference in
        // widths.
        view.setColumnWidth(1, 140);
    }

    Shown state() { return shown(view, model, &proxy); }
};

// What the operator does between two refreshes, done to both tables alike:
// sort by a column (or leave the sort), select a row (or not).
struct Operator
{
    // A reference to the generator of the test, not a copy: actions and row data come from one
    // sequence, and an extra draw anywhere changes all that follows.
    std::mt19937& random;

    // The row is chosen from table a and applied to b, so both must show equally many rows on
    // entry. The state comparison at the end of each round ensures that for the next one.
    template <class Table>
    void act(Table& a, Table& b, int columns)
    {
        // Two rounds in three sort anew; in the others the last sort stays and the refill has to
        // keep it.
        if (random() % 3 != 0) {
            const int column = static_cast<int>(random() % columns);
            const Qt::SortOrder order = random() % 2 ? Qt::AscendingOrder : Qt::DescendingOrder;
            a.view.sortByColumn(column, order);
            b.view.sortByColumn(column, order);
        }
        // After an empty fill there is no row to pick, and the modulo below would divide by zero.
        const int rows = a.view.model()->rowCount();
        if (rows > 0 && random() % 2) {
            const int row = static_cast<int>(random() % rows);
            const int column = static_cast<int>(random() % columns);
            // The index is one of the view's model, so the row counts in sorted order. The Rows
            // flag extends the selection to the whole row, while the current cell stays at the
            // chosen column.
            for (Table* t : {&a, &b})
                t->view.selectionModel()->setCurrentIndex(t->view.model()->index(row, column),
                                                          QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        }
    }
};

// The list must not be empty, because its size is the divisor. The result refers into the list,
// which is why the callers keep theirs static.
template <class T>
const T& pick(std::mt19937& random, const std::vector<T>& from)
{
    return from[random() % from.size()];
}

// ------------------------------------------------------ the AP list

Abilex::ApInfo randomAp(std::mt19937& random)
{
    // Few values for many rows make ties common, and in ties a single sort and a row-by-row
    // insertion could end in different orders. Some names differ only in case or in the length of
    // a number, and the last holds a non-ASCII letter in UTF-8.
    static const std::vector<std::string> names = {"", "a", "b", "AP-1", "ap-1", "AP-10", "AP-2", "\xC3\x84pfel"};
    static const std::vector<std::string> addresses = {"", "10.0.0.1", "10.0.0.2", "10.0.0.10", "fe80::1"};
    static const std::vector<std::string> states = {
        "online", "offline", "Online", "waitUpgrade", "receiveFirmwar", "updating", "success", "failed", "", "unknown"};
    // Half of the values are unknown bands, so skipped radios turn up at the front, in the middle
    // and at the end.
    static const std::vector<int> bands = {0, 1, 2, 3, 7, -1};
    Abilex::ApInfo ap;
    ap.model = pick(random, names);
    ap.deviceName = pick(random, names);
    ap.softwareVersion = pick(random, names);
    ap.serialNumber = pick(random, names);
    ap.ipAddress = pick(random, addresses);
    ap.macAddress = pick(random, addresses);
    ap.status = pick(random, states);
    // Zero to four radios, which covers no radio at all and counts on both sides of the special
    // case of three.
    const int radios = static_cast<int>(random() % 5);
    for (int r = 0; r < radios; ++r) {
        Abilex::rfInfo radio;
        radio.band = pick(random, bands);
        radio.transmitPower = static_cast<int>(random() % 30) - 5;
        radio.channel = static_cast<int>(random() % 200) - 1;
        radio.clientCount = static_cast<int>(random() % 12);
        ap.rfInfoList.push_back(radio);
    }
    return ap;
}

// Two tables live through the same 400 rounds, one refreshed the old way and one the new way. They
// are not rebuilt in between, so each round starts from the sort, selection and rows the last one
// left.
TEST(TableFill, ApListShowsWhatTheRowByRowFillShowed)
{
    // The seed is fixed, so a failure comes back in the same round, which SCOPED_TRACE names.
    std::mt19937 random(20261228);
    SortedTable<CApInfoListModel> before, after;
    // Watches the signals of the new fill and aborts the run if they break the rules of the model
    // interface. Declared after the tables, the testers are destroyed before the models they
    // observe.
    QAbstractItemModelTester modelTester(&after.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&after.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Operator op{random};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        op.act(before, after, CApInfoListModel::ColumnCount);
        // At least a quarter of the rounds have an empty list, so filling from nothing and
        // emptying a full table both occur.
        std::vector<Abilex::ApInfo> list(random() % 4 == 0 ? 0 : random() % 40);
        for (Abilex::ApInfo& ap : list)
            ap = randomAp(random);
        const bool apGroups = random() % 2;

        // As the page refreshed before and does now.
        oldSetApInfoList(before.model, list);
        // The highlighting comes after the rows exist and before the sort, in the old sequence as
        // in the callback of the new one.
        if (apGroups)
            before.model.highlightDeviceNames(list);
        ostrel::resortProxy(&before.proxy);
        ostrel::refillAndResort(&after.proxy, [&] {
            after.model.setApInfoList(list);
            if (apGroups)
                after.model.highlightDeviceNames(list);
        });

        // Comparing the two tables alone would miss rows that both of them lost.
        ASSERT_EQ(after.model.rowCount(), static_cast<int>(list.size()));
        ASSERT_EQ(after.state(), before.state());
    }
}

// ------------------------------------------------------ the client table

CClientModel::ClientStruct randomClient(std::mt19937& random)
{
    // All fields draw from this one list, so a column mixes rates, times, signal strengths and
    // empty texts. With more than ten clients, equal cells in a column are certain.
    static const std::vector<QString> texts = {QString(),
                                               QStringLiteral("--"),
                                               QStringLiteral("a"),
                                               QStringLiteral("A"),
                                               QStringLiteral("-52dBm"),
                                               QStringLiteral("-7dBm"),
                                               QStringLiteral("54.000Mbps"),
                                               QStringLiteral("500.000Kbps"),
                                               QStringLiteral("01:02:05"),
                                               QStringLiteral("100:00:00")};
    CClientModel::ClientStruct c;
    for (QString* field :
         {&c.strMac, &c.strIp, &c.strType, &c.strRssi, &c.strSendRate, &c.strReceiveRate, &c.strConnectTime})
        *field = pick(random, texts);
    return c;
}

// Works like the AP list test, without the highlighting step. As the client numbers follow the
// list and not the sort, they also reveal how rows with otherwise equal texts were ordered.
TEST(TableFill, ClientTableShowsWhatTheRowByRowFillShowed)
{
    std::mt19937 random(20261229);
    SortedTable<CClientModel> before, after;
    QAbstractItemModelTester modelTester(&after.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&after.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Operator op{random};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        op.act(before, after, CClientModel::ColumnCount);
        // Up to 30 clients, so that the index column reaches 10 and more.
        std::vector<CClientModel::ClientStruct> clients(random() % 4 == 0 ? 0 : random() % 30);
        for (CClientModel::ClientStruct& c : clients)
            c = randomClient(random);

        oldSetClientList(before.model, clients);
        ostrel::resortProxy(&before.proxy);
        ostrel::refillAndResort(&after.proxy, [&] { after.model.setClientList(clients); });

        ASSERT_EQ(after.model.rowCount(), static_cast<int>(clients.size()));
        ASSERT_EQ(after.state(), before.state());
    }
}

// ------------------------------------------------------ the port statistics

// Work states and basic information that disagree: ports without a name,
// names without a port, a port number named twice (the first name counts),
// wireless and disconnected ports, counters that are no numbers.
void randomPorts(std::mt19937& random, Abilex::SwitchesWorkState& workState, Abilex::CSwitchBaseInfo& baseInfo)
{
    static const std::vector<std::string> links = {"connected", "disconnected", "Disconnected", ""};
    static const std::vector<std::string> media = {"electrical", "optical", "wireless", ""};
    static const std::vector<std::string> numbers = {"0", "5", "999", "1234567", "abc", "", "-5", "2000000"};
    const int ports = static_cast<int>(random() % 30);
    for (int p = 0; p < ports; ++p) {
        Abilex::PortState port;
        // Ports and names both draw from -1 to 18, so with up to 29 of each, numbers repeat and
        // some have no partner.
        port.portNo = static_cast<int>(random() % 20) - 1;
        // The prefix tells where a shown name came from: "own" is the port record, "GE" the basic
        // information.
        port.portName = "own" + std::to_string(port.portNo);
        port.linkStatus = pick(random, links);
        port.portType = pick(random, media);
        for (std::string* text : {&port.sendBytes, &port.sendPackets, &port.receiveBytes, &port.receivePackets,
                                  &port.sendRate, &port.receiveRate, &port.peakSendRate, &port.peakReceiveRate})
            *text = pick(random, numbers);
        workState.portStates.push_back(port);
    }
    const int names = static_cast<int>(random() % 30);
    for (int n = 0; n < names; ++n) {
        Abilex::SwitchPortInfo info;
        info.portNo = static_cast<int>(random() % 20) - 1;
        // Named after the position in the list, not the port number, so two entries for one port
        // differ and the row shows which was used.
        info.portName = random() % 5 == 0 ? std::string() : "GE" + std::to_string(n);
        baseInfo.portList.push_back(info);
    }
}

// The sizes are compared first because the loop indexes b by the size of a.
bool sameRows(const std::vector<PortStatisticInfo>& a, const std::vector<PortStatisticInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PortStatisticInfo& x = a[i];
        const PortStatisticInfo& y = b[i];
        if (x.bConnected != y.bConnected || x.strPortName != y.strPortName || x.strSendBytes != y.strSendBytes ||
            x.strSendPackets != y.strSendPackets || x.strSendRate != y.strSendRate ||
            x.strReceiveBytes != y.strReceiveBytes || x.strReceivePackets != y.strReceivePackets ||
            x.strReceiveRate != y.strReceiveRate || x.strPeakSendRate != y.strPeakSendRate ||
            x.strPeakReceiveRate != y.strPeakReceiveRate)
            return false;
    }
    return true;
}

// There is no proxy here: the view shows the model directly and nothing is sorted. The rows are
// checked before they are filled in, so a failure tells whether building the rows or filling the
// table went wrong.
TEST(TableFill, PortStatisticsShowWhatTheRowByRowFillShowed)
{
    std::mt19937 random(20261230);
    struct Table
    {
        CPortStatisticModel model{nullptr};
        TaloraGUIToolkit::CTableView view{nullptr};
        Table()
        {
            view.setModel(&model);
            view.setColumnWidth(0, 150);
            view.setColumnWidth(7, 150);
        }
        Shown state() { return shown(view, model, nullptr); }
    } before, after;
    QAbstractItemModelTester modelTester(&after.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        Abilex::SwitchesWorkState workState;
        Abilex::CSwitchBaseInfo baseInfo;
        randomPorts(random, workState, baseInfo);
        const bool kavro = random() % 4 == 0;
        const std::vector<PortStatisticInfo> expected = oldPortRows(workState, baseInfo, kavro);
        const std::vector<PortStatisticInfo> rows = ostrel::CPortStatisticWidget::portRows(workState, baseInfo, kavro);
        ASSERT_TRUE(sameRows(rows, expected));

        // Counts the rows left by the last round, which both tables share, so one row number fits
        // both.
        const int shownRows = before.model.rowCount();
        if (shownRows > 0 && random() % 2) {
            const int row = static_cast<int>(random() % shownRows);
            for (Table* t : {&before, &after})
                t->view.selectionModel()->setCurrentIndex(t->model.index(row, 1), QItemSelectionModel::ClearAndSelect |
                                                                                      QItemSelectionModel::Rows);
        }
        // Each table gets the rows of its own path, the old builder with the old fill and
        // portRows() with setPortList().
        oldSetPortList(before.model, expected);
        after.model.setPortList(rows);
        ASSERT_EQ(after.state(), before.state());
    }
}

// ------------------------------------------------------ the port status

// A work state beside the basic information that names its ports, as
// randomPorts makes them, with speed, duplex and flow control too.
void randomStatusPorts(std::mt19937& random, Abilex::SwitchesWorkState& workState, Abilex::CSwitchBaseInfo& baseInfo)
{
    static const std::vector<std::string> speeds = {"1000M", "100M", "10G", "", "auto"};
    static const std::vector<std::string> duplex = {"duplex", "halfDuplex", "auto", "Duplex", "full", ""};
    randomPorts(random, workState, baseInfo);
    for (Abilex::PortState& port : workState.portStates) {
        port.speed = pick(random, speeds);
        port.duplex = pick(random, duplex);
        port.flowControl = random() % 2;
    }
}

// The table of a page without a sort proxy, on its view.
template <class Model>
struct PlainTable
{
    Model model{nullptr};
    TaloraGUIToolkit::CTableView view{nullptr};

    PlainTable()
    {
        view.setModel(&model);
        view.setColumnWidth(0, 150);
    }
    Shown state() { return shown(view, model, nullptr); }

    // The operator selects a row (or not), on both tables alike.
    static void select(std::mt19937& random, PlainTable& a, PlainTable& b)
    {
        const int rows = a.model.rowCount();
        if (rows == 0 || random() % 2)
            return;
        const int row = static_cast<int>(random() % rows);
        for (PlainTable* t : {&a, &b})
            t->view.selectionModel()->setCurrentIndex(t->model.index(row, 1),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

bool sameRows(const std::vector<PortStatusInfo>& a, const std::vector<PortStatusInfo>& b)
{
    auto texts = [](const std::vector<PortStatusInfo>& rows) {
        std::vector<QStringList> all;
        for (const PortStatusInfo& r : rows)
            all.push_back({r.strPortName, r.strRate, r.strDuplex, r.strFlowCtrl});
        return all;
    };
    return texts(a) == texts(b);
}

TEST(TableFill, PortStatusShowsWhatTheRowByRowFillShowed)
{
    std::mt19937 random(20270104);
    PlainTable<CPortStatusModel> before, after;
    QAbstractItemModelTester modelTester(&after.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        Abilex::SwitchesWorkState workState;
        Abilex::CSwitchBaseInfo baseInfo;
        randomStatusPorts(random, workState, baseInfo);
        const bool kavro = random() % 4 == 0;
        const std::vector<PortStatusInfo> expected = oldPortStatusRows(workState, baseInfo, kavro);
        const std::vector<PortStatusInfo> rows = ostrel::CPortStatusWidget::portRows(workState, baseInfo, kavro);
        ASSERT_TRUE(sameRows(rows, expected));

        PlainTable<CPortStatusModel>::select(random, before, after);
        oldSetPortList(before.model, expected);
        after.model.setPortList(rows);
        ASSERT_EQ(after.state(), before.state());
    }
}

// ------------------------------------------------------ the PoE ports

// The four records of a VEXNA PoE page that disagree: capabilities of 0 to
// 3 values, given twice or for ports the PoE list lacks; list entries given
// twice with other flags; work-state ports that are not PoE ports, given
// twice or unknown; names missing or given twice.
struct PoeRecords
{
    Abilex::PortPoeInfoList poeList;
    Abilex::PortPoeInfoListCap poeCap;
    Abilex::CSwitchBaseInfo baseInfo;
    Abilex::SwitchesWorkState workState;
};

PoeRecords randomPoe(std::mt19937& random)
{
    static const std::vector<std::vector<std::string>> options = {
        {"true", "false"}, {"true", "false"}, {"false"}, {}, {"a", "b", "c"}};
    auto portNo = [&random] { return static_cast<int>(random() % 16) - 1; };
    PoeRecords r;
    randomPorts(random, r.workState, r.baseInfo);
    for (Abilex::PortState& port : r.workState.portStates)
        port.poeOutputPower = static_cast<float>(random() % 4000) / 100.0f;
    for (int n = static_cast<int>(random() % 25); n > 0; --n) {
        Abilex::PortPoeInfo entry;
        entry.portNo = portNo();
        entry.enabled = random() % 2;
        r.poeList.portList.push_back(entry);
    }
    for (int n = static_cast<int>(random() % 25); n > 0; --n) {
        Abilex::PortPoeInfoCap cap;
        cap.portNo = portNo();
        cap.enabledOptions = pick(random, options);
        r.poeCap.portList.push_back(cap);
    }
    return r;
}

bool sameRows(const std::vector<POEPortStatusInfo>& a, const std::vector<POEPortStatusInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].strPortName != b[i].strPortName || a[i].bEnabled != b[i].bEnabled ||
            a[i].strOutputPower != b[i].strOutputPower)
            return false;
    }
    return true;
}

TEST(TableFill, PoePortsShowWhatTheRowByRowFillShowed)
{
    std::mt19937 random(20270105);
    PlainTable<CPOEPortStatusModel> before, after;
    QAbstractItemModelTester modelTester(&after.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const PoeRecords r = randomPoe(random);
        const std::vector<POEPortStatusInfo> expected = oldPoeRows(r.poeList, r.poeCap, r.baseInfo, r.workState);
        const std::vector<POEPortStatusInfo> rows =
            ostrel::CPOEPortStatusWidget::vexnaRows(r.poeList, r.poeCap, r.baseInfo, r.workState);
        ASSERT_TRUE(sameRows(rows, expected));

        PlainTable<CPOEPortStatusModel>::select(random, before, after);
        oldSetPortList(before.model, expected);
        after.model.setPortList(rows);
        ASSERT_EQ(after.state(), before.state());
    }
}

// ------------------------------------------------------ the PPPoE page

// WAN ports whose identifiers are no numbers, match no name, or match a
// number named twice; states and networking ways beside the listed ones.
void randomWans(std::mt19937& random, Abilex::PPPoEStatusList& statusList, Abilex::CSwitchBaseInfo& baseInfo)
{
    static const std::vector<std::string> ids = {"0", "1", "2", "3", " 4", "+5", "6x", "x", "", "-1", "99999999999"};
    static const std::vector<std::string> states = {"connected", "Connected", "disconnected", ""};
    static const std::vector<std::string> modes = {"DialUpInternet", "dynamicIP", "staticIP", "bridgeMode",
                                                   "dynamicip",      "pppoe",     ""};
    static const std::vector<std::string> addresses = {"", "10.0.0.1", "10.0.0.2", "10.0.0.10", "192.168.1.1"};
    static const std::vector<float> rates = {0.0f, 0.99f, 1500.9f, 512.5f, 1000.0f, 999999.0f, -3.0f, 1e12f};
    for (int n = static_cast<int>(random() % 30); n > 0; --n) {
        Abilex::PPPoEStatus wan;
        wan.id = pick(random, ids);
        wan.connectStatus = pick(random, states);
        wan.networkingMode = pick(random, modes);
        for (std::string* text : {&wan.ipAddress, &wan.subnetMask, &wan.gateway, &wan.primaryDNS, &wan.secondaryDNS})
            *text = pick(random, addresses);
        wan.upRate = pick(random, rates);
        wan.downRate = pick(random, rates);
        statusList.pppoeStatusList.push_back(wan);
    }
    for (int n = static_cast<int>(random() % 10); n > 0; --n) {
        Abilex::SwitchPortInfo info;
        info.portNo = static_cast<int>(random() % 8) - 1;
        info.portName = random() % 5 == 0 ? std::string() : "WAN" + std::to_string(n);
        baseInfo.portList.push_back(info);
    }
}

bool sameRows(const std::vector<PPPoEStatusInfo>& a, const std::vector<PPPoEStatusInfo>& b)
{
    auto texts = [](const PPPoEStatusInfo& r) {
        return std::vector<std::string>{r.strPortName,   r.strConnectStatus, r.strNetworkingMode, r.strIPAddress,
                                        r.strSubnetMask, r.strGateway,       r.strPrimaryDNS,     r.strSecondaryDNS,
                                        r.strUpRate,     r.strDownRate};
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (texts(a[i]) != texts(b[i]))
            return false;
    }
    return true;
}

class PPPoEPage : public ostrel::CPPPoEStatusWidget
{
public:
    using CPPPoEStatusWidget::showRows;
};

// The page's table, as the operator sees it.
struct PPPoETable
{
    PPPoEPage page;
    TaloraGUIToolkit::CTableView& view = *page.form()->m_pPortStatisticsTreeView;

    Shown state() { return shown(view, *page.model(), page.proxy()); }
};

TEST(TableFill, PPPoEPageShowsWhatTheRowByRowFillShowed)
{
    std::mt19937 random(20270106);
    PPPoETable before, after;
    QAbstractItemModelTester modelTester(after.page.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(after.page.proxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Operator op{random};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        op.act(before, after, after.page.model()->columnCount());
        Abilex::PPPoEStatusList statusList;
        Abilex::CSwitchBaseInfo baseInfo;
        randomWans(random, statusList, baseInfo);
        const std::vector<PPPoEStatusInfo> expected = oldWanRows(statusList, baseInfo);
        std::vector<PPPoEStatusInfo> rows = ostrel::CPPPoEStatusWidget::wanRows(statusList, baseInfo);
        ASSERT_TRUE(sameRows(rows, expected));

        // As the page refreshed before: the rows one by one, then the sort
        // the proxy had.
        oldSetPortList(*before.page.model(), expected);
        before.page.proxy()->sort(before.page.proxy()->sortColumn(), before.page.proxy()->sortOrder());
        after.page.showRows(std::move(rows));

        ASSERT_EQ(after.page.model()->rowCount(), static_cast<int>(expected.size()));
        ASSERT_EQ(after.state(), before.state());
    }
}

} // namespace
