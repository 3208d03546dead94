// The device page's logical road: one logical switch panel per reported
// slot or stack member, matched with the slot list, labelled, placed (the
// stack master on top) and aligned with its neighbours.

#include <QLayoutItem>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "Talora/IAbstractDevice.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui_PanelStatusWidget.h"

namespace ostrel {

namespace {

const char* const kMasterRole = "master";

const Abilex::SwitchSlotInfo* findSlotEntry(const Abilex::SwitchSlotInfolList& slotList, int slotNo, int groupNo,
                                            bool withGroup)
{
    for (const Abilex::SwitchSlotInfo& entry : slotList.slotInfos) {
        if (entry.slotNo != static_cast<unsigned int>(slotNo))
            continue;
        if (withGroup && entry.groupNo != static_cast<unsigned int>(groupNo))
            continue;
        return &entry;
    }
    return nullptr;
}

} // namespace

// One logical rebuild: what all reported panels share, the height of the
// panel area so far, and the slot, member and panel of every shown entry in
// placement order (three parallel lists).
struct CDeviceStatusWidget::LogicalRoad
{
    // Titles carry the member number.
    bool withGroup = false;
    std::size_t reportedCount = 0;
    // Empty when the query failed: every panel is then shown as "on".
    Abilex::SwitchSlotInfolList slotList;
    // Made up front; the first layout with rows takes it.
    CSwitchLogicalPanel* mainPanel = nullptr;
    bool mainTaken = false;
    int height = 10;
    std::vector<int> shownSlots;
    std::vector<int> shownGroups;
    std::vector<CSwitchLogicalPanel*> shownPanels;

    // Whether the slot (with the member, when titles carry it) is shown for
    // the first time.
    bool isFirstShown(int slotNo, int groupNo) const
    {
        if (withGroup)
            return !isSlotIDAndGroupIDExist(groupNo, slotNo, shownGroups, shownSlots);
        return std::find(shownSlots.begin(), shownSlots.end(), slotNo) == shownSlots.end();
    }

    void recordShown(int slotNo, int groupNo, CSwitchLogicalPanel* panel)
    {
        shownSlots.push_back(slotNo);
        shownGroups.push_back(groupNo);
        shownPanels.push_back(panel);
    }
};

QString CDeviceStatusWidget::slotStateText(const std::string& state)
{
    if (state == "on")
        return tr("Online");
    if (state == "off")
        return tr("Offline");
    if (state == "conflict")
        return tr("Talora_Client.747ace8520274ff6ba3df0e6fd289b90.name");
    if (state == "suspend")
        return tr("Talora_Client.b31f520a18dc496188ced245c8068bd7.name");
    return QString();
}

void CDeviceStatusWidget::showLogicalPanels(const Abilex::PanelStatus& panelStatus)
{
    LogicalRoad road;
    beginLogicalRoad(road, panelStatus);

    // Each panel waits for its read in a nested event loop; a refresh
    // arriving meanwhile is deferred until the whole road is done, and a
    // page destroyed meanwhile ends it.
    m_bLogicalPanelsWaiting = true;
    for (const Abilex::Panel& reported : panelStatus.panelList) {
        if (reported.rowNum <= 0)
            continue;
        if (!showLogicalPanel(road, reported))
            return;
    }

    fixPanelAreaHeight(road);
    alignLogicalNeighbours(road);
    dropUnusedMainPanel(road);
    endLogicalPanelsWait();
}

void CDeviceStatusWidget::beginLogicalRoad(LogicalRoad& road, const Abilex::PanelStatus& panelStatus)
{
    road.mainPanel = new CSwitchLogicalPanel(this);
    m_pMainPanel = road.mainPanel;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============3");
    ParamInterface::getSwitchSlotInfolList(road.slotList, deviceGuid());
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============4");
    road.withGroup = isShowGroupID(panelStatus);
    road.reportedCount = panelStatus.panelList.size();
}

bool CDeviceStatusWidget::showLogicalPanel(LogicalRoad& road, const Abilex::Panel& reported)
{
    CSwitchLogicalPanel* panel = nextLogicalPanel(road);
    const bool isMain = m_pMainPanel != nullptr && panel == m_pMainPanel;
    const int slotNo = reported.slotNo;
    const int groupNo = reported.groupNo;
    const bool firstShown = road.isFirstShown(slotNo, groupNo);

    Abilex::SwitchSlotInfo slot;
    if (road.slotList.slotInfos.empty()) {
        slot.state = "on";
        if (!drawUnlistedSlot(*panel, reported, isMain, firstShown, road.withGroup))
            return false;
    } else {
        const Abilex::SwitchSlotInfo* entry = findSlotEntry(road.slotList, slotNo, groupNo, road.withGroup);
        if (!entry) {
            discardLogicalPanel(panel);
            return true;
        }
        if (entry->state == "off") {
            placeOfflinePanel(road, panel, slotNo, groupNo);
            return true;
        }
        slot = *entry;
        if (!drawListedSlot(*panel, reported, slot, isMain, firstShown, road.withGroup))
            return false;
    }
    road.recordShown(slotNo, groupNo, panel);
    labelLogicalPanel(*panel, slot, slotNo, groupNo, road);
    placeLogicalPanel(road, *panel, slot.role);
    return true;
}

CSwitchLogicalPanel* CDeviceStatusWidget::nextLogicalPanel(LogicalRoad& road)
{
    if (road.mainTaken)
        return new CSwitchLogicalPanel(this);
    road.mainTaken = true;
    return road.mainPanel;
}

bool CDeviceStatusWidget::drawUnlistedSlot(CSwitchLogicalPanel& panel, const Abilex::Panel& reported, bool isMain,
                                           bool firstShown, bool withGroup)
{
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============5");
    panel.setDeviceBasicInfo(m_pDevice);
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============6");
    panel.setMasterIndicatorVisible(false);
    Abilex::Panel layout = reported;
    QPointer<CDeviceStatusWidget> alive(this);
    panel.showSlotPanel(layout, true, isMain, firstShown, withGroup);
    if (!alive)
        return false;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============7");
    return true;
}

bool CDeviceStatusWidget::drawListedSlot(CSwitchLogicalPanel& panel, const Abilex::Panel& reported,
                                         const Abilex::SwitchSlotInfo& slot, bool isMain, bool firstShown,
                                         bool withGroup)
{
    panel.setDeviceBasicInfo(m_pDevice);
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============8");
    panel.setMasterIndicatorVisible(!slot.role.empty());
    Abilex::Panel layout = reported;
    QPointer<CDeviceStatusWidget> alive(this);
    panel.showSlotPanel(layout, true, isMain, firstShown, withGroup);
    if (!alive)
        return false;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============9");
    return true;
}

void CDeviceStatusWidget::discardLogicalPanel(CSwitchLogicalPanel* panel)
{
    panel->hide();
    if (panel == m_pMainPanel)
        m_pMainPanel = nullptr;
    delete panel;
}

void CDeviceStatusWidget::placeOfflinePanel(LogicalRoad& road, CSwitchLogicalPanel* panel, int slotNo, int groupNo)
{
    // An offline member takes its room but shows no drawing.
    m_pPanelLayout->addWidget(panel);
    road.height += panel->height() + 5;
    road.recordShown(slotNo, groupNo, panel);
}

void CDeviceStatusWidget::labelLogicalPanel(CSwitchLogicalPanel& panel, const Abilex::SwitchSlotInfo& slot, int slotNo,
                                            int groupNo, const LogicalRoad& road)
{
    // The title: state, number, description, remark; colon-joined.
    const QString colon = QStringLiteral(":");
    const QString state = slotStateText(slot.state);
    if (!slot.remark.empty())
        panel.appendSlotRemark(tr("Remark") + colon + QString::fromStdString(slot.remark));
    if (!slot.info.empty())
        panel.prependSlotInfo(tr("Talora_Client.409781b36c2d447b8f4bd4cea23f6d5c.name") + colon +
                              QString::fromStdString(slot.info));
    QString number = (slot.role.empty() ? tr("SlotNo") : tr("Talora_Client.aab8ccd03bc8494a8412e2a49bc6a484.name")) +
                     colon + QString::number(slotNo);
    if (road.withGroup)
        number = QString::number(groupNo) + QStringLiteral("-") + number;
    if (road.reportedCount > 1)
        panel.prependSlotNumber(number);
    panel.setMasterFramesVisible(road.reportedCount > 1);
    if (!state.isEmpty())
        panel.prependSlotState(state);
    if (!slot.role.empty())
        panel.setMasterRole(slot.role);
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============10");
}

void CDeviceStatusWidget::placeLogicalPanel(LogicalRoad& road, CSwitchLogicalPanel& panel, const std::string& role)
{
    // The stack master goes on top; the panel that was there keeps its
    // title but hands the legends over.
    if (role == kMasterRole) {
        QWidget* previousTop = nullptr;
        if (m_pPanelLayout->count() > 0) {
            previousTop = m_pPanelLayout->itemAt(0)->widget();
            m_pPanelLayout->insertWidget(0, &panel);
        } else {
            m_pPanelLayout->addWidget(&panel);
        }
        panel.setSlotTitleVisible(true, true, true);
        if (auto* top = qobject_cast<CSwitchLogicalPanel*>(previousTop))
            top->setSlotTitleVisible(true, false, true);
    } else {
        m_pPanelLayout->addWidget(&panel);
    }
    road.height += panel.height() + 5;
    panel.show();
}

void CDeviceStatusWidget::fixPanelAreaHeight(const LogicalRoad& road)
{
    m_pUi->m_pPanelFrame->setFixedHeight(road.height);
    m_pUi->m_pPanelFrameTemp->setFixedHeight(road.height);
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============11");
}

void CDeviceStatusWidget::alignLogicalNeighbours(const LogicalRoad& road)
{
    // Neighbours that show the same slot and member line up on the left.
    for (std::size_t k = 1; k < road.shownPanels.size(); ++k) {
        if (road.shownSlots[k - 1] == road.shownSlots[k] && road.shownGroups[k - 1] == road.shownGroups[k]) {
            road.shownPanels[k - 1]->setLeftAligned(true);
            road.shownPanels[k]->setLeftAligned(true);
        }
    }
}

void CDeviceStatusWidget::dropUnusedMainPanel(const LogicalRoad& road)
{
    // No layout had rows: the panel made up front is not left behind as a
    // hidden child of the page.
    if (road.mainTaken)
        return;
    if (m_pMainPanel == road.mainPanel)
        m_pMainPanel = nullptr;
    delete road.mainPanel;
}

void CDeviceStatusWidget::endLogicalPanelsWait()
{
    m_bLogicalPanelsWaiting = false;
    if (!m_bPanelRebuildDeferred)
        return;
    // The rebuild asked for during the wait runs from the event loop.
    m_bPanelRebuildDeferred = false;
    QTimer::singleShot(0, this, [this] {
        QPointer<CDeviceStatusWidget> alive(this);
        showPanelStatus();
        if (!alive)
            return;
        refreshUnConfirmedPortAlarmByDeviceGuid();
    });
}

} // namespace ostrel
