#pragma once

#include <QString>

#include <string>

#include "ui/ClientTab.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui_ClientListInfoWidget.h"

class QFrame;
class QLabel;
class QTimer;

namespace TaloraGUIToolkit {
class CTabWidget;
}

namespace ostrel {

// Page option 11: the wireless clients of one access point, one tab per
// radio band and, in each tab, the clients of one SSID at a time.
//
// On a controller (isSupportAPGroup) the controller's terminal list is read
// and only the terminals of the chosen access point (setApInfo) take part,
// over three bands; on a stand-alone access point its own client list per
// BSS is read, over two bands. Without any client data a no-data frame
// stands in for the tabs. Refreshes every 10 s from construction until
// hidden; everything runs on the GUI thread, the queries block it.
class CClientListInfoWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 10000;
    using ClientMap = CClientTab::ClientMap;

    explicit CClientListInfoWidget(QWidget* parent = nullptr);
    ~CClientListInfoWidget() override;

    // The access point whose clients the page shows; reads the controller's
    // AP list once to learn whether it has two 5 GHz radios.
    void setApInfo(const QString& apMac, const QString& apIp);

    // Controller road: adds the chosen access point's terminals to the map of
    // their band (0 to 2) and sets that band's flag.
    void getApTerminalInfoFromAc(bool& has0, bool& has1, bool& has2, ClientMap& band0, ClientMap& band1,
                                 ClientMap& band2);
    // Access point road: one map entry per BSS of band 0 or 1; the first
    // vector of an SSID wins.
    void getApTerminalInfoFromAp(bool& has0, bool& has1, ClientMap& band0, ClientMap& band1);
    // Whether the access point with this address has exactly three radios.
    bool isSupport5_2G(const QString apIp);
    // The vendor key of a MAC: hyphens removed, the first six characters,
    // lower case.
    static std::string getLittleMac(std::string mac);

    // Read access for owners and tests.
    QTimer* timer() const { return m_pTimer; }
    TaloraGUIToolkit::CTabWidget* tabWidget() const { return m_pTabWidget; }
    QFrame* noDataFrame() const { return m_pNoDataFrame; }
    CClientTab* bandTab(int band) const;
    const QString& apMac() const { return m_strApMac; }
    bool support5_2G() const { return m_bSupport5_2G; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    std::string deviceGuid() const;

    Ui::CClientListInfoWidget m_ui{};
    QTimer* m_pTimer = nullptr;
    TaloraGUIToolkit::CTabWidget* m_pTabWidget = nullptr;
    QFrame* m_pNoDataFrame = nullptr;
    QLabel* m_pNoDataPicture = nullptr;
    QLabel* m_pNoDataText = nullptr;
    CClientTab* m_pFirstBandTab = nullptr;
    CClientTab* m_pSecondBandTab = nullptr;
    CClientTab* m_pThirdBandTab = nullptr;
    QString m_strApMac;
    bool m_bSupport5_2G = false;
};

} // namespace ostrel
