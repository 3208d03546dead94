#pragma once

#include <QString>

namespace TaloraGUIToolkit {

class CFile
{
public:
    // The whole content of a file or resource as UTF-8 text; empty when it
    // cannot be read.
    static QString ReadAll(const QString& path);
};

} // namespace TaloraGUIToolkit
