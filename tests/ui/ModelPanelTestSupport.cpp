#include "ModelPanelTestSupport.h"

#include <QPixmap>

#include "Talora/Device.h"
#include "ui/DevicePanelStatus/ApRouterPanels.h"
#include "ui/PanelChooser.h"

namespace ostrel_test {

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kBasicInfoLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";

std::string portState(int port, const std::string& media, const std::string& link, const std::string& internet)
{
    return "{\"portNo\":" + std::to_string(port) + ",\"portType\":\"" + media + "\",\"linkStatus\":\"" + link +
           "\",\"internetConnection\":\"" + internet + "\"}";
}

Profile panelProfile(const std::string& guid, int kind, const std::string& recordModel,
                     const std::string& basicInfoModel, const std::string& ports, const std::string& alarmPorts,
                     const std::string& more)
{
    std::string alarms;
    std::size_t start = 0;
    while (start < alarmPorts.size()) {
        std::size_t end = alarmPorts.find(',', start);
        if (end == std::string::npos)
            end = alarmPorts.size();
        if (!alarms.empty())
            alarms += ",";
        alarms += "{\"port\":" + alarmPorts.substr(start, end - start) + ",\"isAlarm\":true}";
        start = end + 1;
    }
    Profile profile(guid, kind, 0, "", "Panel device");
    profile.model(recordModel)
        .section("basicInfo", "{\"model\":\"" + basicInfoModel + "\"}")
        .section("workState", "{\"portStates\":[" + ports + "]}")
        .section("portAlarms", "{\"switchAlarmList\":[" + alarms + "]}");
    return profile.members(more);
}

std::shared_ptr<talora::IAbstractDevice> makeModelDevice(const std::string& guid, int kind, const std::string& model,
                                                         int protocol)
{
    return std::make_shared<talora::CDevice>(guid, protocol, static_cast<talora::Device::DeviceCategory>(kind), model,
                                             "Panel device");
}

std::unique_ptr<ostrel::CPanelStatusBase> makePanel(const std::string& className, int variant)
{
    // An unknown name gives an empty factory and so a null panel. The panel gets no parent, which
    // leaves the unique_ptr as its sole owner.
    const auto factory = ostrel::CPanelChooser::registry().find(className);
    return std::unique_ptr<ostrel::CPanelStatusBase>(factory ? factory(variant, nullptr) : nullptr);
}

int shownPicture(const ostrel::CPanelStatusBase& panel, unsigned int port)
{
    const QPixmap* current = panel.currentPicture(port);
    if (!current)
        return -1;
    // Pixmaps are matched by address, not by content, so two ids holding the same image stay
    // distinct. Ids 0 to 15 are tried; a higher id would come out as -2.
    for (unsigned int id = 0; id < 16; ++id)
        if (panel.picture(id) == current)
            return static_cast<int>(id);
    return -2;
}

namespace {

template <class... TimerPanels>
QTimer* timerOfOneOf(ostrel::CPanelStatusBase* panel)
{
    QTimer* timer = nullptr;
    auto tryOne = [&](auto* timed) {
        if (timed)
            timer = timed->refreshTimer();
    };
    (tryOne(qobject_cast<TimerPanels*>(panel)), ...);
    return timer;
}

} // namespace

QTimer* refreshTimerOf(ostrel::CPanelStatusBase* panel)
{
    return timerOfOneOf<ostrel::CNm267Pannel, ostrel::CNm250Pannel, ostrel::CGy272Router, ostrel::CGy273Router,
                        ostrel::CGy274Router, ostrel::CGy275Router, ostrel::CGy276Router, ostrel::CGy277Router>(panel);
}

} // namespace ostrel_test
