// The device page's logical road: one logical switch panel per reported
// slot or stack member, matched with the slot list, labelled, placed (the
// stack master on top) and aligned with its neighbours.

#include <QLayoutItem>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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
    auto* mainPanel = new CSwitchLogicalPanel(this);
    m_pMainPanel = mainPanel;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============3");
    Abilex::SwitchSlotInfolList slotList;
    // A failed query leaves the list empty: every panel is then shown as "on".
    ParamInterface::getSwitchSlotInfolList(slotList, deviceGuid());
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============4");

    const bool withGroup = isShowGroupID(panelStatus);
    const std::size_t reportedCount = panelStatus.panelList.size();
    int height = 10;

    std::vector<int> shownSlots;
    std::vector<int> shownGroups;
    std::vector<CSwitchLogicalPanel*> shownPanels;
    bool mainTaken = false;

    // Each showSlotPanel() waits for its read in a nested event loop; a
    // refresh arriving meanwhile is deferred until the whole road is done,
    // and a page destroyed meanwhile ends it.
    QPointer<CDeviceStatusWidget> alive(this);
    m_bLogicalPanelsWaiting = true;

    for (const Abilex::Panel& reported : panelStatus.panelList) {
        if (reported.rowNum <= 0)
            continue;
        CSwitchLogicalPanel* panel = nullptr;
        if (!mainTaken) {
            panel = mainPanel;
            mainTaken = true;
        } else {
            panel = new CSwitchLogicalPanel(this);
        }
        const bool isMain = m_pMainPanel != nullptr && panel == m_pMainPanel;
        const int slotNo = reported.slotNo;
        const int groupNo = reported.groupNo;
        const bool firstShown =
            withGroup ? !isSlotIDAndGroupIDExist(groupNo, slotNo, shownGroups, shownSlots)
                      : std::find(shownSlots.begin(), shownSlots.end(), slotNo) == shownSlots.end();
        Abilex::Panel layout = reported;

        Abilex::SwitchSlotInfo slot;
        if (slotList.slotInfos.empty()) {
            slot.state = "on";
            VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============5");
            panel->setDeviceBasicInfo(m_pDevice);
            VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============6");
            panel->setMasterIndicatorVisible(false);
            panel->showSlotPanel(layout, true, isMain, firstShown, withGroup);
            if (!alive)
                return;
            VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============7");
        } else {
            const Abilex::SwitchSlotInfo* entry = findSlotEntry(slotList, slotNo, groupNo, withGroup);
            if (!entry) {
                panel->hide();
                if (panel == m_pMainPanel)
                    m_pMainPanel = nullptr;
                delete panel;
                continue;
            }
            if (entry->state == "off") {
                // An offline member takes its room but shows no drawing.
                m_pPanelLayout->addWidget(panel);
                height += panel->height() + 5;
                shownSlots.push_back(slotNo);
                shownGroups.push_back(groupNo);
                shownPanels.push_back(panel);
                continue;
            }
            slot = *entry;
            panel->setDeviceBasicInfo(m_pDevice);
            VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============8");
            panel->setMasterIndicatorVisible(!slot.role.empty());
            panel->showSlotPanel(layout, true, isMain, firstShown, withGroup);
            if (!alive)
                return;
            VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============9");
        }
        shownSlots.push_back(slotNo);
        shownGroups.push_back(groupNo);
        shownPanels.push_back(panel);

        // The title: state, number, description, remark; colon-joined.
        const QString colon = QStringLiteral(":");
        const QString state = slotStateText(slot.state);
        if (!slot.remark.empty())
            panel->appendSlotRemark(tr("Remark") + colon + QString::fromStdString(slot.remark));
        if (!slot.info.empty())
            panel->prependSlotInfo(tr("Talora_Client.409781b36c2d447b8f4bd4cea23f6d5c.name") + colon +
                                   QString::fromStdString(slot.info));
        QString number = (slot.role.empty() ? tr("SlotNo") : tr("Talora_Client.aab8ccd03bc8494a8412e2a49bc6a484.name")) +
                         colon + QString::number(slotNo);
        if (withGroup)
            number = QString::number(groupNo) + QStringLiteral("-") + number;
        if (reportedCount > 1)
            panel->prependSlotNumber(number);
        panel->setMasterFramesVisible(reportedCount > 1);
        if (!state.isEmpty())
            panel->prependSlotState(state);
        if (!slot.role.empty())
            panel->setMasterRole(slot.role);
        VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============10");

        // The stack master goes on top; the panel that was there keeps its
        // title but hands the legends over.
        if (slot.role == kMasterRole) {
            QWidget* previousTop = nullptr;
            if (m_pPanelLayout->count() > 0) {
                previousTop = m_pPanelLayout->itemAt(0)->widget();
                m_pPanelLayout->insertWidget(0, panel);
            } else {
                m_pPanelLayout->addWidget(panel);
            }
            panel->setSlotTitleVisible(true, true, true);
            if (auto* top = qobject_cast<CSwitchLogicalPanel*>(previousTop))
                top->setSlotTitleVisible(true, false, true);
        } else {
            m_pPanelLayout->addWidget(panel);
        }
        height += panel->height() + 5;
        panel->show();
    }

    m_pUi->m_pPanelFrame->setFixedHeight(height);
    m_pUi->m_pPanelFrameTemp->setFixedHeight(height);
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============11");

    // Neighbours that show the same slot and member line up on the left.
    for (std::size_t k = 1; k < shownPanels.size(); ++k) {
        if (shownSlots[k - 1] == shownSlots[k] && shownGroups[k - 1] == shownGroups[k]) {
            shownPanels[k - 1]->setLeftAligned(true);
            shownPanels[k]->setLeftAligned(true);
        }
    }

    // No layout had rows: the panel made up front is not left behind as a
    // hidden child of the page.
    if (!mainTaken) {
        if (m_pMainPanel == mainPanel)
            m_pMainPanel = nullptr;
        delete mainPanel;
    }

    m_bLogicalPanelsWaiting = false;
    if (m_bPanelRebuildDeferred) {
        m_bPanelRebuildDeferred = false;
        QTimer::singleShot(0, this, [this] {
            QPointer<CDeviceStatusWidget> alive(this);
            showPanelStatus();
            if (!alive)
                return;
            refreshUnConfirmedPortAlarmByDeviceGuid();
        });
    }
}

} // namespace ostrel
