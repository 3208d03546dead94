#pragma once

// Small pieces the status pages share: the device's identifier and protocol,
// port names from the basic information, and the fetch behind the wait
// dialog.

#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>

#include "Abilex/SwitchRecords.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/WaitWatcher.h"

namespace ostrel {

// The loading animation of the wait dialog.
constexpr const char* kLoadingAnimation = ":/TaloraGUIToolkit/Dialog/Images/Dialog/Loading.gif";

inline std::string deviceGuidOf(const std::shared_ptr<talora::IAbstractDevice>& device)
{
    return device ? device->getDeviceGuid() : std::string();
}

// Whether the device speaks KAVRO; false without a device record.
inline bool isKavroDevice(const std::shared_ptr<talora::IAbstractDevice>& device)
{
    return device && device->getAccessProtocol() == talora::AccessProtocolKAVRO;
}

// The name of the first basic-information port with this number; empty when
// there is none.
inline std::string basicPortName(const Abilex::CSwitchBaseInfo& info, long long portNo)
{
    for (const Abilex::SwitchPortInfo& port : info.portList) {
        if (port.portNo == portNo)
            return port.portName;
    }
    return std::string();
}

// basicPortName for every port of one fill: the names of the basic
// information by port number, looked up in constant time, the first entry
// of a number winning as above. Refers to `info`, which must outlive it.
class BasicPortNames
{
public:
    explicit BasicPortNames(const Abilex::CSwitchBaseInfo& info)
    {
        m_names.reserve(info.portList.size());
        for (const Abilex::SwitchPortInfo& port : info.portList)
            m_names.emplace(port.portNo, &port.portName);
    }

    // Empty when no entry has the number.
    const std::string& operator()(long long portNo) const
    {
        static const std::string none;
        const auto it = m_names.find(portNo);
        return it == m_names.end() ? none : *it->second;
    }

private:
    std::unordered_map<long long, const std::string*> m_names;
};

// Runs a page's work behind the wait dialog, the page being owner and owner
// widget. `busy` is the page's own flag: while it is set (a fetch of the
// page waits), the call does nothing and returns false, so that a timer
// tick during the wait starts no second work on the same records; the next
// tick fetches again. Also false when the page was destroyed during the
// wait: the caller must then return without touching itself.
template <class Page>
bool runPageFetch(Page* page, void (Page::*work)(), bool& busy, const QString& text)
{
    if (busy)
        return false;
    QPointer<Page> alive(page);
    busy = true;
    TaloraGUIToolkit::CUiSingleton<TaloraGUIToolkit::CWaitWatcher>::Instance()->runWithChase(
        page, work, page, QString::fromLatin1(kLoadingAnimation), text);
    if (!alive)
        return false;
    busy = false;
    return true;
}

} // namespace ostrel
