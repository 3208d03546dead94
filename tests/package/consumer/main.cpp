// Reads a port alarm list and shows a speed, through the installed headers
// and libraries only. Opens no window and reaches no device.

#include <cstdio>
#include <string>

#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "logical/interface/SpeedDataUintconvert.h"

int main()
{
    protocol::SwitchAlarmListData alarms;
    const std::string text = R"({"switchAlarmList":[{"port":3,"isAlarm":true},{"port":7,"isAlarm":false}]})";
    if (!protocol::TParseJSONStrWithoutRoot(alarms, text) || alarms.switchAlarmList.size() != 2 ||
        alarms.switchAlarmList[0].port != 3 || !alarms.switchAlarmList[0].isAlarm) {
        std::fprintf(stderr, "the alarm list was not read\n");
        return 1;
    }

    const QString speed =
        ostrel::SpeedDataUintconvert::speedDataAdaptiveUintconvert(1500, ostrel::SpeedDataUintconvert::Bps);
    if (speed != QStringLiteral("1.500Kbps")) {
        std::fprintf(stderr, "unexpected speed text %s\n", qPrintable(speed));
        return 1;
    }

    std::printf("port %d alarm, %s\n", alarms.switchAlarmList[0].port, qPrintable(speed));
    return 0;
}
