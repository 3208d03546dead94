#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "logical/OstrelExport.h"
#include "ui/DeviceStatusOptionBase.h"

class QTimer;
class QVBoxLayout;

namespace Abilex {
struct Panel;
struct PanelStatus;
struct SwitchSlotInfo;
} // namespace Abilex

namespace Ui {
class UiPanelStatusWidget;
}

namespace ostrel {

class CPanelStatusBase;
class CPortDetailInfoModel;
class CSwitchLogicalPanel;

// Page option 1: usage bars, the front panel picture and the table of ports
// that lead to other devices. Refreshes the usage every 10 s and everything
// every 180 s.
class OSTREL_EXPORT CDeviceStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kUtilizationIntervalSeconds = 10;
    static constexpr int kRefreshAllIntervalSeconds = 180;

    explicit CDeviceStatusWidget(QWidget* parent = nullptr);
    ~CDeviceStatusWidget() override;

    // The host goes on using the page as soon as this returns: a logical
    // panel, which waits for its port states, is drawn from the event loop.
    void showStatusPublic() override;

    // Passes a port alarm to every panel in the panel area. While the
    // panels of a show are still to be drawn from the event loop, the
    // alarms are kept and passed on once they are.
    void setPortAlarmState(int port, bool alarm, bool flag);

    void initControl();

    // Whether the reported panels with rows carry more than one member
    // number (the titles then show the member).
    static bool isShowGroupID(const Abilex::PanelStatus& panels);
    // Whether some position of the two lists holds both the slot and the
    // member number; false when the lists differ in length.
    static bool isSlotIDAndGroupIDExist(int groupId, int slotId, const std::vector<int>& groupIds,
                                        const std::vector<int>& slotIds);

    // Read access for owners and tests.
    QTimer* utilizationTimer() const { return m_pUtilizationTimer; }
    QTimer* refreshAllTimer() const { return m_pRefreshAllTimer; }
    CPortDetailInfoModel* portDetailModel() const { return m_pPortModel; }
    CPanelStatusBase* mainPanel() const { return m_pMainPanel; }
    QVBoxLayout* panelLayout() const { return m_pPanelLayout; }
    Ui::UiPanelStatusWidget* form() const { return m_pUi.get(); }
    bool isWaitingForLogicalPanels() const { return m_bLogicalPanelsWaiting; }
    // The logical panels of the last show are to be drawn from the event loop.
    bool isLogicalPanelsQueued() const { return m_pQueuedPanels != nullptr; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshUtilization();
    void onRefreshAll();

private:
    // showStatus() for a caller that returns to the host at once (the
    // host's own call, the dialog's construction): nothing in it waits in a
    // nested event loop, in which the host could destroy the page. The
    // logical panels are drawn from the event loop instead, followed by the
    // alarm marks.
    void showStatusWithoutWaiting();
    void queueLogicalPanels(const Abilex::PanelStatus& panels);
    void showQueuedLogicalPanels();
    // The unconfirmed alarms, then those the host reported meanwhile.
    void markPortAlarms();
    void initWorkStatusMode();
    void showProgressBarWidget();
    void showPortDetailInfo();
    void showPanelStatus();
    void showModelPanel();
    void showLogicalPanels(const Abilex::PanelStatus& panels);
    void refreshUnConfirmedPortAlarmByDeviceGuid();

    // The steps of the logical road, in their order. The two that draw a
    // panel wait for its port states in a nested event loop, in which the
    // host may destroy the page: they return false when it did, and their
    // callers then return at once without touching the page.
    struct LogicalRoad;
    // The main panel made up front, the slot list, the facts of all panels.
    void beginLogicalRoad(LogicalRoad& road, const Abilex::PanelStatus& panels);
    // One reported layout with rows: drawn, discarded or left offline.
    bool showLogicalPanel(LogicalRoad& road, const Abilex::Panel& reported);
    // The main panel for the first layout with rows, a new one after it.
    CSwitchLogicalPanel* nextLogicalPanel(LogicalRoad& road);
    // Drawn without a slot list, as an online member.
    bool drawUnlistedSlot(CSwitchLogicalPanel& panel, const Abilex::Panel& reported, bool isMain, bool firstShown,
                          bool withGroup);
    // Drawn for its entry of the slot list.
    bool drawListedSlot(CSwitchLogicalPanel& panel, const Abilex::Panel& reported, const Abilex::SwitchSlotInfo& slot,
                        bool isMain, bool firstShown, bool withGroup);
    // A layout that the slot list does not hold.
    void discardLogicalPanel(CSwitchLogicalPanel* panel);
    // An offline member: room in the panel area, no drawing and no title.
    void placeOfflinePanel(LogicalRoad& road, CSwitchLogicalPanel* panel, int slotNo, int groupNo);
    void labelLogicalPanel(CSwitchLogicalPanel& panel, const Abilex::SwitchSlotInfo& slot, int slotNo, int groupNo,
                           const LogicalRoad& road);
    // At the end of the panel area, or on top for the stack master.
    void placeLogicalPanel(LogicalRoad& road, CSwitchLogicalPanel& panel, const std::string& role);
    void fixPanelAreaHeight(const LogicalRoad& road);
    void alignLogicalNeighbours(const LogicalRoad& road);
    void dropUnusedMainPanel(const LogicalRoad& road);
    // The wait is over: a rebuild deferred during it runs.
    void endLogicalPanelsWait();
    // The translated state of a slot or stack member; empty when unknown.
    static QString slotStateText(const std::string& state);
    void refreshContent();
    std::string deviceGuid() const;

    // Lets the tests drive the private page steps one by one.
    friend class DeviceStatusWidgetTestAccess;
    // The dialog shows its first page through showStatusWithoutWaiting().
    friend class CSwitchDeviceStatusWidget;

    struct HeldAlarm
    {
        int port;
        bool alarm;
        bool flag;
    };

    CPortDetailInfoModel* m_pPortModel = nullptr;
    CPanelStatusBase* m_pMainPanel = nullptr;
    QVBoxLayout* m_pPanelLayout = nullptr;
    std::unique_ptr<Ui::UiPanelStatusWidget> m_pUi;
    QTimer* m_pUtilizationTimer = nullptr;
    QTimer* m_pRefreshAllTimer = nullptr;
    // The logical road is waiting for a panel's port states; a rebuild
    // asked for meanwhile runs once it is done.
    bool m_bLogicalPanelsWaiting = false;
    bool m_bPanelRebuildDeferred = false;
    // The show under way must not wait: logical panels are queued.
    bool m_bWaitsDeferred = false;
    // The layouts of logical panels queued for the event loop; null when
    // none are.
    std::unique_ptr<Abilex::PanelStatus> m_pQueuedPanels;
    // From the queuing until the alarm marks of that show: the host's alarms.
    bool m_bHoldAlarms = false;
    std::vector<HeldAlarm> m_heldAlarms;
};

} // namespace ostrel
