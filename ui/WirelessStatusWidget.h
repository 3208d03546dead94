#pragma once

#include "ui/DeviceStatusOptionBase.h"
#include "ui_WirelessStatusWidget.h"

class QTimer;

namespace ostrel {

class CWirelessStatusTab;

// Page option 7 of an access point: its 2.4 GHz and 5 GHz radios in two
// fixed tabs, each with the band's SSIDs. Both tabs are refilled from the
// radio and SSID queries on every refresh; a failed query leaves them as
// they were. Refreshes every 10 s from construction until hidden; GUI thread
// only, the queries block it.
class CWirelessStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 10000;

    explicit CWirelessStatusWidget(QWidget* parent = nullptr);
    ~CWirelessStatusWidget() override;

    // Read access for owners and tests.
    Ui::CWirelessStatusWidget* form() { return &m_ui; }
    CWirelessStatusTab* bandTab(int band) const;
    QTimer* timer() const { return m_pTimer; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshPortStatisticData();

private:
    Ui::CWirelessStatusWidget m_ui{};
    QTimer* m_pTimer = nullptr;
};

} // namespace ostrel
