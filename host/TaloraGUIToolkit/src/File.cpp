/*
 * Reads a whole file as raw bytes, without newline translation, and decodes them as UTF-8.
 */
#include "TaloraGUIToolkit/File.h"

#include <QFile>

namespace TaloraGUIToolkit {

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace TaloraGUIToolkit
