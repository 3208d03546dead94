#pragma once

#include <vector>

#include "Abilex/SwitchRecords.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/PortStatusModel.h"
#include "ui_PortStatusWidget.h"

namespace ostrel {

// Page option 4: name, rate, duplex mode and flow control of every wired
// port. The port states are fetched on the thread pool behind the wait
// dialog; the rows are built on the GUI thread afterwards.
class CPortStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    explicit CPortStatusWidget(QWidget* parent = nullptr);
    ~CPortStatusWidget() override;

    // The rows of the wired ports of a work state: names from the basic
    // information (a VEXNA device) or the ports themselves (KAVRO).
    static std::vector<PortStatusInfo> portRows(const Abilex::SwitchesWorkState& workState,
                                                const Abilex::CSwitchBaseInfo& baseInfo, bool kavro);

    // Read access for owners and tests.
    CPortStatusModel* model() const { return m_pModel; }
    Ui::UiPortStatusWidget* form() { return &m_ui; }
    // True while the page's fetch waits behind the wait dialog.
    bool isFetching() const { return m_bFetching; }

protected:
    void showStatus() override;

private:
    // The work: runs on a pool thread and writes only the two records.
    void getSwitchInfo();

    Ui::UiPortStatusWidget m_ui{};
    CPortStatusModel* m_pModel = nullptr;
    Abilex::SwitchesWorkState m_workState;
    Abilex::CSwitchBaseInfo m_baseInfo;
    std::string m_strWorkGuid;
    bool m_bWorkKavro = false;
    bool m_bFetching = false;
};

} // namespace ostrel
