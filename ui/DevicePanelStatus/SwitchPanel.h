#pragma once

#include <map>

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DevicePanelStatus/SwitchPanelSheet.h"

namespace Abilex {
struct SwitchesWorkState;
}

namespace ostrel {

// The front panel of a fixed-port switch model, drawn from its model sheet.
//
// Built completely by the constructor (pictures, then positions, then the
// extra ports' pictures); the switch device page then calls
// showPanelStatus() once and setPortAlarmState() for every alarm mark, all
// on the GUI thread. Both read the port states synchronously through the
// work-state reader; a failed read changes nothing and repaints nothing.
//
// Each model class derives from this one and only hands over its sheet
// (and its variant). This class declares no meta-object of its own: the
// model classes that have one declare it, the others keep the base's.
class OSTREL_EXPORT CSwitchPanel : public CPanelStatusBase
{
public:
    ~CSwitchPanel() override;

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

    const switchpanel::SwitchPanelSheet& sheet() const { return m_sheet; }
    int variant() const { return m_variant; }
    // The kind showPanelStatus() (or a re-read) recorded for a port, or
    // for a position where the sheet keys kinds by position: 0 electrical,
    // 1 optical, -1 none (and always -1 without a port-kind map).
    int portKind(unsigned int port) const;
    // True while the last work state read said port 1 heads the upper row.
    bool portNO1() const { return m_portNO1; }

protected:
    CSwitchPanel(const switchpanel::SwitchPanelSheet& sheet, int variant, QWidget* parent);

    void initPaintInfo() override;
    void initPictureInfo() override;

    // setCurrentPicture(), except that kKeepPicture keeps the port's picture.
    void setCurrent(unsigned int port, unsigned int picture);
    // Records a kind by position; for classes with their own alarm rule.
    void setPortKind(unsigned int port, unsigned char kind) { m_portKindMap[port] = kind; }

private:
    int length(const switchpanel::Length& l) const;
    void applyPortStates(const Abilex::SwitchesWorkState& state);
    // The re-read of a combination port's kind (see switchpanel::Reread):
    // false when the read fails; else the kinds are recorded and `position`
    // is where the alarm goes.
    bool rereadKind(unsigned int port, unsigned int& position);

    const switchpanel::SwitchPanelSheet& m_sheet;
    const int m_variant;
    std::map<unsigned int, unsigned char> m_portKindMap;
    bool m_portNO1 = false;
};

} // namespace ostrel
