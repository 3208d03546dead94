#pragma once

// Two shapes shared by the resource replies and queries of doors, card
// readers, channels, tasks, alarm inputs, zones, audio inputs and broadcasts:
//
// - a reply that pairs one resource of a device with the device's own
//   record: the resource's element record under the resource's key, then
//   the device record under "deviceResponse" (the reply is carried by a
//   one-member record of its own);
// - a query that holds only the flag "needDeviceResponse", asking for the
//   device record with the resources.

#include "JSONStruct/HTTP/DeviceResponseJSONStruct.h"
#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The reply holds its resource as a member of T, declared by
// describeWithDevice before "deviceResponse".
template <class T>
struct ResourceWithDevice : ReturnRecord<T>
{
    DeviceResponse deviceResponse;

protected:
    template <class R>
    static void describeWithDevice(Schema<T>& s, R T::*resource, const char* key)
    {
        s.field(resource, key)
            .field(static_cast<DeviceResponse T::*>(&ResourceWithDevice::deviceResponse), "deviceResponse");
    }
};

// A query without rules of its own: its check accepts everything.
template <class T>
struct DeviceResponseQuery : InboundRecord<T>
{
    bool needDeviceResponse = false;

protected:
    static void describeQuery(Schema<T>& s)
    {
        s.field(static_cast<bool T::*>(&DeviceResponseQuery::needDeviceResponse), "needDeviceResponse");
    }
};

} // namespace protocol
