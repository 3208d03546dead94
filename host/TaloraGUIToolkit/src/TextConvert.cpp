/*
 * Decodes a zero-terminated text, accepting the UTF-8 result only when it is complete.
 */
#include "TaloraGUIToolkit/TextConvert.h"

#include <QTextCodec>

namespace TaloraGUIToolkit {

QString ConvertToUnicode(const char* text, QTextCodec* codec)
{
    if (!text)
        return QString();
    if (codec)
        return codec->toUnicode(text);
    QTextCodec::ConverterState state;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    const QString decoded = utf8->toUnicode(text, static_cast<int>(qstrlen(text)), &state);
    // A text cut inside a character counts too: the bytes 41 C3 leave one over and are read as
    // Latin-1.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    return QString::fromLatin1(text);
}

} // namespace TaloraGUIToolkit
