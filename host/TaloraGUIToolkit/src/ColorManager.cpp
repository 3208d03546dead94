/*
 * Keeps the current skin in one process-wide value and answers colours and fonts from fixed
 * choices. The colour getters use the skin they are given, not the stored one.
 */
#include "TaloraGUIToolkit/ColorManager.h"

#include <atomic>

namespace TaloraGUIToolkit {

namespace {
// Atomic, so threads may read and set it without a lock.
std::atomic<int> g_skinType{SkinLight};
}

int getSkinType()
{
    return g_skinType.load();
}

void setSkinType(int skinType)
{
    g_skinType.store(skinType);
}

QString CColorManager::getFrameTextNorBtnColor(int skinType)
{
    // A value other than SkinDark gets the light colour.
    return skinType == SkinDark ? QStringLiteral("#b8c0cc") : QStringLiteral("#4a5666");
}

QString CColorManager::getFrameTextHovBtnColor(int skinType)
{
    return skinType == SkinDark ? QStringLiteral("#ffffff") : QStringLiteral("#1f5fae");
}

QString CColorManager::getHomeTabSelBorderColor(int skinType)
{
    return skinType == SkinDark ? QStringLiteral("#4f9bff") : QStringLiteral("#3c82dc");
}

FontInfo getFontInfoByLanguage(int languageId)
{
    FontInfo info;
    // The id asked for is kept even when the default case supplies the font: 7 returns languageId
    // 7 with DejaVu Sans.
    info.languageId = languageId;
    switch (languageId) {
    case 1:
        info.baseSize = 13;
        info.family = QStringLiteral("Noto Sans CJK SC");
        break;
    case 2:
        info.baseSize = 12;
        info.family = QStringLiteral("DejaVu Sans");
        break;
    default:
        info.baseSize = 12;
        info.family = QStringLiteral("DejaVu Sans");
        break;
    }
    return info;
}

} // namespace TaloraGUIToolkit
