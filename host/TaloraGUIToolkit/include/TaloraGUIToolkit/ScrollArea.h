/*
 * A scroll area without the frame that QScrollArea draws around its viewport by default.
 */
#pragma once

#include <QScrollArea>

namespace TaloraGUIToolkit {

class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
    }
};

} // namespace TaloraGUIToolkit
