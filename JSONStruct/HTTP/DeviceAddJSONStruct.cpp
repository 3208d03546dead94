/*
 * Decides whether a request to add devices may go on, and compiles the code of the header's
 * records. The check first settles addMode, then applies the rules that several modes share, then
 * those of the single mode, and hands mode 7 with DDNS on to a helper. A false result can come
 * with an empty error, so callers must go by the return value and not by the text.
 */
#include "JSONStruct/HTTP/DeviceAddJSONStruct.h"

#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

namespace {

bool checkPort(std::string& error, int port)
{
    return checkIntRange(error, "port", port, 1, 65535);
}

} // namespace

// The rules run in a fixed order and the first failure ends the check; every
// rule but the first looks at the values as they stand, read or not.
bool DeviceAddReq::check(std::string& error)
{
    error.clear();
    // A missing key has to fail here, because the default 0 is itself an accepted mode and would
    // pass the next rule. error stays empty in this case.
    if (!hasPresentKey("addMode"))
        return false;
    if (!checkEnumValue(error, "addMode", addMode, {0, 3, 6, 7, 8, 9}))
        return false;

    if (addMode == 7) {
        if (!checkFormat(error, "shortSerialNo", shortSerialNo, "^[a-zA-Z0-9]{1,9}$"))
            return false;
        if (!checkEnumValue(error, "upnpMappingMode", upnpMappingMode, {0, 1}))
            return false;
    } else if (!(addMode == 0 && addressList.size() > 1)) {
        // Not reached for mode 7, nor for mode 0 with two or more addresses.
        if (!checkMaxLength(error, "alias", alias))
            return false;
    }

    // Modes 0, 3 and 8 need a login, and so does mode 7 once enableDDNS is set.
    const bool needsLogin = !(addMode == 6 || addMode == 9 || (addMode == 7 && !enableDDNS));
    if (needsLogin) {
        if (!checkStringNotEmpty(error, "username", username))
            return false;
        if (!checkStringNotEmpty(error, "password", password))
            return false;
    }

    if (addMode == 0 || addMode == 3) {
        if (!checkVectorNotEmpty(error, "addressList", addressList))
            return false;
        if (addMode == 3 && addressList.size() > 1) {
            // Mode 3 takes exactly one address; a second one fails the check without a message.
            error.clear();
            return false;
        }
        if (isOffline) {
            if (!checkIntRange(error, "offlineCameras", offlineCameras, 0, 32))
                return false;
            if (!checkIntRange(error, "offlineAlarmInputs", offlineAlarmInputs, 0, 32))
                return false;
        }
    }

    switch (addMode) {
    case 0:
    case 8:
        if (!checkPort(error, port))
            return false;
        break;
    case 3:
        if (port != 80) {
            error = "port is not match.";
            return false;
        }
        if (!checkFormat(error, "deviceInfo", deviceInfo, "^.{1,64}$"))
            return false;
        break;
    case 6:
    case 9:
        if (!checkFormat(error, "deviceInfo", deviceInfo, "^.{1,64}$"))
            return false;
        break;
    case 7:
        if (enableDDNS && !checkDdnsDeviceInfo(error))
            return false;
        break;
    default: break;
    }
    error.clear();
    return true;
}

// A device reached through the DDNS service: its domain name, or its serial
// number in place of one.
bool DeviceAddReq::checkDdnsDeviceInfo(std::string& error) const
{
    if (upnpMappingMode == 1 && !checkPort(error, port))
        return false;
    // shortSerialNo has already passed its own format rule, so a match is never empty. "AB12" in
    // both members passes here, although the pattern below would refuse it.
    if (deviceInfo == shortSerialNo)
        return true;
    if (!checkFormat(error, "deviceInfo", deviceInfo, "^[a-z0-9-]{6,32}$"))
        return false;
    // The pattern guarantees at least six characters, so back() and front() have one to return.
    if (deviceInfo.back() == '-') {
        error.clear();
        return false;
    }
    // The first character must be a small ASCII letter, 'a' (97) to 'z' (122): "cam-01" starts
    // with 99 and passes, "1cam-0" starts with 49 and fails.
    const std::int8_t first = static_cast<std::int8_t>(deviceInfo.front());
    return checkIntRange(error, "deviceInfo", first, std::int8_t(97), std::int8_t(122));
}

} // namespace protocol

PROTOCOL_DEVICE_ADD_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
