#include "ui/POEPortStatusWidget.h"

#include <unordered_map>
#include <vector>

#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/PageSupport.h"
#include "ui_POEPortStatusWidget.h"

namespace ostrel {

namespace {

// One decimal, so 15.44 reads "15.4"; a port switched off shows dashes whatever power was
// reported.
QString powerText(bool enabled, double watts)
{
    return enabled ? QString::number(watts, 'f', 1) : QStringLiteral("--");
}

} // namespace

CPOEPortStatusWidget::CPOEPortStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CPOEPortStatusModel(this))
{
    m_ui.setupUi(this);
    m_ui.m_pPOEPortStatusTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The width needs the model's columns in the header.
    m_ui.m_pPOEPortStatusTreeView->setModel(m_pModel);
    m_ui.m_pPOEPortStatusTreeView->setColumnWidth(0, 150);
}

CPOEPortStatusWidget::~CPOEPortStatusWidget()
{
    // Also a child of the page; deleting it here removes it from the parent's list, so it is not
    // deleted twice.
    delete m_pModel;
    m_pModel = nullptr;
}

void CPOEPortStatusWidget::showStatus()
{
    if (isKavroDevice(m_pDevice))
        showKavroPorts();
    else
        showVexnaPorts();
}

void CPOEPortStatusWidget::showKavroPorts()
{
    Abilex::POE::SearchPortPoeInfo::ResponseStatusData reply;
    if (!ParamInterface::getSearchPortPoeInfo(reply, deviceGuidOf(m_pDevice)))
        return;
    m_pModel->setPortList(kavroRows(reply));
}

void CPOEPortStatusWidget::showVexnaPorts()
{
    const std::string guid = deviceGuidOf(m_pDevice);
    Abilex::PortPoeInfoList poeList;
    if (!ParamInterface::getPortPoeInfoCfgList(poeList, guid))
        return;
    Abilex::PortPoeInfoListCap poeCap;
    if (!ParamInterface::getPortPoeInfoListCap(poeCap, guid))
        return;
    Abilex::CSwitchBaseInfo baseInfo;
    if (!ParamInterface::getSwitchBasicInfoConfig(baseInfo, guid))
        return;
    Abilex::SwitchesWorkState workState;
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(workState))
        return;
    m_pModel->setPortList(vexnaRows(poeList, poeCap, baseInfo, workState));
}

std::vector<POEPortStatusInfo>
CPOEPortStatusWidget::kavroRows(const Abilex::POE::SearchPortPoeInfo::ResponseStatusData& reply)
{
    std::vector<POEPortStatusInfo> rows;
    rows.reserve(reply.portPoeInfoList.size());
    for (const auto& port : reply.portPoeInfoList) {
        rows.push_back({QString::fromStdString(port.portName), port.poeEnable,
                        powerText(port.poeEnable, static_cast<float>(port.outputPower))});
    }
    return rows;
}

std::vector<POEPortStatusInfo> CPOEPortStatusWidget::vexnaRows(const Abilex::PortPoeInfoList& poeList,
                                                               const Abilex::PortPoeInfoListCap& poeCap,
                                                               const Abilex::CSwitchBaseInfo& baseInfo,
                                                               const Abilex::SwitchesWorkState& workState)
{
    // The PoE ports: those whose switch allows exactly two values and that
    // the PoE list names; a later entry of the list overwrites an earlier
    // one of the same port.
    std::unordered_map<int, bool> listed;
    listed.reserve(poeList.portList.size());
    for (const Abilex::PortPoeInfo& entry : poeList.portList)
        listed[entry.portNo] = entry.enabled;
    std::unordered_map<int, bool> poePorts;
    poePorts.reserve(poeCap.portList.size());
    for (const Abilex::PortPoeInfoCap& cap : poeCap.portList) {
        if (cap.enabledOptions.size() != 2)
            continue;
        const auto entry = listed.find(cap.portNo);
        if (entry != listed.end())
            poePorts[cap.portNo] = entry->second;
    }
    const BasicPortNames names(baseInfo);

    std::vector<POEPortStatusInfo> rows;
    rows.reserve(workState.portStates.size());
    for (const Abilex::PortState& port : workState.portStates) {
        const auto poe = poePorts.find(port.portNo);
        if (poe == poePorts.end())
            continue;
        rows.push_back(
            {QString::fromStdString(names(port.portNo)), poe->second, powerText(poe->second, port.poeOutputPower)});
    }
    return rows;
}

} // namespace ostrel
