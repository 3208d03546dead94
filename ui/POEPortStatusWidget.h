#pragma once

#include "ui/DeviceStatusOptionBase.h"
#include "ui_POEPortStatusWidget.h"

namespace ostrel {

class CPOEPortStatusModel;

// Page option 6: name, PoE switch and output power of every PoE port. Asks
// the device on the GUI thread each time it is shown; a failed query leaves
// the table as it was.
class CPOEPortStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    explicit CPOEPortStatusWidget(QWidget* parent = nullptr);
    ~CPOEPortStatusWidget() override;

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
