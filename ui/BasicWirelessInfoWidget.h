#pragma once

#include "ui/DeviceStatusOptionBase.h"
#include "ui_BasicWirelessInfoWidget.h"

class QTimer;

namespace ostrel {

class CConnectedDeviceInfoModel;

// Page option 3 of a bridge: the parameters of its radio port (the
// capability record's wirelessCardID) as captions and values, a parameter
// the device does not report hidden with its caption, and below them the
// devices connected over the radio link. The parameters are read on every
// showStatus, the link table also every 5 s while the page is shown. GUI
// thread only; the queries block it.
class CBasicWirelessInfoWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalSeconds = 5;

    explicit CBasicWirelessInfoWidget(QWidget* parent = nullptr);
    ~CBasicWirelessInfoWidget() override;

    void showWirelessInfo();

    // Read access for owners and tests.
    Ui::UiBasicWirelessInfoWidget* form() { return &m_ui; }
    CConnectedDeviceInfoModel* model() const { return m_pModel; }
    QTimer* timer() const { return m_pTimer; }

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshWirelessPortInfo();

private:
    std::string deviceGuid() const;

    Ui::UiBasicWirelessInfoWidget m_ui{};
    CConnectedDeviceInfoModel* m_pModel = nullptr;
    QTimer* m_pTimer = nullptr;
};

} // namespace ostrel
