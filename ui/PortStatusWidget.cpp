#include "ui/PortStatusWidget.h"

#include <utility>
#include <vector>

#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/PageSupport.h"
#include "ui/PortStatusModel.h"
#include "ui_PortStatusWidget.h"

namespace ostrel {

CPortStatusWidget::CPortStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CPortStatusModel(this))
    , m_workState(std::string())
    , m_baseInfo(std::string())
{
    VANTEL_LOG_INFO("CPortStatusWidget::CPortStatusWidget=============1");
    m_ui.setupUi(this);
    m_ui.m_pPortStatusTreeView->setModel(m_pModel);
    m_ui.m_pPortStatusTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui.m_pPortStatusTreeView->setColumnWidth(0, 150);
    VANTEL_LOG_INFO("CPortStatusWidget::CPortStatusWidget=============2");
}

CPortStatusWidget::~CPortStatusWidget()
{
    // A work still running writes into this page's records.
    TaloraGUIToolkit::CWaitWatcher::waitForWorks(this);
    // Deleting the model also takes it out of this widget's children, so Qt does not delete it a
    // second time.
    delete m_pModel;
    m_pModel = nullptr;
}

void CPortStatusWidget::getSwitchInfo()
{
    const std::string& guid = m_strWorkGuid;
    // Here the states come by identifier alone; below, the basic information is read first and a
    // failure there skips the state query.
    if (m_bWorkKavro) {
        VANTEL_LOG_INFO("CPortStatusWidget::showStatus=============1");
        if (ParamInterface::getSwitchesWorkState(m_workState, guid))
            VANTEL_LOG_INFO("CPortStatusWidget::showStatus=============2");
        return;
    }
    if (ParamInterface::getSwitchBasicInfoConfig(m_baseInfo, guid))
        WorkStatusInferface::getInstance()->getSwitchesWorkState(m_workState);
}

void CPortStatusWidget::showStatus()
{
    if (m_bFetching)
        return;
    m_workState = Abilex::SwitchesWorkState(std::string());
    // The work reads the device through these copies, not the shared record
    // that the GUI thread may replace meanwhile.
    m_strWorkGuid = deviceGuidOf(m_pDevice);
    m_bWorkKavro = isKavroDevice(m_pDevice);
    if (!runPageFetch(this, &CPortStatusWidget::getSwitchInfo, m_bFetching, tr("InTheProcessing")))
        return;

    const std::vector<PortStatusInfo> rows = portRows(m_workState, m_baseInfo, m_bWorkKavro);
    VANTEL_LOG_INFO("CPortStatusWidget::showStatus=============3");
    m_pModel->setPortList(rows);
    VANTEL_LOG_INFO("CPortStatusWidget::showStatus=============4");
}

std::vector<PortStatusInfo> CPortStatusWidget::portRows(const Abilex::SwitchesWorkState& workState,
                                                        const Abilex::CSwitchBaseInfo& baseInfo, bool kavro)
{
    // The texts every row shares, translated once per fill.
    const QString none = QStringLiteral("--");
    const QString fullDuplex = tr("FullDuplex");
    const QString halfDuplex = tr("HalfDuplex");
    const QString negotiated = tr("SinceTheNegotiation");
    const QString flowOn = tr("OpenWSYVR9KO");
    const QString flowOff = tr("Close");
    const BasicPortNames names(baseInfo);

    std::vector<PortStatusInfo> rows;
    rows.reserve(workState.portStates.size());
    for (const Abilex::PortState& port : workState.portStates) {
        if (port.portType == "wireless")
            continue;
        PortStatusInfo row;
        row.strPortName = QString::fromStdString(kavro ? port.portName : names(port.portNo));
        if (port.linkStatus == "disconnected") {
            row.strRate = row.strDuplex = row.strFlowCtrl = none;
        } else {
            row.strRate = QString::fromStdString(port.speed);
            if (port.duplex == "duplex")
                row.strDuplex = fullDuplex;
            else if (port.duplex == "halfDuplex")
                row.strDuplex = halfDuplex;
            else if (port.duplex == "auto")
                row.strDuplex = negotiated;
            else
                row.strDuplex = none;
            row.strFlowCtrl = port.flowControl ? flowOn : flowOff;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace ostrel
