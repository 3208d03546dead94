#include "HostResources/HostResources.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

// Q_INIT_RESOURCE must be used from the global namespace.
static void initHostResources()
{
    Q_INIT_RESOURCE(host_resources);
}

namespace HostResources {

void registerResources()
{
    static std::once_flag once;
    std::call_once(once, initHostResources);
}

QString englishTranslationPath()
{
    return QStringLiteral(":/Ostrel/Translations/ostrel_en.qm");
}

QString clientStyleSheetPath()
{
    return QStringLiteral(":/Quellon/Qss/Qss/Client/Client.qss");
}

bool installEnglishTranslation(QCoreApplication* app)
{
    registerResources();
    if (!app)
        return false;
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* candidate = new QTranslator(app);
    if (!candidate->load(englishTranslationPath())) {
        delete candidate;
        return false;
    }
    app->installTranslator(candidate);
    translator = candidate;
    return true;
}

} // namespace HostResources
