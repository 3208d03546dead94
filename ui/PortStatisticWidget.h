#pragma once

#include <map>
#include <string>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/PortStatisticModel.h"
#include "ui_PortStatisticWidget.h"

class QTimer;

namespace ostrel {

// Page option 5: traffic counters and rates of every wired port, refreshed
// every 10, 20 or 30 s as the operator chooses (one choice for the whole
// process), on demand, and 2 s after the counters were cleared. Fetches on
// the thread pool behind the wait dialog.
class CPortStatisticWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kClearRestartMs = 2000;

    explicit CPortStatisticWidget(QWidget* parent = nullptr);
    ~CPortStatisticWidget() override;

    // The refresh periods offered ("10s", "20s", "30s" to seconds), in key
    // order, and the period that every new page starts with: the latest
    // choice of any statistics page.
    static const std::map<std::string, int>& refreshRateTable();
    static int rememberedRefreshRate();

    // The rows of the wired ports of a work state: names from the basic
    // information (a VEXNA device) or the ports themselves (KAVRO).
    static std::vector<PortStatisticInfo> portRows(const Abilex::SwitchesWorkState& workState,
                                                   const Abilex::CSwitchBaseInfo& baseInfo, bool kavro);

    // Read access for owners and tests.
    CPortStatisticModel* model() const { return m_pModel; }
    QTimer* refreshTimer() const { return m_pTimer; }
    Ui::UiPortStatisticWidget* form() { return &m_ui; }
    const std::vector<PortStatisticInfo>& shownRows() const { return m_rows; }
    bool isRestoreIntervalPending() const { return m_bRestoreInterval; }
    bool isFetching() const { return m_bFetching; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshPortStatisticData();
    void onRefreshRateChanged(int index);
    void onClearPortStatisticData();

private:
    // The work: runs on a pool thread and writes only the two records.
    void getSwitchInfo();
    int currentRateSeconds() const;

    Ui::UiPortStatisticWidget m_ui{};
    CPortStatisticModel* m_pModel = nullptr;
    QTimer* m_pTimer = nullptr;
    std::vector<PortStatisticInfo> m_rows;
    bool m_bRestoreInterval = false;
    Abilex::SwitchesWorkState m_workState;
    Abilex::CSwitchBaseInfo m_baseInfo;
    std::string m_strWorkGuid;
    bool m_bWorkKavro = false;
    bool m_bFetching = false;
};

} // namespace ostrel
