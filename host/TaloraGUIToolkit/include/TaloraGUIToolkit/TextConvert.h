#pragma once

#include <QString>

class QTextCodec;

namespace TaloraGUIToolkit {

// A device's byte text as a QString: through `codec` when one is given,
// otherwise as UTF-8, falling back to Latin-1 for bytes that are not valid
// UTF-8 (older devices send single-byte texts). A null text gives an empty
// string.
QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);

} // namespace TaloraGUIToolkit
