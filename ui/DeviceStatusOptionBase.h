#pragma once

#include <QWidget>

#include <memory>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "logical/OstrelExport.h"

namespace talora {
class IAbstractDevice;
}

namespace ostrel {

// Base of every status page: holds the device record and the capability
// record that the page factory (or the host) hands over, and the two show
// operations.
class OSTREL_EXPORT CDeviceStatusOptionBase : public QWidget
{
    Q_OBJECT
public:
    explicit CDeviceStatusOptionBase(QWidget* parent = nullptr);
    ~CDeviceStatusOptionBase() override;

    void setDeviceBasicInfo(std::shared_ptr<talora::IAbstractDevice> device);
    void setDeviceCapbility(protocol::SwitchCapabilities caps);

    // Called by a host that placed the page by itself; nothing in the base.
    virtual void showStatusPublic();

    // Read access for owners and tests.
    const std::shared_ptr<talora::IAbstractDevice>& deviceBasicInfo() const { return m_pDevice; }
    const protocol::SwitchCapabilities& deviceCapbility() const { return m_caps; }

protected:
    // Fetches the page's data from the device and shows it. The dialog calls
    // it on every selection of the page and on Refresh.
    virtual void showStatus() = 0;

    // The dialog shows its pages through showStatus().
    friend class CSwitchDeviceStatusWidget;

    protocol::SwitchCapabilities m_caps;
    std::shared_ptr<talora::IAbstractDevice> m_pDevice;
};

} // namespace ostrel
