/*
 * Turns profile files on disk into what the demo works with: a list of entries, one resolved path,
 * a capability record, or profile text with another model string. The functions share no state and
 * are chained by their callers through plain strings: a path goes into readText(), its text may
 * pass through withModel(), and the result goes into capabilitiesOf(). Failures show in the return
 * value alone, as an empty string, a shorter list, a default record or the unchanged text.
 */
#include "DemoHost.h"

#include <cjson/cJSON.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Simulator/DeviceProfile.h"

namespace demo {

std::string readText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

std::vector<ProfileEntry> listProfiles(const std::string& folder)
{
    std::vector<ProfileEntry> list;
    const QDir dir(QString::fromStdString(folder));
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        simulator::DeviceProfile profile;
        // A file that does not load as a profile is skipped without a message, so the list can be
        // shorter than the folder's count of .json files.
        if (!simulator::DeviceProfile::fromFile(info.absoluteFilePath().toStdString(), profile))
            continue;
        ProfileEntry entry;
        entry.file = info.fileName().toStdString();
        entry.path = info.absoluteFilePath().toStdString();
        entry.guid = profile.device.guid;
        entry.name = profile.device.name;
        entry.description = profile.description;
        entry.category = static_cast<int>(profile.device.category);
        entry.protocol = profile.device.accessProtocol;
        list.push_back(entry);
    }
    return list;
}

std::string resolveProfile(const std::string& folder, const std::string& nameOrPath)
{
    const QString given = QString::fromStdString(nameOrPath);
    // A path is tried first, relative to the working directory, so a file there wins over one of
    // the same name in the profile folder. Otherwise "switch-28-poe" is looked up in the folder as
    // given and then as "switch-28-poe.json".
    if (QFileInfo(given).isFile())
        return QFileInfo(given).absoluteFilePath().toStdString();
    const QDir dir(QString::fromStdString(folder));
    for (const QString& candidate : {given, given + QStringLiteral(".json")}) {
        const QFileInfo info(dir.filePath(candidate));
        if (info.isFile())
            return info.absoluteFilePath().toStdString();
    }
    return std::string();
}

namespace {

void replaceModel(cJSON* object, const std::string& model)
{
    // Also false for a null pointer, so a section the profile lacks is skipped rather than
    // created.
    if (!cJSON_IsObject(object))
        return;
    cJSON* value = cJSON_CreateString(model.c_str());
    // Both branches hand the new string item to the object, which frees it together with the tree.
    if (cJSON_GetObjectItem(object, "model"))
        cJSON_ReplaceItemInObject(object, "model", value);
    else
        cJSON_AddItemToObject(object, "model", value);
}

} // namespace

std::string withModel(const std::string& profileText, const std::string& model)
{
    cJSON* root = cJSON_Parse(profileText.c_str());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return profileText;
    }
    replaceModel(cJSON_GetObjectItem(root, "device"), model);
    replaceModel(cJSON_GetObjectItem(root, "basicInfo"), model);
    if (cJSON* kavro = cJSON_GetObjectItem(root, "kavro"); cJSON_IsObject(kavro))
        replaceModel(cJSON_GetObjectItem(kavro, "deviceDescription"), model);
    char* printed = cJSON_PrintUnformatted(root);
    std::string text = printed ? printed : profileText;
    // The text was copied into a std::string above, so cJSON's buffer can go now, and the tree
    // after it.
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}

protocol::SwitchCapabilities capabilitiesOf(const std::string& profileText)
{
    simulator::DeviceProfile profile;
    if (!simulator::DeviceProfile::fromJson(profileText, profile))
        return protocol::SwitchCapabilities();
    return simulator::capabilitiesOf(profile);
}

} // namespace demo
