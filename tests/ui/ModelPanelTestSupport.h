#pragma once

// Helpers for the tests of the model panels and the panel chooser: simulated
// devices with given port states and model strings, and which of a panel's
// pictures a port shows.

#include <memory>
#include <string>

#include "SimulatorTest.h"
#include "Widgets.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

class QTimer;

namespace ostrel_test {

// One port of a "workState" section.
std::string portState(int port, const std::string& media, const std::string& link,
                      const std::string& internet = "notConnected");

// A profile of a device of the kind with the record's and the basic
// information's model strings, answering these ports (a JSON array body)
// and, when given, these unconfirmed port alarms.
Profile panelProfile(const std::string& guid, int kind, const std::string& recordModel,
                     const std::string& basicInfoModel, const std::string& ports, const std::string& alarmPorts = "",
                     const std::string& more = "");

// A device record for the page, with its model string.
std::shared_ptr<talora::IAbstractDevice> makeModelDevice(const std::string& guid, int kind, const std::string& model,
                                                         int protocol = 0);

// A panel of a registered model class, without parent; null when unknown.
std::unique_ptr<ostrel::CPanelStatusBase> makePanel(const std::string& className, int variant = 0);

// The id of the picture the port shows now: -1 without a current picture
// (or with a null one), -2 for a picture that is none of the panel's.
int shownPicture(const ostrel::CPanelStatusBase& panel, unsigned int port);

// The refresh timer of a router panel that has one; null for every other
// panel.
QTimer* refreshTimerOf(ostrel::CPanelStatusBase* panel);

extern const char* const kWorkStateLine;
extern const char* const kBasicInfoLine;

} // namespace ostrel_test
