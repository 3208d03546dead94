#include "ui/PPPoEStatusWidget.h"

#include <QHideEvent>
#include <QTimer>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "ui/PPPoEStatusModel.h"
#include "ui/PageSupport.h"
#include "ui/TableModelSupport.h"
#include "ui_PPPoEStatusWidget.h"

namespace ostrel {

namespace {

// Room for each column's title and for an address of four three-digit
// groups.
void setColumnWidths(QTreeView* view)
{
    // The entries follow the model's ten columns; the loop takes its count from the array.
    static const int kWidths[] = {100, 140, 135, 120, 120, 120, 120, 120, 100, 115};
    for (int column = 0; column < static_cast<int>(sizeof(kWidths) / sizeof(kWidths[0])); ++column)
        view->setColumnWidth(column, kWidths[column]);
}

} // namespace

CPPPoEStatusWidget::CPPPoEStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CPPPoEStatusModel(this))
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(kRefreshIntervalMs);
    m_ui.setupUi(this);
    if (m_pModel) {
        m_pProxy = new TaloraGUIToolkit::CMutilColumnFilterProxyModel(this);
        // With dynamic sorting off, the proxy does not re-sort as rows are replaced; showStatus
        // sorts once after the fill instead.
        m_pProxy->setDynamicSortFilter(false);
        m_pProxy->setSourceModel(m_pModel);
        m_pProxy->setSortRole(Qt::DisplayRole);
        m_ui.m_pPortStatisticsTreeView->setModel(m_pProxy);
    }
    // Sorts at once by the header's current indicator; later header clicks reach the proxy through
    // the view.
    m_ui.m_pPortStatisticsTreeView->setSortingEnabled(true);
    m_ui.m_pPortStatisticsTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnWidths(m_ui.m_pPortStatisticsTreeView);
    m_pTimer->start(kRefreshIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPPPoEStatusWidget::onRefresh);
}

CPPPoEStatusWidget::~CPPPoEStatusWidget()
{
    // The view goes with the form's widgets; the proxy before the model.
    m_ui.m_pPortStatisticsTreeView->setModel(nullptr);
    delete m_pProxy;
    m_pProxy = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
    delete m_pTimer;
    m_pTimer = nullptr;
}

int CPPPoEStatusWidget::portIdentifier(const std::string& text)
{
    // Parsing stops at the first character that is no digit, so "12a" gives 12. Where long has 32
    // bits, strtol itself clamps and the two tests below never hold.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

unsigned int CPPPoEStatusWidget::rateValue(float kbps)
{
    // Written as a negation because every comparison with a NaN is false; kbps <= 0 would let it
    // through to the cast.
    if (!(kbps > 0.0f))
        return 0; // negative, zero or not a number
    // As a float this constant rounds to 4294967296. The next smaller float is 4294967040, so
    // whatever passes this test fits the cast.
    if (kbps >= 4294967295.0f)
        return UINT_MAX;
    return static_cast<unsigned int>(kbps);
}

void CPPPoEStatusWidget::showStatus()
{
    if (!m_pTimer->isActive())
        m_pTimer->start();
    const std::string guid = deviceGuidOf(m_pDevice);
    Abilex::PPPoEStatusList statusList;
    if (!ParamInterface::getPPPoEStatusList(statusList, guid))
        return;
    Abilex::CSwitchBaseInfo baseInfo;
    if (!ParamInterface::getSwitchBasicInfoConfig(baseInfo, guid))
        return;

    showRows(wanRows(statusList, baseInfo));
}

void CPPPoEStatusWidget::showRows(std::vector<PPPoEStatusInfo> rows)
{
    // All rows go in at once and are sorted once, as the operator sorted.
    refillAndResort(m_pProxy, [this, &rows] { m_pModel->setPortList(std::move(rows)); });
}

std::vector<PPPoEStatusInfo> CPPPoEStatusWidget::wanRows(const Abilex::PPPoEStatusList& statusList,
                                                         const Abilex::CSwitchBaseInfo& baseInfo)
{
    const BasicPortNames names(baseInfo);
    std::vector<PPPoEStatusInfo> rows;
    rows.reserve(statusList.pppoeStatusList.size());
    for (const Abilex::PPPoEStatus& wan : statusList.pppoeStatusList) {
        PPPoEStatusInfo row;
        row.strPortName = names(portIdentifier(wan.id));
        row.strConnectStatus = wan.connectStatus;
        row.strNetworkingMode = wan.networkingMode;
        row.strIPAddress = wan.ipAddress;
        row.strSubnetMask = wan.subnetMask;
        row.strGateway = wan.gateway;
        row.strPrimaryDNS = wan.primaryDNS;
        row.strSecondaryDNS = wan.secondaryDNS;
        row.strUpRate =
            SpeedDataUintconvert::speedDataAdaptiveUintconvert(rateValue(wan.upRate), SpeedDataUintconvert::Kbps)
                .toStdString();
        row.strDownRate =
            SpeedDataUintconvert::speedDataAdaptiveUintconvert(rateValue(wan.downRate), SpeedDataUintconvert::Kbps)
                .toStdString();
        rows.push_back(std::move(row));
    }
    return rows;
}

void CPPPoEStatusWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    CDeviceStatusOptionBase::hideEvent(event);
}

void CPPPoEStatusWidget::onRefresh()
{
    showStatus();
}

} // namespace ostrel
