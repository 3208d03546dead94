/*
 * Keeps the records a page reads when shown; the setters store without refreshing the page.
 */
#include "ui/DeviceStatusOptionBase.h"

#include "Talora/IAbstractDevice.h"

namespace ostrel {

CDeviceStatusOptionBase::CDeviceStatusOptionBase(QWidget* parent)
    : QWidget(parent)
{
}

CDeviceStatusOptionBase::~CDeviceStatusOptionBase() = default;

void CDeviceStatusOptionBase::setDeviceBasicInfo(std::shared_ptr<talora::IAbstractDevice> device)
{
    // The page shares ownership from here on; a null pointer is stored as well.
    m_pDevice = std::move(device);
}

void CDeviceStatusOptionBase::setDeviceCapbility(protocol::SwitchCapabilities caps)
{
    m_caps = caps;
}

void CDeviceStatusOptionBase::showStatusPublic() {}

} // namespace ostrel
