/*
 * Gives the application its language, font and look. The translation and style sheet steps call
 * registerResources first, so a caller may use them in either order; the font comes from the
 * toolkit's table and needs no resources.
 */
#include "HostResources/HostResources.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTranslator>

#include <mutex>

#include "Quellon/ConfigMgr.h"
#include "TaloraGUIToolkit/ColorManager.h"

// Q_INIT_RESOURCE must be used from the global namespace.
static void initHostResources()
{
    Q_INIT_RESOURCE(host_resources);
}

namespace HostResources {

void registerResources()
{
    static std::once_flag once;
    // Threads that arrive together wait here until the one registration has finished.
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
    // The application is the parent and so owns the translator; only a failed load deletes it
    // here.
    auto* candidate = new QTranslator(app);
    if (!candidate->load(englishTranslationPath())) {
        delete candidate;
        return false;
    }
    app->installTranslator(candidate);
    // Remembered only after success, so a later call can try a failed load again.
    translator = candidate;
    return true;
}

void applyHostFont()
{
    const TaloraGUIToolkit::FontInfo info =
        TaloraGUIToolkit::getFontInfoByLanguage(quellon::CConfigMgr::getInstance()->languageId);
    QFont font = QApplication::font();
    // An empty family keeps the current one; the pixel size is set either way.
    if (!info.family.isEmpty())
        font.setFamily(info.family);
    font.setPixelSize(info.baseSize);
    QApplication::setFont(font);
}

void applyHostStyle()
{
    registerResources();
    QFile sheet(clientStyleSheetPath());
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

} // namespace HostResources
