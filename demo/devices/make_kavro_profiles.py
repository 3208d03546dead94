#!/usr/bin/env python3
"""Writes the simulated KAVRO device profiles of this folder.

A KAVRO profile holds, besides "device", a section "kavro" with the device's
own KAVRO records in their JSON form (see host/Simulator/src/KavroDevice.h).
Run it again after changing it; the output is deterministic.
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
rnd = random.Random(20261228)

NO_STACK = 4294967295


def stack_switch():
    guid = "{6A1C0E52-52B0-4C3B-9E01-0000000008A2}"
    ports, stats, poe = [], [], []
    for member in (1, 2):
        base = (member - 1) * 26
        for i in range(1, 27):
            no = base + i
            optical = i > 24
            up = optical or rnd.random() < 0.7
            speed = 5 if optical else (rnd.choice([4, 4, 4, 3]) if up else 0)
            ports.append({
                "portNo": no,
                "portName": ("XGE%d/0/%d" if optical else "GE%d/0/%d") % (member, i),
                "portKind": 0,
                "portFlag": 1,
                "linkStatus": 1 if up else 0,
                "mediaType": 4 if optical else 0,
                "internetStatus": 1 if no == 1 else 0,
                "speed": speed,
                "duplex": 1 if up else 3,
                "flowControl": 1 if no % 7 == 0 else 0,
                "poeOutputPower": round(rnd.uniform(2.0, 14.0), 1) if (up and not optical) else 0.0,
                "poeStatus": 1 if (up and not optical) else 0,
                "stackLinkState": 1 if optical else -1,
                "stackNo": member if optical else NO_STACK,
            })
            sent = rnd.randint(10**6, 10**11) if up else 0
            recv = rnd.randint(10**6, 10**11) if up else 0
            stats.append({
                "linkStatus": 1 if up else 0,
                "portNo": no,
                "portName": ports[-1]["portName"],
                "sendBytes": str(sent),
                "sendRate": round(rnd.uniform(1e3, 9e8), 3) if up else 0.0,
                "sendPackets": str(sent // 720),
                "peakSendRate": round(rnd.uniform(9e8, 1e9), 3) if up else 0.0,
                "receiveBytes": str(recv),
                "receiveRate": round(rnd.uniform(1e3, 9e8), 3) if up else 0.0,
                "receivePackets": str(recv // 720),
                "peakReceiveRate": round(rnd.uniform(9e8, 1e9), 3) if up else 0.0,
            })
            if not optical:
                poe.append({
                    "portNo": no,
                    "portName": ports[-1]["portName"],
                    "poeEnable": True,
                    "outputPower": ports[-1]["poeOutputPower"],
                })
    # The management interface is searched with the ports but is no front port.
    vlanif = {"portNo": 4097, "portName": "Vlanif1", "portKind": 1, "portFlag": 1, "linkStatus": 1,
              "mediaType": 0, "internetStatus": 0, "speed": 0, "duplex": 1, "flowControl": 0,
              "poeOutputPower": 0.0, "poeStatus": 0, "stackLinkState": -1, "stackNo": NO_STACK}
    ports.insert(30, vlanif)
    stats.insert(30, {"linkStatus": 1, "portNo": 4097, "portName": "Vlanif1", "sendBytes": "1024",
                      "sendRate": 0.0, "sendPackets": "8", "peakSendRate": 0.0, "receiveBytes": "2048",
                      "receiveRate": 0.0, "receivePackets": "16", "peakReceiveRate": 0.0})

    def layout(member):
        base = (member - 1) * 26
        elements = []
        for c in range(12):
            elements.append({"type": 3, "mediaType": 0, "portNo": base + 2 * c + 1,
                             "label": str(2 * c + 1), "direction": "up"})
            elements.append({"type": 3, "mediaType": 0, "portNo": base + 2 * c + 2,
                             "label": str(2 * c + 2), "direction": "down"})
        elements.append({"type": 2, "mediaType": 0, "portNo": 0, "label": "", "direction": "up"})
        elements.append({"type": 2, "mediaType": 0, "portNo": 0, "label": "", "direction": "down"})
        elements.append({"type": 3, "mediaType": 1, "portNo": base + 25, "label": "25", "direction": "up"})
        elements.append({"type": 3, "mediaType": 1, "portNo": base + 26, "label": "26", "direction": "down"})
        return {"slotNo": 1, "groupNo": member, "panelWidth": 560, "panelHeight": 90,
                "GridList": [{"rowNum": 2, "colNum": 14, "EleList": elements, "portInset": 4}]}

    return {
        "device": {"guid": guid, "name": "Stack switch 52", "category": 120, "protocol": 8,
                   "model": "KV-S52X", "ipAddress": "10.10.2.52", "port": 80,
                   "serialNumber": "KVS52X2026A0001", "macAddress": "5c:3e:08:00:00:52"},
        "kavro": {
            "pageLimit": 20,
            "powerCfg": {"usedPower": 182.5, "totalPower": 740.0, "peakPowerInSevenDays": 402.3},
            "workStatus": {"runTime": 1234567,
                           "CPUList": [{"cpuUsage": 23}, {"cpuUsage": 31}],
                           "MemoryList": [{"memoryUsed": 412.5, "memoryFree": 611.5},
                                          {"memoryUsed": 398.0, "memoryFree": 626.0}]},
            "deviceDescription": {"deviceName": "Stack switch 52", "model": "KV-S52X",
                                  "serialNumber": "KVS52X2026A0001", "macAddress": "5c:3e:08:00:00:52",
                                  "deviceType": "switch", "series": "KV-S"},
            "ports": ports,
            "portStatistics": stats,
            "poe": {"maxResults": 24, "ports": poe},
            "slots": [
                {"slotNo": 1, "groupNo": 1, "state": "on", "info": "24GE+2SFP+", "remark": "", "role": "master"},
                {"slotNo": 1, "groupNo": 2, "state": "on", "info": "24GE+2SFP+", "remark": "", "role": ""},
            ],
            "slotPanels": [layout(1), layout(2)],
        },
    }


def bridge():
    guid = "{6A1C0E52-B4B0-4C3B-9E01-0000000008B4}"
    return {
        "device": {"guid": guid, "name": "Wireless bridge 5G", "category": 121, "protocol": 8,
                   "model": "KV-WB5G", "ipAddress": "10.10.3.14", "port": 80,
                   "serialNumber": "KVWB5G2026A0014", "macAddress": "5c:3e:08:00:01:14"},
        "kavro": {
            "powerCfg": {"usedPower": 0.0, "totalPower": 0.0, "peakPowerInSevenDays": 0.0},
            "workStatus": {"runTime": 345600, "CPUList": [{"cpuUsage": 12}],
                           "MemoryList": [{"memoryUsed": 61.0, "memoryFree": 67.0}]},
            "deviceDescription": {"deviceName": "Wireless bridge 5G", "model": "KV-WB5G",
                                  "serialNumber": "KVWB5G2026A0014", "macAddress": "5c:3e:08:00:01:14",
                                  "deviceType": "bridge"},
            "ports": [
                {"portNo": 1, "portName": "LAN1", "portKind": 0, "portFlag": 1, "linkStatus": 1, "mediaType": 0,
                 "internetStatus": 0, "speed": 4, "duplex": 1, "flowControl": 0, "poeOutputPower": 0.0,
                 "poeStatus": 0, "stackLinkState": -1, "stackNo": NO_STACK},
                {"portNo": 2, "portName": "WLAN1", "portKind": 0, "portFlag": 1, "linkStatus": 1, "mediaType": 2,
                 "internetStatus": 0, "speed": 0, "duplex": 1, "flowControl": 0, "poeOutputPower": 0.0,
                 "poeStatus": 0, "stackLinkState": -1, "stackNo": NO_STACK},
            ],
            "portStatistics": [
                {"linkStatus": 1, "portNo": 1, "portName": "LAN1", "sendBytes": "8812093312",
                 "sendRate": 31250000.5, "sendPackets": "6120931", "peakSendRate": 96000000.0,
                 "receiveBytes": "901223311", "receiveRate": 1500000.25, "receivePackets": "990123",
                 "peakReceiveRate": 12000000.0},
                {"linkStatus": 1, "portNo": 2, "portName": "WLAN1", "sendBytes": "901223311",
                 "sendRate": 1500000.25, "sendPackets": "990123", "peakSendRate": 12000000.0,
                 "receiveBytes": "8812093312", "receiveRate": 31250000.5, "receivePackets": "6120931",
                 "peakReceiveRate": 96000000.0},
            ],
            "wirelessConfigs": [
                {"networkCardID": 1, "id": 1, "role": "monitorTerminal", "wirelessStandard": "AC11",
                 "SSID": "KV-Bridge-5G-01", "securityMode": "WPA2-personal", "channelWidth": "80",
                 "channelFrequency": "5805", "transmitPower": 23},
            ],
            "transmissions": {
                "1": [
                    {"id": 1, "MACAddress": "5c:3e:08:00:01:15", "ipAddress": "10.10.3.15", "signalStrength": -48,
                     "noise": -95, "sendRate": 866.0, "receiveRate": 780.0, "uplinkThroughput": 312000000.0,
                     "downlinkThroughput": 298000000.0, "onlineDuration": 93784.0, "distance": 1.25},
                ],
            },
            "regionCapabilities": [0, 1, 2, 3, 5],
            "region": 1,
            # The bridge describes its front itself: one copper port beside
            # the antenna, which the panel table's models do not include.
            "slots": [{"slotNo": 1, "groupNo": 0, "state": "on", "info": "1GE+5G radio", "remark": "", "role": ""}],
            "slotPanels": [{"slotNo": 1, "groupNo": 0, "panelWidth": 200, "panelHeight": 70,
                            "GridList": [{"rowNum": 1, "colNum": 3, "portInset": 4, "EleList": [
                                {"type": 2, "mediaType": 0, "portNo": 0, "label": "", "direction": "up"},
                                {"type": 3, "mediaType": 0, "portNo": 1, "label": "LAN1", "direction": "up"},
                                {"type": 2, "mediaType": 0, "portNo": 0, "label": "", "direction": "up"},
                            ]}]}],
        },
    }


def write(name, profile):
    path = os.path.join(HERE, name)
    with open(path, "w") as f:
        f.write("{\n")
        keys = list(profile.keys())
        for i, key in enumerate(keys):
            f.write(" %s: %s%s\n" % (json.dumps(key), json.dumps(profile[key], separators=(", ", ": ")),
                                     "," if i + 1 < len(keys) else ""))
        f.write("}\n")


if __name__ == "__main__":
    write("kavro-stack-switch-52.json", stack_switch())
    write("kavro-bridge.json", bridge())
