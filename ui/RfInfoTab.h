#pragma once

#include <QWidget>

#include <map>

#include "Abilex/WirelessRecords.h"
#include "ui_RfInfoTab.h"

class QPixmap;

namespace ostrel {

// One radio of an access point: channel, transmit power, the two channel
// utilisations as ring charts and the channel state as a coloured text with
// a picture. Shows whatever record it is given; no timer, no query.
class CRfInfoTab : public QWidget
{
    Q_OBJECT
public:
    // Keys of the picture map.
    enum ChannelPicture
    {
        NormalPicture = 0,
        InterferencePicture = 1,
        NoPicture = 2,
    };

    explicit CRfInfoTab(QWidget* parent = nullptr);
    ~CRfInfoTab() override;

    void setRfInfo(const Abilex::rfInfo& info);

    // Read access for owners and tests.
    Ui::RfInfoTab* form() { return &m_ui; }
    const QPixmap* picture(int key) const;

private:
    // A member of the tab; its widgets belong to the tab through Qt parenthood.
    Ui::RfInfoTab m_ui{};
    std::map<int, QPixmap*> m_pixmaps;
};

} // namespace ostrel
