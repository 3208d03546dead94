#pragma once

#include <QString>

class QCoreApplication;

namespace HostResources {

// Registers the host's pictures, style sheet and translation with Qt's
// resource system (once; later calls do nothing).
void registerResources();

// Path of the compiled English translation inside the resources.
QString englishTranslationPath();

// Registers the resources and installs the English translation on the
// application; false when the translation could not be loaded.
bool installEnglishTranslation(QCoreApplication* app);

// Applies the client language's font (family and pixel size from the host
// toolkit's font table, for the language of the host's configuration) to
// the application, as the host does before it opens any window: the
// library's layouts are measured for it. Needs a QApplication.
void applyHostFont();

} // namespace HostResources
