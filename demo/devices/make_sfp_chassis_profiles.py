#!/usr/bin/env python3
"""Writes the demo switches of the middle-line SFP, stacked SFP and four-cage
SFP panels and two chassis switches whose boards the panels draw slot by
slot. Any of them shows another model of its family with ostrel-demo
--model.

Run it again after changing it; the output is deterministic.
"""
import random

import make_profiles as base

base.rnd = random.Random(20261228)
base.PANEL_GUIDS.update({
    "kt156": "{6A1C0E52-5156-4C3B-9E01-000000005156}",
    "kt159": "{6A1C0E52-5159-4C3B-9E01-000000005159}",
    "kt149": "{6A1C0E52-5149-4C3B-9E01-000000005149}",
    "kt175": "{6A1C0E52-5175-4C3B-9E01-000000005175}",
    "kt178": "{6A1C0E52-5178-4C3B-9E01-000000005178}",
})


def ports(media_of, count, down=()):
    return [base.port_state(n, "GE%d" % n, media_of(n), "disconnected" if n in down else "connected", "1000M")
            for n in range(1, count + 1)]


def board(slot, kind, inserted, info):
    return {"slotNo": slot, "groupNo": 0, "boardType": kind, "boardInserted": inserted,
            "state": "on" if inserted else "off", "info": info if inserted else "", "remark": "",
            "role": "master" if kind == "mainBoard" and inserted and slot == 0 else ""}


def chassis(key, name, model, ip, slots):
    # The ports of the boards fill the port pages; the panel shows the boards.
    return base.panel_device(key, name, 120, model, model, ip,
                             ports(lambda n: "optical" if n > 20 else "electrical", 24, down=(3, 11, 22)),
                             extra={"slotInfo": {"slotInfos": slots}})


# Optical 25 and 26 drawn in the middle-line cages 27 and 28.
base.write("panel-switch-kt156.json", base.panel_device(
    "kt156", "Parking deck switch", 120, "VK-Kt156", "VK-Kt156", "10.10.3.156",
    ports(lambda n: "optical" if n > 24 else "electrical", 26, down=(3, 10, 17, 26)), alarms=(8, 25)))
# Stacked cages 25 (upper) and 26 (lower).
base.write("panel-switch-kt159.json", base.panel_device(
    "kt159", "Lobby switch", 120, "VK-Kt159", "VK-Kt159", "10.10.3.159",
    ports(lambda n: "optical" if n > 24 else "electrical", 26, down=(5, 12, 21, 26)), alarms=(2, 25)))
# 48 copper ports and four cages in a row.
base.write("panel-switch-kt149.json", base.panel_device(
    "kt149", "Control room switch", 120, "VK-Kt149-M", "VK-Kt149", "10.10.3.149",
    ports(lambda n: "optical" if n > 48 else "electrical", 52, down=(4, 15, 26, 33, 40, 47, 51)),
    alarms=(9, 50)))
# Main boards in slots 0 and 1, interface boards from slot 2, inserted and empty.
base.write("panel-switch-kt175.json", chassis(
    "kt175", "Core chassis switch", "VK-Kt175", "10.10.3.175", [
        board(0, "mainBoard", True, "MPU-A"), board(1, "mainBoard", False, ""),
        board(2, "interfaceBoard", True, "48GE"), board(3, "interfaceBoard", True, "24SFP"),
        board(4, "interfaceBoard", False, ""), board(5, "interfaceBoard", True, "8XG"),
        board(6, "interfaceBoard", False, ""), board(7, "interfaceBoard", True, "48GE")]))
# The small chassis whose second main board slot holds an interface board.
base.write("panel-switch-kt178.json", chassis(
    "kt178", "Edge chassis switch", "VK-Kt178", "10.10.3.178", [
        board(0, "mainBoard", True, "MPU-S"), board(1, "interfaceBoard", True, "24GE"),
        board(2, "interfaceBoard", False, "")]))
