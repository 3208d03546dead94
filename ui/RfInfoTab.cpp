/*
 * Shows one radio's record by writing its values into the form and choosing text, picture and
 * style from the interference level. The pictures are loaded once in the constructor, owned by
 * m_pixmaps and freed in the destructor. setRfInfo only looks them up, so each key it uses must
 * have an entry there.
 */
#include "ui/RfInfoTab.h"

#include <QPixmap>

#include "Vantel/Log.h"
#include "ui_RfInfoTab.h"

namespace ostrel {

namespace {

const char* const kNormalStyle = "color: rgb(41, 204, 64);font: bold 21px;";
const char* const kInterferenceStyle = "color: rgb(203, 94, 94);font: bold 21px;";

} // namespace

CRfInfoTab::CRfInfoTab(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    m_pixmaps[NormalPicture] = new QPixmap(QStringLiteral(":/Talora/Ostrel/Images/APDevice/channel_status_normal.png"));
    m_pixmaps[InterferencePicture] =
        new QPixmap(QStringLiteral(":/Talora/Ostrel/Images/APDevice/channel_status_interference.png"));
    // Has no image path, yet needs an entry because setRfInfo dereferences the stored pointer.
    m_pixmaps[NoPicture] = new QPixmap(QString());
}

CRfInfoTab::~CRfInfoTab()
{
    for (auto& entry : m_pixmaps)
        delete entry.second;
    m_pixmaps.clear();
}

const QPixmap* CRfInfoTab::picture(int key) const
{
    // Searches with find, since the index operator would insert a null entry for an unknown key.
    const auto it = m_pixmaps.find(key);
    return it == m_pixmaps.end() ? nullptr : it->second;
}

void CRfInfoTab::setRfInfo(const Abilex::rfInfo& info)
{
    m_ui.m_pSendRateValueLabel->setValue(static_cast<double>(info.sendUsage));
    m_ui.m_pReceiveRateLabel->setValue(static_cast<double>(info.receiveUsage));
    m_ui.m_pTransmitPowerLabel->setText(QStringLiteral("%1").arg(info.transmitPower));
    m_ui.m_pChannelLabel->setText(QStringLiteral("%1").arg(info.channel));

    const int level = info.interferenceLevel;
    // Level 0 and 15 to 20 count as normal, 10 to 14 as interference; 7 or 21 falls through to the
    // last branch, which blanks text and picture.
    if (level == 0 || (level >= 15 && level <= 20)) {
        m_ui.m_pChannelStatusLabel->setText(tr("Normal"));
        m_ui.m_pChannelStatusPixLabel->setPixmap(*m_pixmaps[NormalPicture]);
        m_ui.m_pChannelStatusLabel->setStyleSheet(QLatin1String(kNormalStyle));
    } else if (level >= 10 && level <= 14) {
        m_ui.m_pChannelStatusLabel->setText(tr("InterferenceULcuQKdYGZ"));
        m_ui.m_pChannelStatusPixLabel->setPixmap(*m_pixmaps[InterferencePicture]);
        m_ui.m_pChannelStatusLabel->setStyleSheet(QLatin1String(kInterferenceStyle));
    } else {
        // The colour of the previous record stays.
        m_ui.m_pChannelStatusLabel->setText(tr(""));
        m_ui.m_pChannelStatusPixLabel->setPixmap(*m_pixmaps[NoPicture]);
        VANTEL_LOG_ERROR("Out of channel interference range");
    }
}

} // namespace ostrel
