/*
 * Fills a page with the parameters of one radio port and a table of the devices linked to it.
 * showStatus starts the refresh timer, reads the parameters and loads the table; from then on a
 * timeout reloads only the table, until hideEvent stops the timer. Both queries identify the port
 * by the GUID of m_pDevice and the card ID in m_caps, so both must be set before the page is
 * shown. Raw values and their markers for a missing reading become display texts here, not in the
 * model.
 */
#include "ui/BasicWirelessInfoWidget.h"

#include <QHideEvent>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "ui/ConnectedDeviceInfoModel.h"
#include "ui_BasicWirelessInfoWidget.h"

namespace ostrel {

namespace {

// One width per model column, in the order of the Column enum. The constructor indexes this array
// up to ColumnCount, so a new column needs an entry here or the loop reads past the end.
const int kColumnWidths[] = {140, 100, 100, 140, 100, 100, 170};

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A rate in Mbps truncated toward zero to a whole number, without a cast
// that a hostile value could overflow.
QString wholeRate(float mbps)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.4 truncates to -0.0, which would
    // otherwise print with a minus sign. 86.7 gives "86".
    return QString::number(std::trunc(static_cast<double>(mbps)) + 0.0, 'f', 0);
}

} // namespace

CBasicWirelessInfoWidget::CBasicWirelessInfoWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
{
    m_ui.setupUi(this);
    m_pModel = new CConnectedDeviceInfoModel(this);
    TaloraGUIToolkit::CTableView* view = m_ui.m_pConnectedDeviceTreeView;
    view->setModel(m_pModel);
    for (int column = 0; column < CConnectedDeviceInfoModel::ColumnCount; ++column)
        view->setColumnWidth(column, kColumnWidths[column]);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CBasicWirelessInfoWidget::onRefreshWirelessPortInfo);
}

CBasicWirelessInfoWidget::~CBasicWirelessInfoWidget() = default;

std::string CBasicWirelessInfoWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

void CBasicWirelessInfoWidget::showStatus()
{
    // A page shown again while the timer runs keeps its current interval instead of starting it
    // afresh.
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshIntervalSeconds * 1000);
    showWirelessInfo();
    onRefreshWirelessPortInfo();
}

void CBasicWirelessInfoWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    QWidget::hideEvent(event);
}

void CBasicWirelessInfoWidget::showWirelessInfo()
{
    Abilex::Wireless wireless{pugi::xml_node()};
    // A failed query leaves the record empty: every field is then absent.
    ParamInterface::getNetworkPortWirelessInfo(wireless, deviceGuid(), m_caps.wirelessCardID);

    Ui::UiBasicWirelessInfoWidget& ui = m_ui;
    int shown = 0;
    // A present field shows its value and caption; an absent one hides both.
    // Without a text the value label keeps the one it has.
    auto field = [&shown](bool present, QLabel* caption, QLabel* value, const QString& text, bool hasText = true) {
        if (present) {
            if (hasText)
                value->setText(text);
            ++shown;
        }
        caption->setVisible(present);
        value->setVisible(present);
    };

    field(!wireless.ssid.empty(), ui.label_1, ui.m_pSSIDLabel, utf8(wireless.ssid));
    // -1 marks a missing reading. The text is built even then, but field() drops it and hides the
    // label.
    field(wireless.noise != -1, ui.label_5, ui.m_pBottomNoiseLabel, QStringLiteral("%1dBm").arg(wireless.noise));
    // Presence is judged by channelWidth, while the label shows the separate channelWidthText.
    field(!wireless.channelWidth.empty(), ui.label_8, ui.m_pChannelWidthLabel, utf8(wireless.channelWidthText));

    QString security = QStringLiteral("--");
    if (wireless.securityMode == "WPA2-personal")
        security = QStringLiteral("WPA2-PSK");
    else if (wireless.securityMode == "disable")
        security = tr("Not-Encrypted");
    // An empty mode hides the row, so "--" appears just for a mode that is reported but is neither
    // of the two above.
    field(!wireless.securityMode.empty(), ui.label_7, ui.m_pSafetyMddeLabel, security);

    field(!wireless.channelFrequency.empty(), ui.label_9, ui.m_pChannelFreqlabel, utf8(wireless.channelFrequency));
    field(!wireless.wirelessMode.empty(), ui.label_6, ui.m_pWirelessModeLabel, utf8(wireless.wirelessMode));

    // A scene outside the three known ones keeps the label's text.
    QString scene;
    if (wireless.workScene == "computerRoom")
        scene = tr("EngineRoomSide");
    else if (wireless.workScene == "monitorTerminal")
        scene = tr("TheCamerasEndmTYxgqlwl");
    else if (wireless.workScene == "centralTerminal")
        scene = tr("TheCenterForEndkwNQXqnbiw");
    field(!wireless.workScene.empty(), ui.label_2, ui.m_pWorkingModeLabel, scene, !scene.isEmpty());

    field(wireless.transmitPower != -1, ui.label_4, ui.m_pTransmitPowerLabel,
          QStringLiteral("%1dBm").arg(wireless.transmitPower));
    // The gain needs both a value and its enabled flag; a known gain that is switched off stays
    // hidden.
    field(wireless.antennaGain != -1 && wireless.antennaGainEnabled, ui.label_3, ui.m_pAntennaGainLabel,
          QStringLiteral("%1dBi").arg(wireless.antennaGain));

    // With no parameter present the whole frame goes, so no empty box is left above the table.
    ui.basicItemFrame->setVisible(shown != 0);
}

void CBasicWirelessInfoWidget::onRefreshWirelessPortInfo()
{
    // Without a radio card there is nothing to query, and the table keeps the rows it has.
    if (m_caps.wirelessCardID.empty())
        return;
    Abilex::TransmissionList list{std::string()};
    // A failed query gives an empty table.
    ParamInterface::getWirelessTransmissionInfo(list, deviceGuid(), m_caps.wirelessCardID);

    std::vector<CConnectedDeviceInfoModel::ConnectedDeviceStruct> rows;
    rows.reserve(list.transmissionList.size());
    for (const Abilex::Transmission& link : list.transmissionList) {
        CConnectedDeviceInfoModel::ConnectedDeviceStruct row;
        row.strMac = utf8(link.macAddress);
        row.strIp = utf8(link.ipAddress);
        row.nSignal = link.signalStrength;
        row.strNoise = link.noise == -1000 ? QStringLiteral("--") : QString::number(link.noise);
        // Receive comes before send, as in the column heading: 144.4 and 72.2 give "144/72".
        row.strRate = wholeRate(link.receiveRate) + QLatin1Char('/') + wholeRate(link.sendRate);
        // A negative distance means no reading; zero is a real value and prints as "0.00".
        row.strDistance = link.distance < 0 ? QStringLiteral("--") : QString::number(link.distance, 'f', 2);
        row.strConnectTime = formatDuration(link.onlineTime);
        rows.push_back(row);
    }
    m_pModel->setDeviceList(rows);
}

} // namespace ostrel
