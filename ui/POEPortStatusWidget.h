#pragma once

#include <vector>

#include "Abilex/KavroRecords.h"
#include "Abilex/SwitchRecords.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/POEPortStatusModel.h"
#include "ui_POEPortStatusWidget.h"

namespace ostrel {

// Page option 6: name, PoE switch and output power of every PoE port. Asks
// the device on the GUI thread each time it is shown; a failed query leaves
// the table as it was.
class CPOEPortStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    explicit CPOEPortStatusWidget(QWidget* parent = nullptr);
    ~CPOEPortStatusWidget() override;

    // The rows of a KAVRO device's reply, in its order.
    static std::vector<POEPortStatusInfo> kavroRows(const Abilex::POE::SearchPortPoeInfo::ResponseStatusData& reply);
    // The rows of the PoE ports of a VEXNA work state, in its order: the
    // ports whose switch allows exactly two values and that the PoE list
    // names (its last entry of a port counts), named by the basic
    // information.
    static std::vector<POEPortStatusInfo> vexnaRows(const Abilex::PortPoeInfoList& poeList,
                                                    const Abilex::PortPoeInfoListCap& poeCap,
                                                    const Abilex::CSwitchBaseInfo& baseInfo,
                                                    const Abilex::SwitchesWorkState& workState);

    // Read access for owners and tests.
    CPOEPortStatusModel* model() const { return m_pModel; }
    Ui::UiPOEPortStatusWidget* form() { return &m_ui; }

protected:
    void showStatus() override;

private:
    void showKavroPorts();
    void showVexnaPorts();

    Ui::UiPOEPortStatusWidget m_ui{};
    CPOEPortStatusModel* m_pModel = nullptr;
};

} // namespace ostrel
