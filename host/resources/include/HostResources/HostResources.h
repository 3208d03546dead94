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

// Applies the client language's font (family and pixel size from the host
// toolkit's font table, for the language of the host's configuration) to
// the application, as the host does before it opens any window: the
// library's layouts are measured for it. Needs a QApplication.
void applyHostFont();

// Gives the application the client's own style sheet (clientStyleSheetPath),
// as the host does before it opens any window: a sheet set later does not
// reach widgets that carry style sheets of their own. Needs a QApplication.
void applyHostStyle();

} // namespace HostResources
