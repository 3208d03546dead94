#pragma once

#include <QString>

#include <map>
#include <memory>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"

class QWidget;

namespace talora {
class IAbstractDevice;
}

namespace ostrel {

class CDeviceStatusItemModel;
class CDeviceStatusOptionBase;

// Makes, caches and owns the status pages of one dialog, and decides which
// pages a device gets.
class CDeviceStatusFactory
{
public:
    // The pages a dialog can show. The values travel as the item model's
    // Qt::UserRole data; any int converts (unknown values yield no page).
    enum DeviceStatusOption : int
    {
        DeviceStatus = 1,
        FiberPanelStatus = 2,
        BasicWirelessInfo = 3,
        PortStatus = 4,
        PortStatistic = 5,
        POEPortStatus = 6,
        WirelessStatus = 7,
        PPPoEStatus = 8,
        AcWirelessStatus = 9,
        ApDeviceStatus = 10,
        ClientListInfo = 11,
        ApInfoList = 12,
    };

    CDeviceStatusFactory(std::shared_ptr<talora::IAbstractDevice> device, const protocol::SwitchCapabilities& caps);
    virtual ~CDeviceStatusFactory();

    CDeviceStatusFactory(const CDeviceStatusFactory&) = delete;
    CDeviceStatusFactory& operator=(const CDeviceStatusFactory&) = delete;

    // Replaces both records; the cached pages stay.
    void setDeviceInfo(std::shared_ptr<talora::IAbstractDevice> device, const protocol::SwitchCapabilities& caps);

    // Fills the list with the device's pages (nothing for a kind without pages).
    void setDeviceItem(CDeviceStatusItemModel* model);
    // Fills the list with the pages of one access point of a controller.
    void setApDeviceItem(CDeviceStatusItemModel* model);

    // The page of an option, made on first request; every call hands it the
    // records again. Null for an option without a page.
    CDeviceStatusOptionBase* getOrCreatePage(DeviceStatusOption option, QWidget* parent);
    // The cached page, or null; never makes one.
    CDeviceStatusOptionBase* getPage(DeviceStatusOption option) const;

    // The options and translated titles that the device gets, as the page
    // list shows them (the PoE question of a VEXNA switch is asked here).
    std::map<DeviceStatusOption, QString> deviceItems();

    // The list title of an option (translated in the "QObject" context).
    static QString optionTitle(DeviceStatusOption option);

private:
    static CDeviceStatusOptionBase* createPage(DeviceStatusOption option, QWidget* parent);
    bool isPoeListed();

    std::map<DeviceStatusOption, CDeviceStatusOptionBase*> m_pages;
    std::shared_ptr<talora::IAbstractDevice> m_pDevice;
    protocol::SwitchCapabilities m_caps;
};

} // namespace ostrel
