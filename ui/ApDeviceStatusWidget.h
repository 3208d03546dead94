#pragma once

#include <QString>

#include <memory>

#include "Abilex/WirelessRecords.h"
#include "logical/OstrelExport.h"
#include "ui/DeviceStatusOptionBase.h"

class QTimer;

namespace TaloraGUIToolkit {
class CTabWidget;
}

namespace Ui {
class UiApStatusWidget;
}

namespace ostrel {

class CRfInfoTab;

// Page option 10, the device page of one access point under a controller:
// its CPU and memory usage and one radio tab per radio. The page queries the
// controller (its device record) for all access points and shows the one
// whose address setApIP gave. Refreshes every 10 s while shown; everything
// runs on the GUI thread.
class OSTREL_EXPORT CApDeviceStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalSeconds = 10;

    explicit CApDeviceStatusWidget(QWidget* parent = nullptr);
    ~CApDeviceStatusWidget() override;

    // The address of the access point to show; the next refresh shows it.
    void setApIP(QString ip);
    void initControl();
    void showStatusPublic() override;

    // Read access for owners and tests.
    Ui::UiApStatusWidget* form() const { return m_pUi.get(); }
    TaloraGUIToolkit::CTabWidget* tabWidget() const { return m_pTabWidget; }
    CRfInfoTab* bandTab(int band) const;
    QTimer* timer() const { return m_pTimer; }
    const QString& apIP() const { return m_strApIP; }
    bool support5_2G() const { return m_bSupport5_2G; }
    const Abilex::ApInfo& apInfo() const { return m_apInfo; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshUtilization();

private:
    void getApInfo();
    void showProgressBarWidget();
    void showRfStatus();
    void initWorkStatusMode();
    std::string deviceGuid() const;

    std::unique_ptr<Ui::UiApStatusWidget> m_pUi;
    QString m_strApIP;
    TaloraGUIToolkit::CTabWidget* m_pTabWidget = nullptr;
    CRfInfoTab* m_pFirstBandTab = nullptr;
    CRfInfoTab* m_pSecondBandTab = nullptr;
    CRfInfoTab* m_pThirdBandTab = nullptr;
    bool m_bSupport5_2G = false;
    QTimer* m_pTimer = nullptr;
    Abilex::ApInfo m_apInfo;
};

} // namespace ostrel
