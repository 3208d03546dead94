#pragma once

#include <string>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/PPPoEStatusModel.h"
#include "ui_PPPoEStatusWidget.h"

class QTimer;

namespace TaloraGUIToolkit {
class CMutilColumnFilterProxyModel;
}

namespace ostrel {

// Page option 8: a sortable table of the device's WAN ports with state,
// networking way, addresses and rates. Refreshes every 10 s on the GUI
// thread; a refresh keeps the operator's sort.
class CPPPoEStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 10000;

    explicit CPPPoEStatusWidget(QWidget* parent = nullptr);
    ~CPPPoEStatusWidget() override;

    // Read access for owners and tests.
    CPPPoEStatusModel* model() const { return m_pModel; }
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy() const { return m_pProxy; }
    QTimer* refreshTimer() const { return m_pTimer; }
    Ui::CPPPoEStatusWidget* form() { return &m_ui; }

    // The WAN port identifier as a number: leading blanks, a sign and digits,
    // 0 without digits; a value beyond the int range is clamped to it.
    static int portIdentifier(const std::string& text);
    // A rate in Kbps truncated toward zero for the speed text; clamped to
    // 0 .. 4294967295 (not a number gives 0).
    static unsigned int rateValue(float kbps);
    // The rows of the WAN ports of a status list, in its order, named by
    // the basic information.
    static std::vector<PPPoEStatusInfo> wanRows(const Abilex::PPPoEStatusList& statusList,
                                                const Abilex::CSwitchBaseInfo& baseInfo);

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;
    // Puts the rows in the table and sorts them again as the operator last
    // sorted.
    void showRows(std::vector<PPPoEStatusInfo> rows);

protected slots:
    void onRefresh();

private:
    Ui::CPPPoEStatusWidget m_ui{};
    CPPPoEStatusModel* m_pModel = nullptr;
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* m_pProxy = nullptr;
    QTimer* m_pTimer = nullptr;
};

} // namespace ostrel
