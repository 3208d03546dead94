// The logical panel on the screen: the canvas in the drawing area, scaled
// down when it does not fit, the magnifier over a scaled canvas, and the
// title, legend and stack-master operations of the device page.

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"
#include "ui_PanelStatusBase.h"

namespace ostrel {

namespace {

// Matched exactly, including case; every other role is shown as not master.
const char* const kMasterRole = "master";

// Integer halving that rounds down, also for negative differences.
int floorHalf(int value)
{
    // Plain division rounds towards zero: -3 / 2 is -1, while this gives -2. Negative values occur
    // when the canvas is higher than the drawing area.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// Style sheet rules that select by object name are not applied again when the name changes, so the
// widget has to be unpolished and polished after each renaming.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// The flags turn the child into a window of its own, so it can reach beyond the panel's edges,
// while the parent still owns and deletes it.
CPartPixmap::CPartPixmap(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_pLabel(new QLabel())
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pLabel);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
}

void CPartPixmap::setPixmap(const QPixmap& pixmap)
{
    m_pLabel->setPixmap(pixmap);
    // Resized at once, because paintEvent() reads width() and height() right afterwards to place
    // the popup.
    resize(pixmap.size());
}

LogicalMagnifierGeometry logicalMagnifierGeometry(const QPoint& areaPos, const QSize& areaSize, const QSize& canvasSize,
                                                  const QPoint& mouse, bool leftAligned)
{
    LogicalMagnifierGeometry g;
    // Only the width decides. A canvas that fits is drawn at full size, and outline and source
    // stay empty; left alignment also puts it at the top instead of centring it vertically.
    if (canvasSize.width() <= areaSize.width()) {
        const QPoint at = leftAligned ? areaPos
                                      : areaPos + QPoint(floorHalf(areaSize.width() - canvasSize.width()),
                                                         floorHalf(areaSize.height() - canvasSize.height()));
        g.drawn = QRect(at, canvasSize);
        return g;
    }

    g.scaled = true;
    // For an area of 400 x 100 at x = 10 and a canvas 800 wide, k is 0.5 and the drawn height 50,
    // placed 25 below the area's top. With the mouse at x = 250 the outline starts at 200, and the
    // source at (200 - 10) / 0.5 = 380 with a width of 100 / 0.5 = 200.
    const double k = static_cast<double>(areaSize.width()) / canvasSize.width();
    const QSize scaled(areaSize.width(), static_cast<int>(std::ceil(areaSize.height() * k)));
    g.drawn = QRect(QPoint(areaPos.x(), areaPos.y() + floorHalf(areaSize.height() - scaled.height())), scaled);

    // The square under the mouse, kept inside the scaled canvas. The mouse
    // point is in the panel's coordinates, like the drawing area's position.
    const int h = areaSize.height();
    int left = mouse.x() - h / 2;
    if (left < areaPos.x())
        left = areaPos.x();
    // Near the right edge the outline stops moving: with the area at 10, a width of 400 and h =
    // 100, it starts no further right than 310.
    if (mouse.x() + h / 2 > areaPos.x() + scaled.width())
        left = areaPos.x() - h + scaled.width();
    g.outline = QRect(left, g.drawn.y(), h, scaled.height());

    // The same square in the full-size canvas.
    const int sourceWidth = static_cast<int>(h / k);
    int sourceX = static_cast<int>((left - areaPos.x()) / k);
    // Keeps the cut-out from running past the canvas's right edge.
    if (sourceX + sourceWidth > canvasSize.width())
        sourceX = canvasSize.width() - sourceWidth;
    g.source = QRect(sourceX, 0, sourceWidth, canvasSize.height());
    return g;
}

// Records hover and mouse position and leaves all drawing to paintEvent(). Only the drawing area
// sets the hover flag, since the magnifier belongs to it alone. Paint events change nothing here,
// so a repaint does not cause another one.
bool CSwitchLogicalPanel::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* area = m_pUi->m_pPanelPanelFrame;
    bool changed = false;
    if (watched == area && event->type() == QEvent::Enter) {
        m_bHovered = true;
        changed = true;
    } else if (watched == area && event->type() == QEvent::Leave) {
        m_bHovered = false;
        changed = true;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched == this || watched == area) {
            // Kept in the panel's own coordinates, whichever of the two
            // received the event.
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            // An area at (10, 30) turns its local point (5, 5) into (15, 35), which
            // logicalMagnifierGeometry() can compare with the area's position.
            m_mousePoint = watched == area ? area->mapTo(this, pos) : pos;
            changed = true;
        }
        break;
    default: break;
    }
    if (changed)
        update();
    return CPanelStatusBase::eventFilter(watched, event);
}

void CSwitchLogicalPanel::paintEvent(QPaintEvent* event)
{
    QWidget* area = m_pUi->m_pPanelPanelFrame;
    // Nothing is drawn before the first layout has made a canvas, nor after showNoData() has
    // hidden the area.
    if (area->isVisible() && !m_canvas.isNull()) {
        const QPoint areaPos = area->pos();
        const LogicalMagnifierGeometry g =
            logicalMagnifierGeometry(areaPos, area->size(), m_canvas.size(), m_mousePoint, m_bLeftAligned);
        QPainter painter(this);
        if (!g.scaled) {
            painter.drawPixmap(g.drawn.topLeft(), m_canvas);
            // The window grew: nothing is magnified any more.
            m_pPartPixmap->hide();
        } else {
            // The target size already holds the wanted proportions, so the aspect ratio is not
            // applied a second time.
            painter.drawPixmap(g.drawn.topLeft(),
                               m_canvas.scaled(g.drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
            if (!m_bHovered) {
                m_pPartPixmap->hide();
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(g.outline);
                m_pPartPixmap->setPixmap(m_canvas.copy(g.source));
                const QPoint global = area->mapToGlobal(QPoint(0, 0));
                // Centres the popup over the mouse, with its bottom at the area's top edge. For an
                // area at global x 500, a popup 200 wide and a mouse 240 into the area, x is 500 -
                // 100 + 240 = 640, so the popup's middle is at 740.
                m_pPartPixmap->move(global.x() - m_pPartPixmap->width() / 2 + (m_mousePoint.x() - areaPos.x()),
                                    global.y() - m_pPartPixmap->height());
                m_pPartPixmap->show();
            }
        }
    }
    QWidget::paintEvent(event);
}

QString CSwitchLogicalPanel::slotTitle() const
{
    return m_pUi->slotIDTextLabel->text();
}

// Each prepend puts its text in front of what is there, so the last call ends up leftmost: "A" and
// then "B" on an empty title read "B A ", with a trailing blank.
void CSwitchLogicalPanel::prependSlotState(const QString& text)
{
    m_pUi->slotIDTextLabel->setText(text + QLatin1Char(' ') + m_pUi->slotIDTextLabel->text());
}

void CSwitchLogicalPanel::prependSlotNumber(const QString& text)
{
    m_pUi->slotIDTextLabel->setText(text + QLatin1Char(' ') + m_pUi->slotIDTextLabel->text());
}

void CSwitchLogicalPanel::prependSlotInfo(const QString& text)
{
    m_pUi->slotIDTextLabel->setText(text + QLatin1Char(' ') + m_pUi->slotIDTextLabel->text());
}

void CSwitchLogicalPanel::appendSlotRemark(const QString& text)
{
    m_pUi->slotIDTextLabel->setText(m_pUi->slotIDTextLabel->text() + QLatin1Char(' ') + text);
}

void CSwitchLogicalPanel::showNoData(const Abilex::Panel& layout, const QString& text)
{
    m_pUi->slotIDTextLabel->setText(tr("SlotNo") + QLatin1Char(' ') + QString::number(layout.slotNo));
    m_pUi->slotIDTextLabel->show();
    setLegendVisible(false);

    m_pNoDataLabel = new QLabel(this);
    // The name is set before the polish() below, so that style sheet rules for it can take effect.
    m_pNoDataLabel->setObjectName(QStringLiteral("labelNodata"));
    m_pUi->m_pPanelPanelFrame->hide();
    m_pNoDataLabel->setAlignment(Qt::AlignCenter);
    m_pNoDataLabel->setText(text);

    m_pUi->verticalLayout->setSpacing(3);
    m_pUi->verticalLayout->addWidget(m_pNoDataLabel);
    m_pUi->horizontalLayout_7->setSpacing(3);
    style()->polish(m_pNoDataLabel);
}

void CSwitchLogicalPanel::setLegendVisible(bool visible)
{
    for (QWidget* legend :
         {static_cast<QWidget*>(m_pUi->label), static_cast<QWidget*>(m_pUi->label_2),
          static_cast<QWidget*>(m_pUi->optionalIconLabel), static_cast<QWidget*>(m_pUi->optionalTextLabel),
          static_cast<QWidget*>(m_pUi->label_3), static_cast<QWidget*>(m_pUi->label_4),
          static_cast<QWidget*>(m_pUi->label_5), static_cast<QWidget*>(m_pUi->label_6),
          static_cast<QWidget*>(m_pUi->label_7), static_cast<QWidget*>(m_pUi->label_8),
          static_cast<QWidget*>(m_pUi->label_9), static_cast<QWidget*>(m_pUi->label_10)})
        legend->setVisible(visible);
    // Outside stack mode the stack icon and its text are left as they are; showSlotPanel() sets
    // them from the same flag.
    if (m_bStackMode) {
        m_pUi->m_pStackIcon->setVisible(visible);
        m_pUi->m_pStackLable->setVisible(visible);
    }
}

// Turning the indicator on only sets the mode and refreshes the style; the master labels appear
// through setMasterRole(). Call it before showSlotPanel(), which reads the mode for the stack
// icon.
void CSwitchLogicalPanel::setMasterIndicatorVisible(bool visible)
{
    m_bStackMode = visible;
    if (!visible) {
        m_pUi->m_pLabelMaster->hide();
        m_pUi->m_pLabelMaster_2->hide();
        m_pUi->m_pLabelMaster_4->hide();
        m_pUi->m_pLabelMaster_5->hide();
        m_pUi->m_pLeftMaster->setObjectName(QStringLiteral("m_pLeftMaster"));
        m_pUi->m_pRightMaster->setObjectName(QStringLiteral("m_pRightMaster"));
    }
    repolish(m_pUi->m_pLeftMaster);
    repolish(m_pUi->m_pRightMaster);
}

void CSwitchLogicalPanel::setMasterRole(const std::string& role)
{
    if (role == kMasterRole) {
        m_pUi->m_pLabelMaster->setText(tr("TheMain"));
        m_pUi->m_pLabelMaster_4->setText(tr("TheMain"));
        m_pUi->m_pLabelMaster->show();
        m_pUi->m_pLabelMaster_2->show();
        m_pUi->m_pLabelMaster_4->show();
        m_pUi->m_pLabelMaster_5->show();
        // The object name acts as the style switch for the two side frames; the other branch
        // restores the plain name, so a panel that loses the role also loses the look.
        m_pUi->m_pLeftMaster->setObjectName(QStringLiteral("m_pLeftMaster_main"));
        m_pUi->m_pRightMaster->setObjectName(QStringLiteral("m_pRightMaster_main"));
    } else {
        m_pUi->m_pLeftMaster->setObjectName(QStringLiteral("m_pLeftMaster"));
        m_pUi->m_pRightMaster->setObjectName(QStringLiteral("m_pRightMaster"));
        m_pUi->m_pLabelMaster->hide();
        m_pUi->m_pLabelMaster_2->hide();
        m_pUi->m_pLabelMaster_4->hide();
        m_pUi->m_pLabelMaster_5->hide();
    }
    repolish(m_pUi->m_pLeftMaster);
    repolish(m_pUi->m_pRightMaster);
}

void CSwitchLogicalPanel::setSlotTitleVisible(bool showTitle, bool showLegends, bool showTitleRow)
{
    if (showTitle) {
        m_pUi->slotIDTextLabel->show();
        setLegendVisible(showLegends);
    } else {
        // The text is dropped, not just hidden, so the title has to be built again before it is
        // next shown.
        m_pUi->slotIDTextLabel->clear();
        m_pUi->slotIDTextLabel->hide();
        m_pUi->m_pLabelMaster_3->hide();
        m_pUi->m_pLabelMaster_6->hide();
    }
    m_pUi->titleWidget->setVisible(showTitleRow);
}

void CSwitchLogicalPanel::setMasterFramesVisible(bool visible)
{
    m_pUi->m_pLeftMaster->setVisible(visible);
    m_pUi->m_pRightMaster->setVisible(visible);
}

void CSwitchLogicalPanel::setLeftAligned(bool leftAligned)
{
    // Takes effect at the next paint, and only while the canvas fits the area unscaled.
    m_bLeftAligned = leftAligned;
}

} // namespace ostrel
