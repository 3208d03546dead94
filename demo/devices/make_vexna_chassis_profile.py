#!/usr/bin/env python3
"""Writes vexna-chassis-switch.json: a VEXNA chassis switch that describes
its own front panel (bIsSupportPanelStatus), with three boards shown (the
master main board online, a board in conflict, a suspended board), an
offline board, and an empty slot whose reported layout has no rows.

Run it again after changing it; the output is deterministic.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GUID = "{6A1C0E52-C300-4C3B-9E01-0000000000C3}"

# slot, state, info, remark, role, [(media, count)] per board
BOARDS = [
    (1, "on", "8GE+4SFP", "", "master", [("electrical", 8), ("optical", 4)]),
    (2, "conflict", "24GE", "", "", [("electrical", 24)]),
    (3, "suspend", "8SFP", "spare", "", [("optical", 8)]),
    (4, "off", "8GE", "", "", [("electrical", 8)]),
]
EMPTY_SLOT = 5


def port_state(no, media, link, internet=False):
    up = link
    return {
        "portNo": no, "portName": "%s%d" % ("GE" if media == "electrical" else "XGE", no), "flag": False,
        "linkStatus": "connected" if up else "disconnected", "speed": "1000M" if up else "auto",
        "flowControl": False, "duplex": "duplex" if up else "auto", "portType": media,
        "poeOutputPower": 0.0, "internetConnection": "connected" if internet else "notConnected",
        "poeStatus": 0, "stackLinkState": -1, "stackNo": 4294967295,
        "sendBytes": str(no * 7919 * 1000), "sendRate": str(no * 10007), "sendPackets": str(no * 7919),
        "receiveBytes": str(no * 6007 * 1000), "receiveRate": str(no * 9001), "receivePackets": str(no * 6007),
        "peakSendRate": str(no * 200003), "peakReceiveRate": str(no * 190001),
    }


def element(kind, media="", no=0, label="", direction="up"):
    return {"type": kind, "mediaType": media, "portNo": no, "label": label, "direction": direction}


ports = []
panels = []
slots = []
next_port = 1
for slot, state, info, remark, role, groups in BOARDS:
    elements = []
    first_group = True
    for media, count in groups:
        if not first_group:
            elements += [element("border"), element("border", direction="down")]
        first_group = False
        for i in range(count):
            no = next_port
            next_port += 1
            # The board numbers its ports 1, 2, ... with odd ones in the upper row.
            elements.append(element("port", media, no, str(i + 1), "up" if i % 2 == 0 else "down"))
            link = state != "off" and (no * 5) % 7 != 0
            ports.append(port_state(no, media, link, internet=(no == 1)))
    panels.append({"slotNo": slot, "groupNo": 0, "rowNum": 2, "colNum": len(elements) // 2,
                   "elements": elements, "portInset": 4})
    slots.append({"slotNo": slot, "groupNo": 0, "boardType": "mainBoard" if role else "interfaceBoard",
                  "boardInserted": True, "state": state, "info": info, "remark": remark, "role": role})
panels.append({"slotNo": EMPTY_SLOT, "groupNo": 0, "rowNum": 0, "colNum": 0, "elements": [], "portInset": 4})
slots.append({"slotNo": EMPTY_SLOT, "groupNo": 0, "boardType": "interfaceBoard", "boardInserted": False,
              "state": "off", "info": "", "remark": "", "role": ""})

profile = {
    "device": {"guid": GUID, "name": "Chassis switch C3", "category": 120, "protocol": 0, "model": "VX-C3000",
               "ipAddress": "10.10.1.30", "port": 80, "serialNumber": "VXC30002026C0003",
               "macAddress": "5c:3e:06:00:00:c3"},
    "switchCapabilities": {"supportBasicInfo": 1, "supportPortStatistic": 1, "bIsChassisDevice": 1,
                           "bIsSupportPanelStatus": 1},
    "status": {"runTime": 4320000, "cpuList": [{"cpuUsage": 17}], "memoryList": [{"memoryUsed": 300.0, "memoryFree": 724.0}],
               "poeList": []},
    "basicInfo": {"deviceName": "Chassis switch C3", "model": "VX-C3000", "serialNumber": "VXC30002026C0003",
                  "macAddress": "5c:3e:06:00:00:c3", "firmwareVersion": "V2.1.0 build 260110",
                  "hardwareVersion": "1.0"},
    "workState": {"portStates": ports, "topLeftPort": "portNO1"},
    "slotInfo": {"slotInfos": slots},
    "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": panels},
    "portAlarms": {"switchAlarmList": [{"port": 3, "isAlarm": True}]},
}

with open(os.path.join(HERE, "vexna-chassis-switch.json"), "w") as out:
    json.dump(profile, out, separators=(", ", ": "))
    out.write("\n")
