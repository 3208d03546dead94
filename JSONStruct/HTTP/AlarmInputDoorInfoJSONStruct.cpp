/*
 * Refuses an alarm-output request without "enable", whose default false would otherwise pass for a
 * real order.
 */
#include "JSONStruct/HTTP/AlarmInputDoorInfoJSONStruct.h"

#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

bool AlarmOutputControl::check(std::string& error)
{
    return checkFieldExist(error, *this, "enable", true);
}

} // namespace protocol

PROTOCOL_ALARM_INPUT_DOOR_INFO_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
