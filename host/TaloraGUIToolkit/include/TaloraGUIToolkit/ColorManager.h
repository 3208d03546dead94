#pragma once

#include <QString>

namespace TaloraGUIToolkit {

enum SkinType
{
    SkinLight = 0,
    SkinDark = 1,
};

// The skin the client currently shows (light unless set otherwise).
int getSkinType();
void setSkinType(int skinType);

// Colours of the client's frame for one skin, as "#rrggbb" texts.
class CColorManager
{
public:
    static QString getFrameTextNorBtnColor(int skinType);
    static QString getFrameTextHovBtnColor(int skinType);
    static QString getHomeTabSelBorderColor(int skinType);
};

// The font description of one client language.
struct FontInfo
{
    int languageId = 0;
    int weight = 50;
    int baseSize = 12; // in pixels
    QString family;
};

// Known languages: 0 English, 1 Simplified Chinese, 2 Russian; any other id
// gets the English description.
FontInfo getFontInfoByLanguage(int languageId);

} // namespace TaloraGUIToolkit
