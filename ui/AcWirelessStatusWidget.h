#pragma once

#include <QString>

#include <string>

#include "Abilex/WirelessRecords.h"
#include "ui/AcSSIDStatusModel.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui_AcWirelessStatusWidget.h"

class QTimer;

namespace TaloraGUIToolkit {
class CMutilColumnFilterProxyModel;
}

namespace ostrel {

// Page option 9 of a wireless controller with AP groups: the SSIDs that the
// controller serves in the AP group chosen in the combo box. Reads the
// controller's capabilities and its AP-group SSID list on every refresh and
// refreshes every 45 s while shown. Everything runs on the GUI thread.
class CAcWirelessStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalSeconds = 45;

    explicit CAcWirelessStatusWidget(QWidget* parent = nullptr);
    ~CAcWirelessStatusWidget() override;

    // Read access for owners and tests.
    Ui::AcWirelessStatusWidget* form() { return &m_ui; }
    CAcSSIDStatusModel* model() const { return m_pModel; }
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    QTimer* timer() const { return m_pTimer; }
    const Abilex::APGroupBSSList& apGroupBssList() const { return m_apGroupBssList; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshWirelessPortInfo();
    void onGroupChange(QString strApGroup);

private:
    void getApGroupList();
    void fillGroupComboBox();
    void fillSsidTable(std::string groupName);
    void connectGroupCombo();
    void disconnectGroupCombo();
    std::string deviceGuid() const;

    Ui::AcWirelessStatusWidget m_ui{};
    QMetaObject::Connection m_groupComboConnection;
    CAcSSIDStatusModel* m_pModel = nullptr;
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* m_pProxyModel = nullptr;
    Abilex::APGroupBSSList m_apGroupBssList;
    QTimer* m_pTimer = nullptr;
};

} // namespace ostrel
