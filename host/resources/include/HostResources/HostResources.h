#pragma once

#include <QString>

class QCoreApplication;

namespace HostResources {

// Registers the host's pictures, style sheet and translation with Qt's
// resource system (once; later calls do nothing).
void registerResources();

// Path of the compiled English translation inside the resources.
QString englishTranslationPath();

// Path of the client's own style sheet inside the resources: the look the
// host gives its whole application.
QString clientStyleSheetPath();

// Registers the resources and installs the English translation on the
// application; false when the translation could not be loaded.
bool installEnglishTranslation(QCoreApplication* app);

} // namespace HostResources
