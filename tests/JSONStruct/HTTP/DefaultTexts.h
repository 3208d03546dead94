/*
 * Supplies shared default JSON as macros that expand to raw string literals, so a table row can
 * paste them between its own literals and get one text at compile time. HEAD has no braces, so the
 * row adds them and may append keys; the other texts are complete objects.
 */
#pragma once

// Default outputs that several records' tables share: the four head keys of
// a resource element, and the device record with its nested records.

#define HEAD R"("guid":"","name":"","no":0,"online":false)"
#define LOGIN_FAIL R"({"lock":false,"retryTimes":0,"lockTime":0})"
#define UPGRADE R"({"state":0,"progress":0,"code":"0-0","version":"","newVersion":"","content":""})"
// LOGIN_FAIL and UPGRADE go in as values, so the literal before each ends in a colon and the one
// after starts with a comma. Not every default is zero: failTimes is -1, textSearchMaxNum is 128,
// and showClientRemote and securityHasSet are true.
#define DEVICE_RESPONSE \
    R"({"guid":"","alias":"","deviceCategory":0,"deviceType":0,"deviceClass":0,"addMode":0,"address":"",)" \
    R"("port":0,"deviceInfo":"","username":"","password":"","serialNo":"","loginMode":0,"enableDDNS":false,)" \
    R"("useTls":0,"upnpMappingMode":0,"deviceMode":0,"encrypt":false,"streamKey":"","isOnline":false,"code":"",)" \
    R"("loginIp":"","loginPort":0,"httpPort":0,"loginFailParam":)" LOGIN_FAIL \
    R"(,"startChanNo":0,"startDChanNo":0,"startTalkDChan":0,"audioChanNum":0,"encodeType":0,"softwareVersion":"",)" \
    R"("supportWeb":false,"supportWebInsert":false,"showClientRemote":true,"supportClientVCAConfig":false,)" \
    R"("securityHasSet":true,"support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,)" \
    R"("componentId":"","encryptLevel":0,"sdkLoginMode":0,"supportZUNDA":0,"loginAbnormalEnable":false,)" \
    R"("loginTime":"","ipAddress":"","failTimes":-1,"deviceUpgrade":)" UPGRADE \
    R"(,"access_key":"","secret_key":"","channelList":[],"taskList":[],"alarmInputList":[],"alarmOutputList":[],)" \
    R"("radarList":[],"doorList":[],"cardReaderList":[],"laneControllerList":[],"relayList":[],"partitionList":[],)" \
    R"("zoneList":[],"portList":[],"audioInputList":[],"broadcastList":[],"AudioCompliance":false,)" \
    R"("analyzeSupportNewTask":false,"supportTextSearch":false,"textSearchMaxNum":128})"
