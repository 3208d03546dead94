#pragma once

namespace talora {
namespace Device {

// The kind of a device as the host files it. The values are the host's and
// travel as plain integers (device records, profiles, texts).
enum DeviceCategory : int
{
    UnknownDevice = -1,
    EncodingDevice = 0,
    StorageServer = 1,
    IntelligentAnalysisServer = 4,
    MasterStation = 14,
    DoorStation = 15,
    IndoorStation = 16,
    VideoIntercomDevice = 18,
    AccessController = 19,
    CloudP2PDevice = 100,
    AlarmDevice = 101,
    AccessControlDevice = 102,
    AlarmHost = 103,
    InformationReleaseServer = 105,
    SecurityRadar = 106,
    NetworkTerminal = 107,
    VisitorTerminal = 108,
    TurnstileDevice = 109,
    Switch = 120,
    NetworkBridge = 121,
    FiberConverter = 122,
    EncodingDeviceEx = 123,
    WirelessController = 124,
    WirelessAP = 125,
    WirelessRouter = 126,
    WirelessAPEx = 129,
    EnterpriseRouter = 130,
    InformationReleaseScreen = 150,
    AlarmDeviceEx = 160,
    IntelligentAnalysisServerEx = 170,
    SecurityInspectionSystem = 171,
    PaymentTerminal = 180,
    ExtendedDevice = 190,
};

} // namespace Device
} // namespace talora
