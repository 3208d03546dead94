#!/usr/bin/env python3
"""Writes the simulated device profiles of this folder.

Each profile describes one device as it knows itself; the sections hold the
JSON form of the capability-library records (see
host/Simulator/include/Simulator/DeviceProfile.h). Run it again after
changing it; the output is deterministic. Every shipped profile comes from
one of the make_*.py of this folder, byte for byte (the test
demo.ProfileGeneratorsWriteTheShippedProfiles checks it): change a profile
through its generator, not by hand.
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
rnd = random.Random(20261227)

GUIDS = {
    "switch28": "{6A1C0E52-28A0-4C3B-9E01-000000000028}",
    "switch52": "{6A1C0E52-52A0-4C3B-9E01-000000000052}",
    "ac": "{6A1C0E52-AC00-4C3B-9E01-0000000000AC}",
    "ap": "{6A1C0E52-A900-4C3B-9E01-0000000000A9}",
    "router": "{6A1C0E52-B100-4C3B-9E01-0000000000B1}",
    "bridge": "{6A1C0E52-B400-4C3B-9E01-0000000000B4}",
    "fiber": "{6A1C0E52-F100-4C3B-9E01-0000000000F1}",
}


# Vendor prefixes of simulated clients: the first eight are in the host's
# vendor table, the last two are not.
CLIENT_VENDORS = ["a4:b1:c2", "b8:2a:e1", "c0:ff:e1", "d4:e5:f6", "e8:a9:b0", "00:4f:62", "04:1e:59", "08:25:65",
                  "02:5a:9c", "9e:11:4b"]


def mac(prefix, n, sep=":"):
    return ("%s:%02x:%02x" % (prefix, (n >> 8) & 0xFF, n & 0xFF)).replace(":", sep)


def port_state(no, name, media, link, speed, poe_power=0.0, counters=True):
    up = link == "connected"
    s = {
        "portNo": no,
        "portName": name,
        "flag": False,
        "linkStatus": link,
        "speed": speed if up else "auto",
        "flowControl": no % 5 == 0,
        "duplex": "duplex" if up else "auto",
        "portType": media,
        "poeOutputPower": round(poe_power, 1),
        "internetConnection": "notConnected",
        "poeStatus": 1 if poe_power > 0 else 0,
        "stackLinkState": -1,
        "stackNo": 4294967295,
    }
    if counters:
        sent = rnd.randint(10**6, 10**10) if up else 0
        recv = rnd.randint(10**6, 10**10) if up else 0
        s.update({
            "sendBytes": str(sent),
            "sendRate": "%d" % (rnd.randint(1000, 90_000_000) if up else 0),
            "sendPackets": str(sent // 700),
            "receiveBytes": str(recv),
            "receiveRate": "%d" % (rnd.randint(1000, 90_000_000) if up else 0),
            "receivePackets": str(recv // 700),
            "peakSendRate": "%d" % (rnd.randint(90_000_000, 900_000_000) if up else 0),
            "peakReceiveRate": "%d" % (rnd.randint(90_000_000, 900_000_000) if up else 0),
        })
    return s


def status(run_time, cpu, used_mb, free_mb, poe=None):
    st = {
        "runTime": run_time,
        "cpuList": [{"cpuUsage": cpu}],
        "memoryList": [{"memoryUsed": used_mb, "memoryFree": free_mb}],
        "poeList": [],
    }
    if poe:
        st["poeList"] = [{"usedPower": poe[0], "totalPower": poe[1], "peakPower": poe[2]}]
    return st


def topology(guid, name, ip, category, ports):
    """ports: list of (portNo, portName, peer guid, peer port name, peer type)."""
    return {
        "guid": guid,
        "name": name,
        "ip": ip,
        "deviceCategory": category,
        "online": True,
        "isRoot": False,
        "portNodeList": [
            {
                "guid": guid,
                "linkPort": no,
                "portName": pname,
                "portType": 0,
                "peerNodeList": [{"guid": peer, "linkPort": 1, "portName": peer_port, "portType": ptype}],
            }
            for (no, pname, peer, peer_port, ptype) in ports
        ],
        "lineList": [],
    }


def with_port_names(profile):
    """The basic information names every port that the work state reports."""
    basic, state = profile.get("basicInfo"), profile.get("workState")
    if basic is not None and state is not None and "portList" not in basic:
        basic["portNum"] = len(state["portStates"])
        basic["portList"] = [{"portNo": p["portNo"], "portName": p["portName"]} for p in state["portStates"]]
    return profile


def write(name, profile):
    profile = with_port_names(profile)
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        # Large lists one entry a line: readable and not too long.
        f.write("{\n")
        keys = list(profile)
        for i, key in enumerate(keys):
            value = profile[key]
            f.write(" %s: " % json.dumps(key))
            f.write(json.dumps(value, ensure_ascii=False, separators=(", ", ": ")))
            f.write(",\n" if i + 1 < len(keys) else "\n")
        f.write("}\n")


def panel28():
    elements = [{"type": "border", "mediaType": "", "portNo": 0, "label": "", "direction": ""}] * 2
    for col in range(14):
        for row in range(2):
            no = 2 * col + row + 1
            elements.append({"type": "port", "mediaType": "optical" if no > 24 else "electrical", "portNo": no,
                             "label": str(no), "direction": "up" if row == 0 else "down"})
        if col == 11:
            elements += [{"type": "septalSpace", "mediaType": "", "portNo": 0, "label": "", "direction": ""}] * 2
    return {"slotNo": 1, "groupNo": 1, "rowNum": 2, "colNum": len(elements) // 2, "elements": elements,
            "portInset": 2}


# ---------------------------------------------------------------- 28-port PoE switch
def switch28():
    guid = GUIDS["switch28"]
    ports, poe_info, poe_caps = [], [], []
    total = 0.0
    for no in range(1, 29):
        optical = no > 24
        link = "connected" if no in (1, 2, 3, 5, 8, 13, 21, 24, 25, 27) else "disconnected"
        power = 0.0
        if not optical and link == "connected" and no <= 16:
            power = round(rnd.uniform(3.0, 12.5), 1)
        total += power
        name = ("SFP%d" if optical else "GE%d") % no
        ports.append(port_state(no, name, "optical" if optical else "electrical", link,
                                "1000M", power))
        if not optical:
            poe_info.append({"portNo": no, "enabled": no <= 16, "poePriority": "low", "maxPower": 30.0})
            poe_caps.append({"portNo": no, "enabledOptions": ["true", "false"]})
        else:
            poe_caps.append({"portNo": no, "enabledOptions": ["false"]})
    ports[0]["internetConnection"] = "connected"
    write("switch-28-poe.json", {
        "device": {"guid": guid, "name": "Lobby PoE switch", "category": 120, "protocol": 0,
                   "model": "VK-Kt156", "ipAddress": "10.10.1.28", "port": 80,
                   "serialNumber": "KT1562026A0028", "macAddress": "5c:3e:06:00:00:28"},
        "status": status(1_234_567, 17, 92.5, 163.5, (round(total, 1), 240.0, 126.4)),
        "basicInfo": {"deviceName": "Lobby PoE switch", "model": "VK-Kt156", "serialNumber": "KT1562026A0028",
                      "macAddress": "5c:3e:06:00:00:28", "firmwareVersion": "V2.3.1 build 260101",
                      "hardwareVersion": "1.0"},
        "workState": {"portStates": ports, "topLeftPort": "portNO1"},
        "poeInfo": {"portList": poe_info},
        "poeCapabilities": {"isSupportPoe": True, "portList": poe_caps},
        "poeConfiguration": {"enabled": True, "powerMode": "auto", "powerBudget": 240.0,
                             "usedPower": round(total, 1), "reservedPower": 20.0},
        # The front panel as the device describes it: a border column, then
        # columns of two ports (odd numbers up), then the four SFP cages.
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": [panel28()]},
        "slotInfo": {"slotInfos": [{"slotNo": 1, "groupNo": 1, "boardType": "mainBoard", "boardInserted": True,
                                    "state": "on", "info": "VK-Kt156 main board", "remark": "", "role": "master"}]},
        "topology": topology(guid, "Lobby PoE switch", "10.10.1.28", 120, [
            (1, "GE1", GUIDS["router"], "LAN1", 0),
            (2, "GE2", GUIDS["ap"], "LAN", 0),
            (25, "SFP25", GUIDS["switch52"], "SFP49", 1),
        ]),
        "portAlarms": {"switchAlarmList": [{"port": 5, "isAlarm": True}, {"port": 13, "isAlarm": True}]},
    })


# ---------------------------------------------------------------- 52-port switch, paged work state
def switch52():
    guid = GUIDS["switch52"]
    ports = []
    for no in range(1, 53):
        optical = no > 48
        link = "connected" if (no % 3 != 0 or no == 49) else "disconnected"
        ports.append(port_state(no, ("XG%d" if optical else "GE%d") % no,
                                "optical" if optical else "electrical", link,
                                "10G" if optical else "1000M"))
    write("switch-52.json", {
        "device": {"guid": guid, "name": "Core switch 52", "category": 120, "protocol": 0,
                   "model": "VK-Kt139", "ipAddress": "10.10.1.52", "port": 80,
                   "serialNumber": "KT1392026B0052", "macAddress": "5c:3e:06:00:00:52"},
        "status": status(8_640_000, 34, 410.0, 614.0),
        "basicInfo": {"deviceName": "Core switch 52", "model": "VK-Kt139", "serialNumber": "KT1392026B0052",
                      "macAddress": "5c:3e:06:00:00:52", "firmwareVersion": "V3.0.2 build 251120",
                      "hardwareVersion": "2.0"},
        "workState": {"portStates": ports, "topLeftPort": "portNO1"},
        # Eight ports per page: the 52 ports need seven pages.
        "workStateSearch": {"maxResults": 8},
        "poeCapabilities": {"isSupportPoe": False, "portList": []},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
        "topology": topology(guid, "Core switch 52", "10.10.1.52", 120, [
            (49, "XG49", GUIDS["switch28"], "SFP25", 1),
            (50, "XG50", GUIDS["fiber"], "LAN1", 1),
        ]),
        "portAlarms": {"switchAlarmList": []},
    })


# ---------------------------------------------------------------- wireless controller
def radios(n):
    out = []
    for band in (0, 1):
        out.append({
            "band": band, "channelWidth": 20 if band == 0 else 80, "transmitPower": 20 if band == 0 else 23,
            "channel": (1 + 5 * (n % 3)) if band == 0 else (36 + 8 * (n % 4)),
            "interferenceLevel": rnd.randint(0, 40), "clientCount": 0,
            "sendUsage": rnd.randint(0, 60), "receiveUsage": rnd.randint(0, 60),
        })
    return out


def controller():
    guid = GUIDS["ac"]
    groups = ["Office", "Warehouse", "Guest"]
    ssids = {"Office": [("Office-Staff", "WPA2-personal"), ("Office-IoT", "WPA2-personal")],
             "Warehouse": [("WH-Scanners", "WPA2-personal")],
             "Guest": [("Guest-Open", "none"), ("Guest-Portal", "none")]}
    ap_groups = []
    ssid_id = 1
    for gid, g in enumerate(groups, start=1):
        cfgs = []
        for (ssid, sec) in ssids[g]:
            for band in (0, 1, 2):
                cfgs.append({"ssidId": ssid_id, "band": band, "enabled": band != 2 or g == "Office",
                             "ssid": ssid, "securityMode": sec})
            ssid_id += 1
        ap_groups.append({"apGroupId": gid, "apGroupName": g, "bssParaCfgList": cfgs})

    aps = []
    statuses = ["online"] * 54 + ["offline", "offline", "waitUpgrade", "updating", "success", "failed"]
    for i in range(60):
        g = groups[i % 3]
        aps.append({
            "deviceName": "AP-%s-%02d" % (g, i + 1), "apGroupName": g,
            "model": "VK-Lq227" if i % 2 == 0 else "VK-Lp231",
            "macAddress": mac("5c:3e:07:01", i + 1), "ipAddress": "10.20.%d.%d" % (1 + i // 50, 10 + i % 50),
            "serialNumber": "LQ2272026C%04d" % (i + 1), "hardwareVersion": "1.0",
            "softwareVersion": "V1.4.%d" % (i % 4), "status": statuses[i],
            "runTime": 86_400 * (1 + i % 30) + 37 * i, "clientCount": 0,
            "cpuUsage": rnd.randint(3, 70), "memoryUsage": rnd.randint(20, 80),
            "rfInfoList": radios(i),
        })

    # Every fifth access point carries a second 5 GHz radio.
    for i, a in enumerate(aps):
        if i % 5 == 1:
            a["rfInfoList"].append({
                "band": 2, "channelWidth": 80, "transmitPower": 24, "channel": 149 + 4 * (i % 4),
                "interferenceLevel": 0, "clientCount": 0,
                "sendUsage": (7 * i) % 60, "receiveUsage": (11 * i) % 60,
            })

    # 1,500 clients over the online access points, their bands and their
    # group's SSIDs. Most vendors are known to the host's vendor table, a few
    # are not; the controller writes most MACs with hyphens (some in upper
    # case), some with colons (no vendor key then); some clients have been
    # online for more than 99 hours.
    terminals = []
    online_aps = [a for a in aps if a["status"] == "online"]
    for n in range(1500):
        ap = online_aps[n % len(online_aps)]
        bands = [r["band"] for r in ap["rfInfoList"]]
        band = bands[(n // len(online_aps)) % len(bands)]
        group_ssids = ssids[ap["apGroupName"]]
        vendor = CLIENT_VENDORS[n % len(CLIENT_VENDORS)]
        style = n % 7
        address = mac(vendor + ":%02x" % (n % 251), n + 1, ":" if style == 6 else "-")
        if style in (1, 4):
            address = address.upper()
        rssi = -rnd.randint(35, 85)
        receive = float(rnd.choice([6500, 72200, 144400, 300000, 866700]))
        send = float(rnd.choice([6500, 72200, 144400, 300000, 866700]))
        online = rnd.randint(30, 200_000)
        if n % 9 == 0:
            online = 360_000 + 11 * online
        if n % 13 == 0:
            send = 650.0
        terminals.append({
            "deviceName": "client-%04d" % (n + 1), "apName": ap["deviceName"],
            "ipAddress": "10.30.%d.%d" % (n // 250, 1 + n % 250), "macAddress": address,
            "apMac": ap["macAddress"], "rssi": rssi, "receiveRate": receive, "sendRate": send,
            "onlineTime": online, "band": band,
            "ssid": group_ssids[(n // 3) % len(group_ssids)][0],
        })
        ap["clientCount"] += 1
        for r in ap["rfInfoList"]:
            if r["band"] == band:
                r["clientCount"] += 1

    # As a controller reports its radios in the field: the interference
    # levels run through every range of the channel state (normal,
    # interference, out of range) on every band, and two pairs of access
    # points share an address (the later entry wins on the access point's
    # page).
    levels = [0, 12, 17, 10, 20, 5, 14, 15, 25, -1, 11, 19, 3]
    k = 0
    for a in aps:
        for r in a["rfInfoList"]:
            r["interferenceLevel"] = levels[k % len(levels)]
            k += 1
    # The access point that the controller's list shows first
    # (AP-Office-52), which its device page opens, is a healthy one: its
    # out-of-range radios go to AP-Office-07, so the list keeps the case.
    for shown, other in zip(aps[51]["rfInfoList"], aps[6]["rfInfoList"]):
        shown["interferenceLevel"], other["interferenceLevel"] = other["interferenceLevel"], shown["interferenceLevel"]
    aps[58]["ipAddress"] = aps[3]["ipAddress"]
    aps[59]["ipAddress"] = aps[8]["ipAddress"]

    write("controller-ac.json", {
        "device": {"guid": guid, "name": "Campus wireless controller", "category": 124, "protocol": 0,
                   "model": "VK-Gy239", "ipAddress": "10.10.1.2", "port": 80,
                   "serialNumber": "GY2392026D0001", "macAddress": "5c:3e:06:00:00:ac"},
        "status": status(3_024_000, 22, 1200.0, 2896.0),
        "basicInfo": {"deviceName": "Campus wireless controller", "model": "VK-Gy239",
                      "serialNumber": "GY2392026D0001", "macAddress": "5c:3e:06:00:00:ac",
                      "firmwareVersion": "V5.1.0 build 251001", "hardwareVersion": "1.0",
                      "portList": [{"portNo": 1, "portName": "WAN1"}, {"portNo": 2, "portName": "WAN2"}]},
        "acCapabilities": {"isSupportAPGroupSearch": True, "isSupportTerminalSearch": True, "maxAPNum": 256},
        # The gateway front: the WAN port and four LAN ports.
        "workState": {"portStates": [
            wan(port_state(1, "WAN", "electrical", "connected", "1000M", counters=False)),
            port_state(2, "LAN1", "electrical", "connected", "1000M", counters=False),
            port_state(3, "LAN2", "electrical", "connected", "1000M", counters=False),
            port_state(4, "LAN3", "electrical", "disconnected", "1000M", counters=False),
            port_state(5, "LAN4", "electrical", "connected", "100M", counters=False)], "topLeftPort": ""},
        "apGroups": {"apGroupList": ap_groups},
        "accessPoints": {"apInfoList": aps},
        "terminals": {"terminalList": terminals},
        "pppoe": {"pppoeStatusList": [
            {"id": "1", "connectStatus": "connected", "networkingMode": "DialUpInternet",
             "ipAddress": "100.64.12.7", "subnetMask": "255.255.255.255", "gateway": "100.64.0.1",
             "primaryDNS": "100.64.0.53", "secondaryDNS": "100.64.1.53", "upRate": 2048.0, "downRate": 51200.0},
            {"id": "2", "connectStatus": "disconnected", "networkingMode": "staticIP",
             "ipAddress": "192.0.2.10", "subnetMask": "255.255.255.0", "gateway": "192.0.2.1",
             "primaryDNS": "192.0.2.53", "secondaryDNS": "", "upRate": 0.0, "downRate": 0.0}]},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
        "topology": topology(guid, "Campus wireless controller", "10.10.1.2", 124, []),
    })


# ---------------------------------------------------------------- stand-alone access point
def access_point():
    guid = GUIDS["ap"]
    # The BSSs as the access point reports them: SSIDs on both bands, a
    # guest SSID on 5 GHz without clients, and a second BSS of an SSID and
    # band already listed (the client list keeps the first one).
    bsss = [("Office-Staff", 0, 14), ("Office-Staff", 1, 22), ("Office-IoT", 0, 9), ("Guest", 1, 0),
            ("Office-Staff", 1, 3)]
    # The clients draw from a generator of their own; the main one advances
    # as it always did here, so the later profiles keep their values.
    for _ in range(18):
        rnd.randint(40, 80), rnd.choice([0, 0, 0]), rnd.choice([0, 0, 0]), rnd.randint(60, 90_000)
    crnd = random.Random(125)
    clients = []
    k = 0
    for b, (ssid, band, count) in enumerate(bsss):
        cl = []
        for n in range(count):
            vendor = CLIENT_VENDORS[k % len(CLIENT_VENDORS)]
            address = mac(vendor + ":%02x" % b, n + 1, ":" if k % 8 == 7 else "-")
            if k % 3 == 1:
                address = address.upper()
            cl.append({"deviceName": "dev-%d-%d" % (b, n), "hostName": "host-%d-%d" % (b, n),
                       "ipAddress": "10.40.%d.%d" % (b, 10 + n), "macAddress": address,
                       "rssi": -crnd.randint(40, 80), "receiveRate": float(crnd.choice([650, 54000, 144400, 433300])),
                       "sendRate": float(crnd.choice([650, 54000, 144400, 433300])),
                       "onlineTime": crnd.randint(60, 90_000) if k % 6 else crnd.randint(360_000, 1_000_000)})
            k += 1
        clients.append({"bssId": b + 1, "ssid": ssid, "band": band, "bssid": mac("5c:3e:07:ff", b + 1),
                        "clientList": cl})
    write("access-point.json", {
        "device": {"guid": guid, "name": "Meeting room AP", "category": 125, "protocol": 0,
                   "model": "VK-Lq227", "ipAddress": "10.10.1.125", "port": 80,
                   "serialNumber": "LQ2272026E0001", "macAddress": "5c:3e:07:00:01:25"},
        "status": status(432_000, 9, 88.0, 168.0),
        "basicInfo": {"deviceName": "Meeting room AP", "model": "VK-Lq227", "serialNumber": "LQ2272026E0001",
                      "macAddress": "5c:3e:07:00:01:25", "firmwareVersion": "V1.4.2", "hardwareVersion": "1.0"},
        "workState": {"portStates": [port_state(1, "LAN", "electrical", "connected", "1000M")],
                      "topLeftPort": ""},
        "rfParaCfg": {"rfParaCfgList": [
            {"band": 0, "enabled": True, "wirelessMode": "2", "channelWidth": "20", "transmitPower": 20, "channel": 6},
            {"band": 1, "enabled": True, "wirelessMode": "3", "channelWidth": "80", "transmitPower": 23,
             "channel": 44}]},
        "bssParaCfg": {"bssNum": 5, "bssParaCfgInfoList": [
            {"bssId": 1, "macAddress": mac("5c:3e:07:ff", 1), "band": 0, "enabled": True, "ssid": "Office-Staff",
             "ssidHidden": False, "maxClients": 64, "securityMode": "WPA2-personal"},
            {"bssId": 2, "macAddress": mac("5c:3e:07:ff", 2), "band": 1, "enabled": True, "ssid": "Office-Staff",
             "ssidHidden": False, "maxClients": 64, "securityMode": "WPA2-personal"},
            {"bssId": 3, "macAddress": mac("5c:3e:07:ff", 3), "band": 0, "enabled": True, "ssid": "Office-IoT",
             "ssidHidden": True, "maxClients": 32, "securityMode": "none"},
            {"bssId": 4, "macAddress": mac("5c:3e:07:ff", 4), "band": 1, "enabled": True, "ssid": "Guest",
             "ssidHidden": False, "maxClients": 32, "securityMode": "none"},
            {"bssId": 5, "macAddress": mac("5c:3e:07:ff", 5), "band": 1, "enabled": False, "ssid": "Lab-Test",
             "ssidHidden": False, "maxClients": 8, "securityMode": "WPA3-personal"}]},
        "bssClients": {"bssClientList": clients},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
    })


# ---------------------------------------------------------------- wireless router
def router():
    guid = GUIDS["router"]
    write("router.json", {
        "device": {"guid": guid, "name": "Branch router", "category": 126, "protocol": 0,
                   "model": "VK-Nm250", "ipAddress": "10.10.1.1", "port": 80,
                   "serialNumber": "NM2502026F0001", "macAddress": "5c:3e:06:00:01:26"},
        "status": status(2_592_000, 12, 60.0, 196.0),
        "basicInfo": {"deviceName": "Branch router", "model": "VK-Nm250", "serialNumber": "NM2502026F0001",
                      "macAddress": "5c:3e:06:00:01:26", "firmwareVersion": "V2.0.7", "hardwareVersion": "1.0"},
        "workState": {"portStates": [
            port_state(1, "WAN", "electrical", "connected", "1000M"),
            port_state(2, "LAN1", "electrical", "connected", "1000M"),
            port_state(3, "LAN2", "electrical", "disconnected", "1000M"),
            port_state(4, "LAN3", "electrical", "connected", "100M"),
            port_state(5, "LAN4", "electrical", "disconnected", "1000M")], "topLeftPort": ""},
        "routerTerminals": {"terminalInfoList": [
            {"deviceName": "NVR-01", "ipAddress": "10.10.1.60", "macAddress": "5c:3e:06:10:00:01",
             "interfaceName": "LAN1", "onlineTime": 604_800},
            {"deviceName": "laptop", "ipAddress": "10.10.1.101", "macAddress": "a4:b1:c2:00:00:01",
             "interfaceName": "WLAN", "onlineTime": 3_600}]},
        "pppoe": {"pppoeStatusList": [
            {"id": "1", "connectStatus": "connected", "networkingMode": "dynamicIP", "ipAddress": "100.64.20.3",
             "subnetMask": "255.255.0.0", "gateway": "100.64.0.1", "primaryDNS": "100.64.0.53",
             "secondaryDNS": "100.64.1.53", "upRate": 512.5, "downRate": 10240.0}]},
        "wirelessInterfaces": {"1": {"id": 1, "ssid": "Branch-WiFi", "securityMode": "WPA2-personal",
                                     "workScene": "centralTerminal", "wirelessMode": "802.11ac",
                                     "channelWidth": "80", "channelFrequency": "5180", "transmitPower": 23,
                                     "noise": -92, "antennaGainEnabled": False, "antennaGain": -1}},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
        "topology": topology(guid, "Branch router", "10.10.1.1", 126, [
            (2, "LAN1", GUIDS["switch28"], "GE1", 0)]),
    })


# ---------------------------------------------------------------- wireless bridge
def bridge():
    guid = GUIDS["bridge"]
    write("bridge.json", {
        "device": {"guid": guid, "name": "Gate bridge", "category": 121, "protocol": 0,
                   "model": "VK-Bz183", "ipAddress": "10.10.1.121", "port": 80,
                   "serialNumber": "BZ1832026G0001", "macAddress": "5c:3e:08:00:01:21"},
        "status": status(777_600, 6, 20.0, 44.0),
        "basicInfo": {"deviceName": "Gate bridge", "model": "VK-Bz183", "serialNumber": "BZ1832026G0001",
                      "macAddress": "5c:3e:08:00:01:21", "firmwareVersion": "V1.1.0", "hardwareVersion": "1.0"},
        "workState": {"portStates": [
            port_state(1, "LAN1", "electrical", "connected", "100M"),
            port_state(2, "LAN2", "electrical", "disconnected", "100M")], "topLeftPort": ""},
        "wirelessInterfaces": {"2": {"id": 2, "ssid": "bridge-link-01", "securityMode": "WPA2-personal",
                                     "workScene": "monitorTerminal", "wirelessMode": "802.11an",
                                     "channelWidth": "40", "channelFrequency": "5745", "transmitPower": 21,
                                     "noise": -95, "antennaGainEnabled": True, "antennaGain": 14}},
        # The link table as the device reports it: rates in Mbps, throughputs
        # in bit/s, some peers without a noise value (-1000) or distance
        # (negative).
        "transmissions": {"2": {"transmissionList": [
            {"id": i + 1, "macAddress": "5c:3e:08:00:%02x:21" % (i + 2), "ipAddress": "10.10.1.%d" % (122 + i),
             "signalStrength": -48 - 4 * i, "noise": -1000 if i in (2, 5) else -95 + i,
             "sendRate": [300.0, 270.4, 150.2, 866.7, 54.9, 6.5][i],
             "receiveRate": [270.0, 243.3, 135.8, 780.0, 26.2, 1.0][i],
             "uplinkThroughput": 54000000.0, "downlinkThroughput": 86000000.0,
             "distance": -1.0 if i in (1, 5) else [0.45, 0, 3.2, 12.75, 0.08, 0][i],
             "onlineTime": [777_000, 59, 3_600, 400_000, 86_461, 1_300_000][i]} for i in range(6)]}},
        "region": {"region": 1},
        "regionCapabilities": {"regionList": [0, 1, 2, 3]},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
    })


# ---------------------------------------------------------------- fiber converter chassis
def fiber():
    guid = GUIDS["fiber"]
    slots = []
    for s in range(1, 9):
        if s in (3, 7):
            slots.append({"slotNo": s, "receiverIpAddress": "", "receiverSerialNumber": "",
                          "transmitterIpAddress": "", "transmitterSerialNumber": "", "senderName": ""})
            continue
        slots.append({"slotNo": s, "receiverIpAddress": "10.50.0.%d" % (10 + s),
                      "receiverSerialNumber": "FJ2212026R%04d" % s,
                      "transmitterIpAddress": "10.50.1.%d" % (10 + s),
                      "transmitterSerialNumber": "FJ2222026T%04d" % s, "senderName": "Camera pole %d" % s})
    write("fiber-converter.json", {
        "device": {"guid": guid, "name": "Fiber chassis", "category": 122, "protocol": 0,
                   "model": "VK-Fh220", "ipAddress": "10.10.1.122", "port": 80,
                   "serialNumber": "FH2202026H0001", "macAddress": "5c:3e:09:00:01:22"},
        "status": status(1_555_200, 4, 30.0, 98.0),
        "basicInfo": {"deviceName": "Fiber chassis", "model": "VK-Fh220", "serialNumber": "FH2202026H0001",
                      "macAddress": "5c:3e:09:00:01:22", "firmwareVersion": "V1.0.3", "hardwareVersion": "1.0"},
        # The network management card's two copper ports, as its panel
        # draws them.
        "workState": {"portStates": [
            port_state(1, "LAN1", "electrical", "connected", "1000M"),
            port_state(2, "LAN2", "electrical", "connected", "100M")], "topLeftPort": ""},
        "fiberSlots": {"slotList": slots},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
    })


# ---------------------------------------------------------------- enterprise router
def enterprise_router():
    # A generator of its own keeps the other profiles as they are.
    own = random.Random(20261228)
    guid = "{6A1C0E52-E130-4C3B-9E01-000000000130}"
    names = ["WAN1", "WAN2"] + ["LAN%d" % n for n in range(1, 9)] + ["SFP1", "SFP2"]
    links = {1, 3, 4, 6, 7, 11}
    ports, poe_info, poe_caps = [], [], []
    total = 0.0
    for no, name in enumerate(names, start=1):
        optical = name.startswith("SFP")
        link = "connected" if no in links else "disconnected"
        poe_port = 3 <= no <= 6  # LAN1 to LAN4 supply PoE
        power = round(own.uniform(4.0, 15.0), 1) if poe_port and link == "connected" else 0.0
        total += power
        up = link == "connected"
        sent, recv = (own.randint(10**7, 10**11), own.randint(10**7, 10**11)) if up else (0, 0)
        s = port_state(no, name, "optical" if optical else "electrical", link, "10G" if optical else "1000M",
                       power, counters=False)
        s.update({
            "sendBytes": str(sent), "sendRate": "%d" % (own.randint(10**5, 4 * 10**8) if up else 0),
            "sendPackets": str(sent // 800), "receiveBytes": str(recv),
            "receiveRate": "%d" % (own.randint(10**5, 4 * 10**8) if up else 0),
            "receivePackets": str(recv // 800),
            "peakSendRate": "%d" % (own.randint(4 * 10**8, 9 * 10**8) if up else 0),
            "peakReceiveRate": "%d" % (own.randint(4 * 10**8, 9 * 10**8) if up else 0),
        })
        if name == "WAN1":
            s["internetConnection"] = "connected"
        ports.append(s)
        if not optical:
            poe_info.append({"portNo": no, "enabled": poe_port and no != 5, "poePriority": "high" if no == 3 else "low",
                             "maxPower": 30.0})
            poe_caps.append({"portNo": no, "enabledOptions": ["true", "false"] if poe_port else ["false"]})
    write("enterprise-router.json", {
        "device": {"guid": guid, "name": "Head office router", "category": 130, "protocol": 0,
                   "model": "VK-Er300", "ipAddress": "10.10.0.1", "port": 80,
                   "serialNumber": "ER3002026J0001", "macAddress": "5c:3e:06:00:01:30"},
        "description": "An enterprise router (kind 130) has the pages of a switch but no front panel picture: "
                       "Panel Status stays empty.",
        "status": status(5_184_000, 27, 700.0, 1348.0, (round(total, 1), 60.0, 41.5)),
        "basicInfo": {"deviceName": "Head office router", "model": "VK-Er300", "serialNumber": "ER3002026J0001",
                      "macAddress": "5c:3e:06:00:01:30", "firmwareVersion": "V4.2.0 build 251210",
                      "hardwareVersion": "1.0"},
        "workState": {"portStates": ports, "topLeftPort": ""},
        "poeInfo": {"portList": poe_info},
        "poeCapabilities": {"isSupportPoe": True, "portList": poe_caps},
        "poeConfiguration": {"enabled": True, "powerMode": "auto", "powerBudget": 60.0,
                             "usedPower": round(total, 1), "reservedPower": 5.0},
        "pppoe": {"pppoeStatusList": [
            {"id": "1", "connectStatus": "connected", "networkingMode": "DialUpInternet", "ipAddress": "100.66.4.21",
             "subnetMask": "255.255.255.255", "gateway": "100.66.0.1", "primaryDNS": "100.66.0.53",
             "secondaryDNS": "100.66.1.53", "upRate": 20480.0, "downRate": 102400.0},
            {"id": "2", "connectStatus": "connected", "networkingMode": "staticIP", "ipAddress": "198.51.100.20",
             "subnetMask": "255.255.255.0", "gateway": "198.51.100.1", "primaryDNS": "198.51.100.53",
             "secondaryDNS": "198.51.100.54", "upRate": 1500.9, "downRate": 8000.0}]},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
    })


# ---------------------------------------------------------------- front panels of the model classes
# One small device per panel family, with ports linked, unlinked, alarmed
# and (access points and routers) carrying the internet link. The exact
# table entries compare the model of the basic-information reply, the
# substring entries the device record's model, so some profiles give the
# two different texts on purpose.
PANEL_GUIDS = {
    "ap": "{6A1C0E52-A9A0-4C3B-9E01-0000000A9002}",
    "mesh": "{6A1C0E52-B1A0-4C3B-9E01-0000000B1271}",
    "gateway": "{6A1C0E52-ACA0-4C3B-9E01-0000000AC273}",
    "bridge": "{6A1C0E52-B4A0-4C3B-9E01-0000000B4195}",
    "bridge4": "{6A1C0E52-B4A0-4C3B-9E01-0000000B4216}",
    "receiver": "{6A1C0E52-F1A0-4C3B-9E01-0000000F1221}",
    "sender": "{6A1C0E52-F1A0-4C3B-9E01-0000000F1222}",
    "unknown": "{6A1C0E52-A9A0-4C3B-9E01-0000000A9999}",
    "kt150": "{6A1C0E52-5150-4C3B-9E01-000000005150}",
    "kt119": "{6A1C0E52-5119-4C3B-9E01-000000005119}",
    "kv172": "{6A1C0E52-5172-4C3B-9E01-000000005172}",
    "kt140": "{6A1C0E52-5140-4C3B-9E01-000000005140}",
    "kt117": "{6A1C0E52-5117-4C3B-9E01-000000005117}",
    "kt143": "{6A1C0E52-5143-4C3B-9E01-000000005143}",
    "kt169": "{6A1C0E52-5169-4C3B-9E01-000000005169}",
    "kt259": "{6A1C0E52-5259-4C3B-9E01-000000005259}",
    "kt167": "{6A1C0E52-5167-4C3B-9E01-000000005167}",
    "kt114": "{6A1C0E52-5119-4C3B-9E01-000000005114}",
    "kt164": "{6A1C0E52-5119-4C3B-9E01-000000005164}",
    "kt166": "{6A1C0E52-5119-4C3B-9E01-000000005166}",
}


def panel_device(key, name, category, record_model, basic_model, ip, ports, alarms=(), extra=None,
                 description=None):
    guid = PANEL_GUIDS[key]
    serial = basic_model.replace("-", "")[:8] + "2026P" + guid[-4:-1]
    profile = {
        "device": {"guid": guid, "name": name, "category": category, "protocol": 0, "model": record_model,
                   "ipAddress": ip, "port": 80, "serialNumber": serial,
                   "macAddress": "5c:3e:0a:%s:%s:%s" % (guid[-7:-5], guid[-5:-3], guid[-3:-1])},
        "status": status(rnd.randint(3600, 5_000_000), rnd.randint(3, 40), 40.0, 88.0),
        "basicInfo": {"deviceName": name, "model": basic_model, "serialNumber": serial,
                      "macAddress": "5c:3e:0a:%s:%s:%s" % (guid[-7:-5], guid[-5:-3], guid[-3:-1]),
                      "firmwareVersion": "V1.2.0", "hardwareVersion": "1.0"},
        "workState": {"portStates": ports, "topLeftPort": ""},
        "panelStatus": {"panelWidth": 0, "panelHeight": 0, "panelList": []},
        "portAlarms": {"switchAlarmList": [{"port": p, "isAlarm": True} for p in alarms]},
    }
    if description:
        profile = {"device": profile.pop("device"), "description": description, **profile}
    if extra:
        profile.update(extra)
    return profile


def wan(state):
    state["internetConnection"] = "connected"
    return state


def model_panels():
    # Access point with two ports: the uplink carries the internet link.
    write("panel-ap-dual-port.json", panel_device(
        "ap", "Corridor AP", 125, "VK-Lq223", "VK-Lq223", "10.10.2.125", [
            wan(port_state(1, "LAN1", "electrical", "connected", "1000M")),
            port_state(2, "LAN2", "electrical", "disconnected", "1000M"),
            port_state(3, "WLAN", "wireless", "connected", "auto")]))
    # Mesh router: the record says "VK-Nx252-R", the basic information
    # "VK-Nx252", which the exact entry matches.
    write("panel-mesh-router.json", panel_device(
        "mesh", "Warehouse mesh router", 126, "VK-Nx252-R", "VK-Nx252", "10.10.2.126", [
            wan(port_state(1, "WAN", "electrical", "connected", "1000M")),
            port_state(2, "LAN1", "electrical", "connected", "1000M"),
            port_state(3, "LAN2", "electrical", "disconnected", "1000M"),
            port_state(4, "LAN3", "electrical", "connected", "100M"),
            port_state(5, "LAN4", "electrical", "connected", "1000M")], alarms=(4,)))
    # Wireless controller with a five-port gateway front.
    write("panel-gateway.json", panel_device(
        "gateway", "Depot wireless controller", 124, "VK-Gy243", "VK-Gy243", "10.10.2.124", [
            wan(port_state(1, "WAN", "electrical", "connected", "1000M")),
            port_state(2, "LAN1", "electrical", "connected", "1000M"),
            port_state(3, "LAN2", "electrical", "connected", "1000M"),
            port_state(4, "LAN3", "electrical", "disconnected", "1000M"),
            port_state(5, "LAN4", "electrical", "connected", "100M")], alarms=(3,),
        extra={"acCapabilities": {"isSupportAPGroupSearch": True, "isSupportTerminalSearch": True,
                                  "maxAPNum": 64}}))
    # Elevator bridge with three copper ports and its radio.
    write("panel-bridge.json", panel_device(
        "bridge", "Lift shaft bridge", 121, "VK-Bz195", "VK-Bz195", "10.10.2.121", [
            port_state(1, "LAN1", "electrical", "connected", "100M"),
            port_state(2, "LAN2", "electrical", "disconnected", "100M"),
            port_state(3, "LAN3", "electrical", "connected", "100M"),
            port_state(4, "WLAN", "wireless", "connected", "auto")], alarms=(3,)))
    write("panel-bridge-multiport.json", panel_device(
        "bridge4", "Yard bridge", 121, "VK-Bz216", "VK-Bz216", "10.10.2.122", [
            port_state(1, "LAN1", "electrical", "connected", "1000M"),
            port_state(2, "LAN2", "electrical", "connected", "1000M"),
            port_state(3, "LAN3", "electrical", "disconnected", "1000M"),
            port_state(4, "LAN4", "electrical", "connected", "1000M")], alarms=(2,)))
    # Fiber receiving card: the record's "VK-Fj221-SC" contains the
    # substring entry's "VK-Fj221"; the basic information says otherwise.
    write("panel-fiber-receiver.json", panel_device(
        "receiver", "Pole 7 receiver card", 122, "VK-Fj221-SC", "FJ221 receiver", "10.10.2.221", [
            port_state(1, "LAN", "electrical", "connected", "100M"),
            port_state(2, "FX", "optical", "connected", "1000M")], alarms=(2,)))
    write("panel-fiber-sender.json", panel_device(
        "sender", "Pole 7 sending unit", 122, "VK-Fj222", "VK-Fj222", "10.10.2.222", [
            port_state(1, "LAN", "electrical", "disconnected", "100M"),
            port_state(2, "FX", "optical", "connected", "1000M")]))
    # An access point whose model no table entry knows: no picture.
    write("panel-unknown-model.json", panel_device(
        "unknown", "Unlisted AP", 125, "VK-Lq999", "VK-Lq999", "10.10.2.199", [
            port_state(1, "LAN", "electrical", "connected", "1000M")],
        description="An access point whose model VK-Lq999 no entry of the panel table knows: Panel Status "
                    "stays empty, as for every model outside the table."))


def switch_panels():
    # One switch per family of switch model panels; any switch profile shows
    # any other model with ostrel-demo --model.
    def ports(media_of, count, down=(), speed="1000M"):
        return [port_state(n, "GE%d" % n, media_of(n), "disconnected" if n in down else "connected", speed)
                for n in range(1, count + 1)]
    write("panel-switch-kt150.json", panel_device(
        "kt150", "Gatehouse switch", 120, "VK-Kt150", "VK-Kt150", "10.10.3.150",
        ports(lambda n: "optical" if n in (11, 12) else "electrical", 13, down=(2, 5, 12)), alarms=(7,)))
    write("panel-switch-kt119.json", panel_device(
        "kt119", "Office floor switch", 120, "VK-Kt119", "VK-Kt119", "10.10.3.119",
        ports(lambda n: "electrical", 24, down=(4, 9, 10, 17, 22)), alarms=(3,)))
    write("panel-switch-kv172.json", panel_device(
        "kv172", "Camera aggregation switch", 120, "VK-Kv172", "VK-Kv172", "10.10.3.172",
        ports(lambda n: "optical" if n > 24 else "electrical", 28, down=(6, 13, 20, 27)), alarms=(11, 26)))
    write("panel-switch-kt140.json", panel_device(
        "kt140", "Fiber distribution switch", 120, "VK-Kt140", "VK-Kt140", "10.10.3.140",
        ports(lambda n: "optical", 52, down=(5, 18, 31, 44, 51)), alarms=(8, 50)))
    # Combination ports: an alarm on one shows on the half in use.
    write("panel-switch-kt117.json", panel_device(
        "kt117", "Parking switch", 120, "VK-Kt115", "VK-Kt115", "10.10.3.117",
        ports(lambda n: "optical" if n == 17 else "electrical", 18, down=(3, 8, 13)), alarms=(4, 17)))
    write("panel-switch-kt143.json", panel_device(
        "kt143", "Core fiber switch", 120, "VK-Kt143", "VK-Kt143", "10.10.3.143",
        ports(lambda n: "electrical" if n == 47 else "optical", 52, down=(6, 19, 30, 41, 50)), alarms=(10, 47)))
    write("panel-switch-kt169.json", panel_device(
        "kt169", "Perimeter switch", 120, "VK-Kt169", "VK-Kt169", "10.10.3.169",
        ports(lambda n: "electrical" if 25 <= n <= 48 else "optical", 52, down=(4, 15, 27, 38, 51)),
        alarms=(9, 30)))
    write("panel-switch-kt259.json", panel_device(
        "kt259", "Camera ring switch", 120, "VK-Kt141", "VK-Kt141", "10.10.3.141",
        ports(lambda n: "electrical" if 17 <= n <= 20 else "optical", 28, down=(2, 11, 20, 27)),
        alarms=(5, 18)))
    write("panel-switch-kt167.json", panel_device(
        "kt167", "Plant switch", 120, "VK-Kt167", "VK-Kt167", "10.10.3.167",
        ports(lambda n: "electrical" if n <= 4 else "optical", 28, down=(2, 7, 14, 26)), alarms=(3, 6)))
    # Port-order and logo models: the device names the corner of port 1.
    kt114 = panel_device(
        "kt114", "Lobby switch", 120, "VK-Kt114", "VK-Kt114", "10.10.3.114",
        ports(lambda n: "optical" if n == 18 else "electrical", 18, down=(3, 6, 9, 12, 15)), alarms=(3,))
    kt114["workState"]["topLeftPort"] = "portNO1"
    write("panel-switch-kt114.json", kt114)
    write("panel-switch-kt164.json", panel_device(
        "kt164", "Gate switch", 120, "VK-Kt164", "VK-Kt164", "10.10.3.164",
        ports(lambda n: "optical" if n >= 9 else "electrical", 10, down=(4, 8, 10)), alarms=(3,)))
    write("panel-switch-kt166.json", panel_device(
        "kt166", "Yard switch", 120, "VK-Kt166", "VK-Kt166", "10.10.3.166",
        ports(lambda n: "optical" if n in (26, 27) else "electrical", 28, down=(5, 10, 15, 20, 27, 28)),
        alarms=(3,)))


if __name__ == "__main__":
    switch28()
    switch52()
    controller()
    access_point()
    router()
    bridge()
    fiber()
    enterprise_router()
    model_panels()
    switch_panels()
