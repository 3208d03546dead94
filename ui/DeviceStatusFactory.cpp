/*
 * Decides which status pages a device gets, builds each page when it is first asked for, and keeps
 * it for later requests. The device's category and capability record select the options and their
 * titles, which go to an item model; an option then comes back to fetch its page. Pages are cached
 * by option, and the device and capabilities are handed over again on each fetch. After the
 * records are replaced, a cached page therefore receives the new ones only when it is next fetched
 * through getOrCreatePage().
 */
#include "ui/DeviceStatusFactory.h"

#include <QObject>

#include "Talora/IAbstractDevice.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "ui/AcWirelessStatusWidget.h"
#include "ui/ApDeviceStatusWidget.h"
#include "ui/ApInfoListWidget.h"
#include "ui/BasicWirelessInfoWidget.h"
#include "ui/ClientListInfoWidget.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/FiberPanelStatusWidget.h"
#include "ui/POEPortStatusWidget.h"
#include "ui/PPPoEStatusWidget.h"
#include "ui/PageSupport.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusWidget.h"
#include "ui/WirelessStatusWidget.h"

namespace ostrel {

CDeviceStatusFactory::CDeviceStatusFactory(std::shared_ptr<talora::IAbstractDevice> device,
                                           const protocol::SwitchCapabilities& caps)
    : m_pDevice(std::move(device))
    , m_caps(caps)
{
}

CDeviceStatusFactory::~CDeviceStatusFactory()
{
    // The map holds owning raw pointers, so a page must not be deleted elsewhere while its entry
    // remains.
    for (auto& entry : m_pages)
        delete entry.second;
    m_pages.clear();
}

void CDeviceStatusFactory::setDeviceInfo(std::shared_ptr<talora::IAbstractDevice> device,
                                         const protocol::SwitchCapabilities& caps)
{
    m_pDevice = std::move(device);
    m_caps = caps;
}

// The literals are translation keys: changing one loses its translation. DeviceStatus and
// ApDeviceStatus share a key, so a title does not identify an option; use the enum value for that.
// An unlisted value gives a null string.
QString CDeviceStatusFactory::optionTitle(DeviceStatusOption option)
{
    switch (option) {
    case DeviceStatus: return QObject::tr("DeviceStatus");
    case FiberPanelStatus: return QObject::tr("PanelState");
    case BasicWirelessInfo: return QObject::tr("BasicWirelessConfiguration");
    case PortStatus: return QObject::tr("PortStatus");
    case PortStatistic: return QObject::tr("ThePortStatistical");
    case POEPortStatus: return QObject::tr("POEPortState");
    case WirelessStatus: return QObject::tr("BasicWirelessStateYrmZymEu");
    case PPPoEStatus: return QObject::tr("ConnectedToTheStateMffDqXn");
    case AcWirelessStatus: return QObject::tr("StateOfTheWireless");
    case ApDeviceStatus: return QObject::tr("DeviceStatus");
    case ClientListInfo: return QObject::tr("ClientListxBJDUZFw");
    case ApInfoList: return QObject::tr("ManagingAPListsAizrsShK");
    default: return QString();
    }
}

// One kind of device is answered from the stored capabilities; others are asked through
// ParamInterface by their GUID. A failed query is only logged, so the rest of the page list is
// still built.
bool CDeviceStatusFactory::isPoeListed()
{
    if (isKavroDevice(m_pDevice))
        return m_caps.isSupportPOEConfiguration;
    Abilex::PortPoeInfoListCap cap;
    const std::string guid = m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
    if (!ParamInterface::getPortPoeInfoListCap(cap, guid))
        VANTEL_LOG_WARN("Failed to getPortPoeInfoListCap");
    return cap.isSupportPoe;
}

// The map sorts by enum value, not by the order of the add() calls, so renumbering the enum
// reorders the result. A wireless controller with isSupportAPGroup set yields keys 1, 8, 9, 12;
// without it 1, 8, 12. A null device yields an empty map.
std::map<CDeviceStatusFactory::DeviceStatusOption, QString> CDeviceStatusFactory::deviceItems()
{
    std::map<DeviceStatusOption, QString> items;
    if (!m_pDevice)
        return items;
    auto add = [&items](DeviceStatusOption option) { items[option] = optionTitle(option); };
    switch (m_pDevice->getDeviceCategory()) {
    case talora::Device::Switch:
    case talora::Device::EnterpriseRouter:
        add(DeviceStatus);
        add(PortStatus);
        add(PortStatistic);
        if (isPoeListed())
            add(POEPortStatus);
        break;
    case talora::Device::NetworkBridge:
        add(DeviceStatus);
        add(BasicWirelessInfo);
        add(PortStatus);
        add(PortStatistic);
        // Bridges go by the capability record alone; isPoeListed() and its possible query serve
        // only switches and enterprise routers.
        if (m_caps.isSupportPOEConfiguration)
            add(POEPortStatus);
        break;
    case talora::Device::FiberConverter:
        add(DeviceStatus);
        if (m_caps.supportCrateSlotStatus)
            add(FiberPanelStatus);
        add(PortStatus);
        if (m_caps.supportPortStatistic)
            add(PortStatistic);
        break;
    case talora::Device::WirelessController:
        add(DeviceStatus);
        add(PPPoEStatus);
        if (m_caps.isSupportAPGroup)
            add(AcWirelessStatus);
        add(ApInfoList);
        break;
    case talora::Device::WirelessAP:
        add(DeviceStatus);
        add(WirelessStatus);
        add(ClientListInfo);
        break;
    case talora::Device::WirelessRouter:
        add(DeviceStatus);
        add(PPPoEStatus);
        break;
    default: break;
    }
    return items;
}

void CDeviceStatusFactory::setDeviceItem(CDeviceStatusItemModel* model)
{
    const std::map<DeviceStatusOption, QString> items = deviceItems();
    // A kind without pages leaves the list as it was.
    if (items.empty() || !model)
        return;
    // Copying through the iterators turns the enum keys into the plain int keys that the model
    // takes.
    model->setItems(std::map<int, QString>(items.begin(), items.end()));
}

void CDeviceStatusFactory::setApDeviceItem(CDeviceStatusItemModel* model)
{
    if (!model)
        return;
    // This list is fixed and consults neither the device nor the capabilities. The titles repeat
    // the keys in optionTitle(), so change both together.
    model->setItems(
        {{ApDeviceStatus, QObject::tr("DeviceStatus")}, {ClientListInfo, QObject::tr("ClientListxBJDUZFw")}});
}

// A new option needs a case here, one in optionTitle() and an add() in deviceItems(), or it stays
// without a page, title or list entry.
CDeviceStatusOptionBase* CDeviceStatusFactory::createPage(DeviceStatusOption option, QWidget* parent)
{
    switch (option) {
    case DeviceStatus: return new CDeviceStatusWidget(parent);
    case FiberPanelStatus: return new CFiberPanelStatusWidget(parent);
    case PortStatus: return new CPortStatusWidget(parent);
    case PortStatistic: return new CPortStatisticWidget(parent);
    case POEPortStatus: return new CPOEPortStatusWidget(parent);
    case PPPoEStatus: return new CPPPoEStatusWidget(parent);
    case AcWirelessStatus: return new CAcWirelessStatusWidget(parent);
    case ApDeviceStatus: return new CApDeviceStatusWidget(parent);
    case ApInfoList: return new CApInfoListWidget(parent);
    case BasicWirelessInfo: return new CBasicWirelessInfoWidget(parent);
    case WirelessStatus: return new CWirelessStatusWidget(parent);
    case ClientListInfo: return new CClientListInfoWidget(parent);
    default: return nullptr;
    }
}

// The parent matters only on the call that creates the page; a cached page keeps the one it was
// built with.
CDeviceStatusOptionBase* CDeviceStatusFactory::getOrCreatePage(DeviceStatusOption option, QWidget* parent)
{
    CDeviceStatusOptionBase* page = nullptr;
    auto it = m_pages.find(option);
    if (it != m_pages.end()) {
        page = it->second;
    } else {
        page = createPage(option, parent);
        // Returning before the insert keeps null out of the cache, which the unchecked calls on
        // the page below rely on.
        if (!page)
            return nullptr;
        m_pages[option] = page;
    }
    page->setDeviceBasicInfo(m_pDevice);
    page->setDeviceCapbility(m_caps);
    return page;
}

CDeviceStatusOptionBase* CDeviceStatusFactory::getPage(DeviceStatusOption option) const
{
    // Uses find() because operator[] would insert a null entry, which getOrCreatePage() would
    // later take for a cached page.
    auto it = m_pages.find(option);
    return it == m_pages.end() ? nullptr : it->second;
}

} // namespace ostrel
