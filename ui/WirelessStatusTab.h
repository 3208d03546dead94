#pragma once

#include <QWidget>

#include "Abilex/WirelessRecords.h"
#include "ui_WirelessStatusTab.h"

namespace ostrel {

class CSSIDStatusModel;

// One radio band of an access point: the radio's switch state, 802.11
// mode, channel and transmit power, and the SSIDs of the band. Shows what it
// is given; no timer, no query.
class CWirelessStatusTab : public QWidget
{
    Q_OBJECT
public:
    explicit CWirelessStatusTab(QWidget* parent = nullptr);
    ~CWirelessStatusTab() override;

    // Shows the entries of `band` (0 = 2.4 GHz, 1 = 5 GHz; any other band
    // changes nothing). Labels without a radio entry of the band keep their
    // texts, and the table keeps its rows when no SSID of the band is listed.
    void setBandInfo(int band, Abilex::RfParaCfgList rfList, Abilex::BssParaCfg bssCfg);

    // Read access for owners and tests.
    Ui::CWirelessStatusTab* form() { return &m_ui; }
    CSSIDStatusModel* model() const { return m_pModel; }

private:
    Ui::CWirelessStatusTab m_ui{};
    CSSIDStatusModel* m_pModel = nullptr;
};

} // namespace ostrel
