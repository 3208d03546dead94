/*
 * Collects the wireless clients of one access point, groups them by band and SSID, and shows each
 * reported band as a tab. showStatus picks the controller or the access point query by
 * m_caps.isSupportAPGroup, gets back a flag and a map per band, and hands each map to a CClientTab
 * that it creates on first need and then keeps. On a controller setApInfo has to come first,
 * because the stored MAC selects the terminals. Timer refreshes go through onRefresh, which wraps
 * showStatus to keep the selected tab.
 */
#include "ui/ClientListInfoWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Abilex/MacCompanyHelper.h"
#include "Abilex/WirelessRecords.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "TaloraGUIToolkit/TextConvert.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "ui_ClientListInfoWidget.h"

namespace ostrel {

namespace {

// A rate in Kbps as the speed text: truncated toward zero to a whole
// number of Kbps. Values outside the unsigned 32-bit range (negative,
// enormous or not a number) are held at its ends rather than converted
// with undefined results.
QString rateText(double kbps)
{
    double whole = std::trunc(kbps);
    // The negated comparison also catches NaN, for which every ordered comparison is false; a
    // plain "whole < 0.0" would let it through to the cast.
    if (!(whole >= 0.0))
        whole = 0.0;
    // The largest 32-bit value is exact in a double, so the capped number still fits the cast
    // below.
    whole = std::min(whole, static_cast<double>(std::numeric_limits<unsigned>::max()));
    return SpeedDataUintconvert::speedDataAdaptiveUintconvert(static_cast<unsigned>(whole), SpeedDataUintconvert::Kbps);
}

// Hours (unbounded), minutes and seconds, each at least two digits.
QString connectTimeText(int seconds)
{
    // 3725 seconds split into 1, 2 and 5 and give "01:02:05"; 360000 give "100:00:00", since hours
    // never roll over into days.
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    const int rest = seconds - hours * 3600 - minutes * 60;
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3").arg(hours, 2, 10, zero).arg(minutes, 2, 10, zero).arg(rest, 2, 10, zero);
}

QString deviceText(const std::string& text)
{
    return TaloraGUIToolkit::ConvertToUnicode(text.c_str());
}

// The display texts of one client, the same on both roads.
template <class Client>
CClientModel::ClientStruct clientTexts(const Client& client, const Abilex::CMacCompanyHelper& vendors,
                                       const char* logFormat)
{
    // Client may be either record type as long as it has the fields read here. logFormat must hold
    // exactly three %s, for the MAC, the vendor key and the vendor name.
    CClientModel::ClientStruct row;
    row.strMac = deviceText(client.macAddress);
    row.strIp = deviceText(client.ipAddress);
    const std::string key = CClientListInfoWidget::getLittleMac(client.macAddress);
    const std::string vendor = vendors.getCompanyNameByMAc(key);
    // An unknown vendor may leave this empty; CClientModel puts "--" in its place.
    row.strType = deviceText(vendor);
    row.strRssi = QStringLiteral("%1dBm").arg(client.rssi);
    row.strSendRate = rateText(client.sendRate);
    row.strReceiveRate = rateText(client.receiveRate);
    row.strConnectTime = connectTimeText(client.onlineTime);
    VANTEL_LOG_INFO(logFormat, client.macAddress.c_str(), key.c_str(), vendor.c_str());
    return row;
}

} // namespace

CClientListInfoWidget::CClientListInfoWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pTimer(new QTimer(this))
{
    m_ui.setupUi(this);

    auto* layout = new QGridLayout(this);
    m_pTabWidget = new TaloraGUIToolkit::CTabWidget(this);
    m_pTabWidget->TabBar()->setStyleSheet(QStringLiteral("QTabBar::tab{ min-width: 90px;}"));
    layout->addWidget(m_pTabWidget, 0, 0);

    m_pNoDataFrame = new QFrame(this);
    // The frame is at least 700 wide. It takes the height the dialog gives
    // its page: a minimum height of 560 would push the dialog past its own
    // 700 pixels; the stretch factors below centre the picture in any height.
    m_pNoDataFrame->setMinimumWidth(700);
    m_pNoDataPicture = new QLabel(m_pNoDataFrame);
    m_pNoDataPicture->setMinimumSize(121, 120);
    m_pNoDataPicture->setPixmap(QPixmap(QStringLiteral(":/Talora/Ostrel/Images/APDevice/clientlist_no_data.png")));
    m_pNoDataText = new QLabel(m_pNoDataFrame);
    m_pNoDataText->setMinimumSize(121, 32);
    m_pNoDataText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pNoDataText->setText(tr("NoData"));
    auto* frameLayout = new QGridLayout(m_pNoDataFrame);
    frameLayout->addWidget(m_pNoDataPicture, 1, 1);
    frameLayout->addWidget(m_pNoDataText, 2, 1);
    // The picture sits in row 1 and the text in row 2, so rows 0 and 3 and columns 0 and 2 hold
    // nothing and just take up the spare space.
    const int rowStretch[] = {150, 120, 32, 260};
    for (int row = 0; row < 4; ++row)
        frameLayout->setRowStretch(row, rowStretch[row]);
    const int columnStretch[] = {290, 121, 290};
    for (int column = 0; column < 3; ++column)
        frameLayout->setColumnStretch(column, columnStretch[column]);
    layout->addWidget(m_pNoDataFrame, 1, 0);
    // Until the first refresh the page shows no data.
    m_pTabWidget->hide();

    m_pTimer->setInterval(kRefreshIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &CClientListInfoWidget::onRefresh);
    // Refreshes begin before the page is first shown, so onRefresh must cope with a page that has
    // no device yet; deviceGuid then returns an empty string.
    m_pTimer->start();
}

CClientListInfoWidget::~CClientListInfoWidget() = default;

std::string CClientListInfoWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

// Null for a band that has had no data so far, as well as for a number outside 0 to 2. A tab
// returned here need not be in the tab widget at the moment.
CClientTab* CClientListInfoWidget::bandTab(int band) const
{
    switch (band) {
    case 0: return m_pFirstBandTab;
    case 1: return m_pSecondBandTab;
    case 2: return m_pThirdBandTab;
    default: return nullptr;
    }
}

void CClientListInfoWidget::setApInfo(const QString& apMac, const QString& apIp)
{
    m_strApMac = apMac;
    // The result affects just the title of the second band's tab, and it shows at the next
    // showStatus.
    m_bSupport5_2G = isSupport5_2G(apIp);
}

void CClientListInfoWidget::showStatus()
{
    // The constructor has already started the timer; this start matters after hideEvent has
    // stopped it.
    if (!m_pTimer->isActive())
        m_pTimer->start();

    // A failed query leaves these flags false and the maps empty, so the page falls back to the
    // no-data frame. The access point road has no third band and leaves the last flag false.
    bool has[3] = {false, false, false};
    ClientMap bands[3];
    if (m_caps.isSupportAPGroup)
        getApTerminalInfoFromAc(has[0], has[1], has[2], bands[0], bands[1], bands[2]);
    else
        getApTerminalInfoFromAp(has[0], has[1], bands[0], bands[1]);

    const bool any = has[0] || has[1] || has[2];
    m_pNoDataFrame->setVisible(!any);
    m_pTabWidget->setVisible(any);

    // The tabs stay alive; only their places in the tab widget change.
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);

    // Pointers to the member pointers let the loop below store a newly created tab in the right
    // member.
    CClientTab** tabs[3] = {&m_pFirstBandTab, &m_pSecondBandTab, &m_pThirdBandTab};
    const QString titles[3] = {tr("GHZFrequencyBandJxjGQbMf"),
                               m_bSupport5_2G ? tr("GHZFrequencyBandtaVmJsgCA") : tr("GHZFrequencyBandckTTmKJx"),
                               tr("GHZFrequencyBandxmrbPirNUV")};
    for (int band = 0; band < 3; ++band) {
        if (!has[band])
            continue;
        CClientTab*& tab = *tabs[band];
        if (!tab)
            tab = new CClientTab(this);
        tab->setClients(bands[band]);
        // A tab's index is not its band number: with data for bands 0 and 2 alone, band 2 sits at
        // index 1.
        m_pTabWidget->addTab(tab, titles[band]);
    }
}

void CClientListInfoWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    QWidget::hideEvent(event);
}

void CClientListInfoWidget::onRefresh()
{
    // The tab is remembered as a widget, because showStatus rebuilds the tab widget and an index
    // may then belong to another band.
    QWidget* current = m_pTabWidget->currentWidget();
    showStatus();
    // -1 means the band has dropped out of the data; the selection then stays as the rebuild left
    // it.
    const int index = current ? m_pTabWidget->indexOf(current) : -1;
    if (index >= 0)
        m_pTabWidget->setCurrentIndex(index);
}

void CClientListInfoWidget::getApTerminalInfoFromAc(bool& has0, bool& has1, bool& has2, ClientMap& band0,
                                                    ClientMap& band1, ClientMap& band2)
{
    // Built once per refresh and shared by all clients of the list.
    const Abilex::CMacCompanyHelper vendors;
    Abilex::AcTerminalInfoList list{std::string()};
    if (!ParamInterface::getApTerminalInfoList(list, deviceGuid())) {
        VANTEL_LOG_ERROR("call getApTerminalInfoList failed.");
        return;
    }
    const std::string apMac = m_strApMac.toUtf8().toStdString();
    bool* flags[3] = {&has0, &has1, &has2};
    ClientMap* maps[3] = {&band0, &band1, &band2};
    for (const Abilex::AcTerminalInfo& terminal : list.terminalList) {
        // The match is exact, including case and separators, so setApInfo must be given the MAC as
        // the controller writes it.
        if (terminal.apMac != apMac)
            continue;
        CClientModel::ClientStruct row = clientTexts(
            terminal, vendors,
            "CClientListInfoWidget::getApTerminalInfoFromAc(): strDeviceMac[%s];strLittleMac[%s];strType[%s]");
        // The band indexes the three-element arrays below, so other values must be dropped first.
        // Such a terminal has already been logged by clientTexts.
        if (terminal.band < 0 || terminal.band > 2)
            continue;
        *flags[terminal.band] = true;
        (*maps[terminal.band])[terminal.ssid].push_back(std::move(row));
    }
}

void CClientListInfoWidget::getApTerminalInfoFromAp(bool& has0, bool& has1, ClientMap& band0, ClientMap& band1)
{
    const Abilex::CMacCompanyHelper vendors;
    Abilex::BssClientInfoList list{std::string()};
    if (!ParamInterface::getBssClientInfoList(list, deviceGuid())) {
        VANTEL_LOG_ERROR("call getBssClientInfoList failed.");
        return;
    }
    for (const Abilex::BssClientInfo& bss : list.bssClientList) {
        std::vector<CClientModel::ClientStruct> rows;
        rows.reserve(bss.clientList.size());
        for (const Abilex::BssClient& client : bss.clientList)
            rows.push_back(clientTexts(
                client, vendors,
                "CClientListInfoWidget::getApTerminalInfoFromAp(): strDeviceMac[%s];strLittleMac[%s];strType[%s]"));
        // The flag is set even for a BSS without clients, so its tab appears with the SSID and an
        // empty table; on the controller road a band needs at least one terminal. Other bands are
        // ignored.
        if (bss.band == 0) {
            has0 = true;
            band0.emplace(bss.ssid, std::move(rows));
        } else if (bss.band == 1) {
            has1 = true;
            band1.emplace(bss.ssid, std::move(rows));
        }
    }
}

bool CClientListInfoWidget::isSupport5_2G(const QString apIp)
{
    Abilex::ApInfoList list{std::string()};
    if (!ParamInterface::getApInfoList(list, deviceGuid())) {
        VANTEL_LOG_ERROR("Failed to get Ap Info List.");
        // A failed query counts as not having three radios, so the tab keeps its ordinary title.
        return false;
    }
    const std::string ip = apIp.toUtf8().toStdString();
    for (const Abilex::ApInfo& ap : list.apInfoList) {
        if (ap.ipAddress == ip && ap.rfInfoList.size() == 3)
            return true;
    }
    return false;
}

std::string CClientListInfoWidget::getLittleMac(std::string mac)
{
    // "AA-BB-CC-01-02-03" becomes "AABBCC010203", then "AABBCC", and finally "aabbcc". A text
    // shorter than six characters is used whole, and an empty one gives an empty key.
    mac.erase(std::remove(mac.begin(), mac.end(), '-'), mac.end());
    std::string key = mac.substr(0, 6);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace ostrel
