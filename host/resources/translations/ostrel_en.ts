<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UiSwitchDeviceStatusWidget</name>
    <message>
        <source>ReturnD1QNBO6E</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>DeviceConfiguration</source>
        <translation>Configure</translation>
    </message>
</context>
<context>
    <name>ostrel::CSwitchDeviceStatusWidget</name>
    <message>
        <source>DeviceStatus</source>
        <translation>Device Status</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>RunTime</source>
        <translation>Run time:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>DeviceStatus</source>
        <translation>Device Status</translation>
    </message>
    <message>
        <source>PanelState</source>
        <translation>Panel State</translation>
    </message>
    <message>
        <source>BasicWirelessConfiguration</source>
        <translation>Basic Wireless Configuration</translation>
    </message>
    <message>
        <source>PortStatus</source>
        <translation>Port Status</translation>
    </message>
    <message>
        <source>ThePortStatistical</source>
        <translation>Port Statistics</translation>
    </message>
    <message>
        <source>POEPortState</source>
        <translation>PoE Port State</translation>
    </message>
    <message>
        <source>BasicWirelessStateYrmZymEu</source>
        <translation>Wireless State</translation>
    </message>
    <message>
        <source>ConnectedToTheStateMffDqXn</source>
        <translation>PPPoE Connection State</translation>
    </message>
    <message>
        <source>StateOfTheWireless</source>
        <translation>Wireless Status</translation>
    </message>
    <message>
        <source>ClientListxBJDUZFw</source>
        <translation>Client List</translation>
    </message>
    <message>
        <source>ManagingAPListsAizrsShK</source>
        <translation>Managed AP List</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1Daythdetynday</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1Week</source>
        <translation>%1 wk</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>EncodingDevice</source>
        <translation>Encoding Device</translation>
    </message>
    <message>
        <source>StorageServer</source>
        <translation>Storage Server</translation>
    </message>
    <message>
        <source>IntelligentAnalysisServerFjBwwnFa</source>
        <translation>Analysis Server</translation>
    </message>
    <message>
        <source>MasterStation</source>
        <translation>Master Station</translation>
    </message>
    <message>
        <source>DoorStation</source>
        <translation>Door Station</translation>
    </message>
    <message>
        <source>IndoorStation</source>
        <translation>Indoor Station</translation>
    </message>
    <message>
        <source>VideoIntercomDevice</source>
        <translation>Video Intercom Device</translation>
    </message>
    <message>
        <source>AccessController</source>
        <translation>Access Controller</translation>
    </message>
    <message>
        <source>CloudP2PDevice</source>
        <translation>Cloud P2P Device</translation>
    </message>
    <message>
        <source>AlarmDevice</source>
        <translation>Alarm Device</translation>
    </message>
    <message>
        <source>InformationPublishingServer</source>
        <translation>Information Release Server</translation>
    </message>
    <message>
        <source>SecurityRadar</source>
        <translation>Security Radar</translation>
    </message>
    <message>
        <source>IntelligentInternetOLUdvnoei</source>
        <translation>Network Terminal</translation>
    </message>
    <message>
        <source>unjKZcVo</source>
        <translation>Visitor Terminal</translation>
    </message>
    <message>
        <source>Talora_Client.PersonnelAccessEquipSHfrUMej.name</source>
        <translation>Turnstile Device</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>TheBridgeEquipment</source>
        <translation>Network Bridge</translation>
    </message>
    <message>
        <source>FiberOpticTransceiverEquipment</source>
        <translation>Fiber Converter</translation>
    </message>
    <message>
        <source>Talora_Client.Multi-serviceWirelessController.name</source>
        <translation>Wireless Controller</translation>
    </message>
    <message>
        <source>TheWirelessAPRjVRMUcS</source>
        <translation>Wireless AP</translation>
    </message>
    <message>
        <source>WirelessRouterrZdffVaA</source>
        <translation>Wireless Router</translation>
    </message>
    <message>
        <source>Talora_Client.EnterpriseclassRouteypgXFRmT.name</source>
        <translation>Enterprise Router</translation>
    </message>
    <message>
        <source>InformationDisplayScwgYTiAXO</source>
        <translation>Information Display</translation>
    </message>
    <message>
        <source>Talora_Client.AnJianJiWMtvDOApss.name</source>
        <translation>Security Inspection System</translation>
    </message>
    <message>
        <source>Talora_Client.ConsumerDevice.name</source>
        <translation>Payment Terminal</translation>
    </message>
    <message>
        <source>Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name</source>
        <translation>Other Device</translation>
    </message>
</context>
<context>
    <name>UiPanelStatusWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>EquipmentUsageInformation</source>
        <translation>Device Usage</translation>
    </message>
    <message>
        <source>MemoryUsage</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>CPUUsage</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>POEPower</source>
        <translation>PoE Power</translation>
    </message>
    <message>
        <source>POEPowerPeak</source>
        <translation>PoE Peak</translation>
    </message>
    <message>
        <source>EquipmentPanelStatus</source>
        <translation>Panel Status</translation>
    </message>
    <message>
        <source>PortInformation</source>
        <translation>Port Information</translation>
    </message>
</context>
<context>
    <name>ostrel::CDeviceStatusWidget</name>
    <message>
        <source>InSevenDays</source>
        <translation>in 7 days</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Talora_Client.747ace8520274ff6ba3df0e6fd289b90.name</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>Talora_Client.b31f520a18dc496188ced245c8068bd7.name</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Talora_Client.409781b36c2d447b8f4bd4cea23f6d5c.name</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>SlotNo</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Talora_Client.aab8ccd03bc8494a8412e2a49bc6a484.name</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>ostrel::CPortDetailInfoModel</name>
    <message>
        <source>PortName</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>OppositeDeviceType</source>
        <translation>Peer Type</translation>
    </message>
    <message>
        <source>OppositeIPAddress</source>
        <translation>Peer IP</translation>
    </message>
    <message>
        <source>OppositeDeviceAlias</source>
        <translation>Peer Name</translation>
    </message>
</context>
<context>
    <name>UiPanelStatusBase</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ElectricityMouth</source>
        <translation>Electrical</translation>
    </message>
    <message>
        <source>TheMouthOfLight</source>
        <translation>Optical</translation>
    </message>
    <message>
        <source>Talora_Client.f4ea330c5a714abb8ab49ad3a1f2426b.name</source>
        <translation>Stack Port</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ConnectedToTheInternIbeNZUc</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>NotConnected2NGI5XEM</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>AcWirelessStatusWidget</name>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>ostrel::CAcWirelessStatusWidget</name>
    <message>
        <source>OpenWSYVR9KO</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>NotAllow</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ostrel::CAcSSIDStatusModel</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>GHZFrequencyBandJxjGQbMf</source>
        <translation>2.4 GHz</translation>
    </message>
    <message>
        <source>GHZFrequencyBandtaVmJsgCA</source>
        <translation>5 GHz (1)</translation>
    </message>
    <message>
        <source>GHZFrequencyBandxmrbPirNUV</source>
        <translation>5 GHz (2)</translation>
    </message>
    <message>
        <source>SecurityMode</source>
        <translation>Security Mode</translation>
    </message>
</context>
<context>
    <name>UiApStatusWidget</name>
    <message>
        <source>EquipmentUsageInformation</source>
        <translation>Device Usage</translation>
    </message>
    <message>
        <source>MemoryUsage</source>
        <translation>Memory Usage</translation>
    </message>
    <message>
        <source>CPUUsage</source>
        <translation>CPU Usage</translation>
    </message>
    <message>
        <source>POEPower</source>
        <translation>PoE Power</translation>
    </message>
    <message>
        <source>POEPowerPeak</source>
        <translation>PoE Power Peak</translation>
    </message>
</context>
<context>
    <name>ostrel::CApDeviceStatusWidget</name>
    <message>
        <source>GHZFrequencyBandJxjGQbMf</source>
        <translation>2.4 GHz Band</translation>
    </message>
    <message>
        <source>GHZFrequencyBandtaVmJsgCA</source>
        <translation>5 GHz Band (1)</translation>
    </message>
    <message>
        <source>GHZFrequencyBandckTTmKJx</source>
        <translation>5 GHz Band</translation>
    </message>
    <message>
        <source>GHZFrequencyBandxmrbPirNUV</source>
        <translation>5 GHz Band (2)</translation>
    </message>
</context>
<context>
    <name>RfInfoTab</name>
    <message>
        <source>RadioFrequencyrfStateyHKLESFF</source>
        <translation>Radio State</translation>
    </message>
    <message>
        <source>ChannelStategiObASxASH</source>
        <translation>Channel State</translation>
    </message>
    <message>
        <source>ChannelOX54KMQ8</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>SendThePowernyjbsHqe</source>
        <translation>Tx Power</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>TransmissionChannelUCQyiMcrM</source>
        <translation>Tx Usage</translation>
    </message>
    <message>
        <source>ReceivingChannelUtilzZTLbJtC</source>
        <translation>Rx Usage</translation>
    </message>
    <message>
        <source>ChannelInterferenceCxNqnewIU</source>
        <translation>Interference</translation>
    </message>
</context>
<context>
    <name>ostrel::CRfInfoTab</name>
    <message>
        <source>Normal</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>InterferenceULcuQKdYGZ</source>
        <translation>Noisy</translation>
    </message>
</context>
<context>
    <name>CApInfoListWidget</name>
    <message>
        <source>NumberOfOnlineAPycQFRVlW</source>
        <translation>Online APs</translation>
    </message>
</context>
<context>
    <name>ostrel::CApInfoListWidget</name>
    <message>
        <source>NumberOfOnlineAPycQFRVlW</source>
        <translation>Online APs</translation>
    </message>
    <message>
        <source>TotalDeviceNum</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ostrel::CApInfoListModel</name>
    <message>
        <source>APModelybyVeEBj</source>
        <translation>AP Model</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>SoftwareVersion</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>DeviceSerialNo</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>TheMACAddress</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>SupportTheSpectrumzvEoouqq</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>SendThePowernyjbsHqe</source>
        <translation>Transmit Power</translation>
    </message>
    <message>
        <source>ChannelOX54KMQ8</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>OnlineDevices</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>State67D76BB9</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>WaitingUpgrade</source>
        <translation>Waiting for upgrade</translation>
    </message>
    <message>
        <source>ReceiveTheFirmwarejztLMjAd</source>
        <translation>Receiving firmware</translation>
    </message>
    <message>
        <source>InTheUpgrade</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <source>UpgradeSuccessQXfimbFV</source>
        <translation>Upgrade succeeded</translation>
    </message>
    <message>
        <source>UpgradeFailedBQBDY5IP</source>
        <translation>Upgrade failed</translation>
    </message>
</context>
<context>
    <name>UiFiberPanelStatusWidget</name>
    <message>
        <source>PanelState</source>
        <translation>Panel Status</translation>
    </message>
    <message>
        <source>ElectricityMouth</source>
        <translation>Electrical port</translation>
    </message>
    <message>
        <source>TheMouthOfLight</source>
        <translation>Optical port</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>NotConnected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>SlotInformation</source>
        <translation>Slot Information</translation>
    </message>
</context>
<context>
    <name>ostrel::CPanelSlotInfoModel</name>
    <message>
        <source>SlotNo</source>
        <translation>Slot No.</translation>
    </message>
    <message>
        <source>ReceivingCardIP</source>
        <translation>Receiver IP</translation>
    </message>
    <message>
        <source>ReceiveCardSerialNumber</source>
        <translation>Receiver S/N</translation>
    </message>
    <message>
        <source>TransmitterIP</source>
        <translation>Transmitter IP</translation>
    </message>
    <message>
        <source>TransmitterSerialNumber</source>
        <translation>Transmitter S/N</translation>
    </message>
    <message>
        <source>SenderName</source>
        <translation>Sender Name</translation>
    </message>
</context>
<context>
    <name>ostrel::CPortStatusWidget</name>
    <message>
        <source>InTheProcessing</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>FullDuplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <source>HalfDuplex</source>
        <translation>Half duplex</translation>
    </message>
    <message>
        <source>SinceTheNegotiation</source>
        <translation>Auto-negotiation</translation>
    </message>
    <message>
        <source>OpenWSYVR9KO</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>ostrel::CPortStatusModel</name>
    <message>
        <source>PortName</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>FlowCtrl</source>
        <translation>Flow Control</translation>
    </message>
</context>
<context>
    <name>UiPortStatisticWidget</name>
    <message>
        <source>RefreshRate</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>ManuallyRefresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ostrel::CPortStatisticWidget</name>
    <message>
        <source>InTheProcessing</source>
        <translation>Processing...</translation>
    </message>
</context>
<context>
    <name>ostrel::CPortStatisticModel</name>
    <message>
        <source>PortName</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>NumberOfBytesSent</source>
        <translation>Bytes Sent</translation>
    </message>
    <message>
        <source>NumberOfMessagesSent</source>
        <translation>Packets Sent</translation>
    </message>
    <message>
        <source>NumberOfBytesReceived</source>
        <translation>Bytes Received</translation>
    </message>
    <message>
        <source>NumberOfMessagesReceived</source>
        <translation>Packets Received</translation>
    </message>
    <message>
        <source>SendingRate</source>
        <translation>Sending Rate</translation>
    </message>
    <message>
        <source>ReceivingRate</source>
        <translation>Receiving Rate</translation>
    </message>
    <message>
        <source>PeakRateOfTransmission(InSevenDays)</source>
        <translation>Peak Tx (7 Days)</translation>
    </message>
    <message>
        <source>ReceivingPeakRate(InSevenDays)</source>
        <translation>Peak Rx (7 Days)</translation>
    </message>
</context>
<context>
    <name>ostrel::CPOEPortStatusModel</name>
    <message>
        <source>PortName</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>POESwitch</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>TheOutputPower(W)</source>
        <translation>Output Power (W)</translation>
    </message>
    <message>
        <source>OpenWSYVR9KO</source>
        <translation>On</translation>
    </message>
    <message>
        <source>ShutDownN1AOOJOC</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>CPPPoEStatusWidget</name>
    <message>
        <source>WANPortInformationltxodRIP</source>
        <translation>WAN Port Information</translation>
    </message>
</context>
<context>
    <name>ostrel::CPPPoEStatusModel</name>
    <message>
        <source>WANPortNamenxeWnkzx</source>
        <translation>WAN Port</translation>
    </message>
    <message>
        <source>ConnectedToTheStateMffDqXn</source>
        <translation>Connection Status</translation>
    </message>
    <message>
        <source>NetworkingWayNjuIMDOL</source>
        <translation>Networking Mode</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>SubnetMask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>TheGateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>PrimaryDNSRnlSdXsd</source>
        <translation>Primary DNS</translation>
    </message>
    <message>
        <source>OnceTheDNSikUnppHJ</source>
        <translation>Secondary DNS</translation>
    </message>
    <message>
        <source>UplinkRate</source>
        <translation>Uplink Rate</translation>
    </message>
    <message>
        <source>DescendingRate</source>
        <translation>Downlink Rate</translation>
    </message>
    <message>
        <source>HasBeenConnectedToThWhTnXBYB</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>NotConnectedToTheIntYbtmNqvC</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>DialupInternetAccesssDGdtWIp</source>
        <translation>PPPoE dial-up</translation>
    </message>
    <message>
        <source>DynamicIPSaygcUO</source>
        <translation>Dynamic IP</translation>
    </message>
    <message>
        <source>StaticIPdhZgUYfz</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>TheBridgeModelVafiDQkH</source>
        <translation>Bridge mode</translation>
    </message>
</context>
<context>
    <name>UiBasicWirelessInfoWidget</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>TheChannelWidth</source>
        <translation>Channel Width</translation>
    </message>
    <message>
        <source>SecurityMode</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>ChannelFrequency</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>AtTheEndOfTheNoise</source>
        <translation>Noise Floor</translation>
    </message>
    <message>
        <source>WirelessMode</source>
        <translation>802.11 Mode</translation>
    </message>
    <message>
        <source>WorkScene</source>
        <translation>Work Scene</translation>
    </message>
    <message>
        <source>TransmissionPower</source>
        <translation>Tx Power</translation>
    </message>
    <message>
        <source>AntennaGainibUuWqlaY</source>
        <translation>Antenna Gain</translation>
    </message>
</context>
<context>
    <name>ostrel::CBasicWirelessInfoWidget</name>
    <message>
        <source>Not-Encrypted</source>
        <translation>Not Encrypted</translation>
    </message>
    <message>
        <source>EngineRoomSide</source>
        <translation>Equipment Room</translation>
    </message>
    <message>
        <source>TheCamerasEndmTYxgqlwl</source>
        <translation>Camera Side</translation>
    </message>
    <message>
        <source>TheCenterForEndkwNQXqnbiw</source>
        <translation>Center Side</translation>
    </message>
</context>
<context>
    <name>ostrel::CConnectedDeviceInfoModel</name>
    <message>
        <source>TheMACAddress</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>IPV4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>SignalIntensity</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Receive/sendRate</source>
        <translation>Rx/Tx Rate</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>AtTheEndOfTheNoise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>ConnectionTime</source>
        <translation>Connected For</translation>
    </message>
</context>
<context>
    <name>ostrel::CClientListInfoWidget</name>
    <message>
        <source>NoData</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>GHZFrequencyBandJxjGQbMf</source>
        <translation>2.4 GHz Band</translation>
    </message>
    <message>
        <source>GHZFrequencyBandtaVmJsgCA</source>
        <translation>5 GHz Band (1)</translation>
    </message>
    <message>
        <source>GHZFrequencyBandckTTmKJx</source>
        <translation>5 GHz Band</translation>
    </message>
    <message>
        <source>GHZFrequencyBandxmrbPirNUV</source>
        <translation>5 GHz Band (2)</translation>
    </message>
</context>
<context>
    <name>CCTab</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
</context>
<context>
    <name>ostrel::CClientModel</name>
    <message>
        <source>Index</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>TheMACAddress</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>TerminalType</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>SendingRate</source>
        <translation>Tx Rate</translation>
    </message>
    <message>
        <source>ReceivingRate</source>
        <translation>Rx Rate</translation>
    </message>
    <message>
        <source>TheConnectionTime</source>
        <translation>Connected For</translation>
    </message>
</context>
<context>
    <name>CWirelessStatusWidget</name>
    <message>
        <source>GHZFrequencyBandJxjGQbMf</source>
        <translation>2.4 GHz Band</translation>
    </message>
    <message>
        <source>GHZFrequencyBandckTTmKJx</source>
        <translation>5 GHz Band</translation>
    </message>
</context>
<context>
    <name>CWirelessStatusTab</name>
    <message>
        <source>RadioFrequencyrfStateyHKLESFF</source>
        <translation>Radio State</translation>
    </message>
    <message>
        <source>RfSwitchsUhDVSL</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>NetworkModerDdYSkUn</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>ChannelyKNHOqXm</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>TransmissionPowerEGHZexeA</source>
        <translation>Tx Power:</translation>
    </message>
    <message>
        <source>SSIDStateHKBQMWvM</source>
        <translation>SSID State</translation>
    </message>
</context>
<context>
    <name>ostrel::CWirelessStatusTab</name>
    <message>
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <source>ShutDown42HTMCDN</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>IsEnabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ostrel::CSSIDStatusModel</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>SecurityMode</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>EnableStatus</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>ostrel::CSwitchLogicalPanel</name>
    <message>
        <source>InTheProcessing</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>SlotNo</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>TheMain</source>
        <translation>Master</translation>
    </message>
</context>
</TS>
