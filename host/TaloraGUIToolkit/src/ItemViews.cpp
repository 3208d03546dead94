/*
 * Sets up the toolkit's tree and table looks on one common base, which repeats Qt's clicked signal
 * as SignalClicked. Both views hide the root decoration, so top-level rows read as a flat list.
 */
#include "TaloraGUIToolkit/ItemViews.h"

#include <QHeaderView>

namespace TaloraGUIToolkit {

CAbstractItemView::CAbstractItemView(QWidget* parent)
    : QTreeView(parent)
{
    // Connected signal to signal in one direction: an owner that emits SignalClicked reaches its
    // listeners without clicked being emitted.
    connect(this, &QAbstractItemView::clicked, this, &CAbstractItemView::SignalClicked);
}

CTreeView::CTreeView(QWidget* parent)
    : CAbstractItemView(parent)
{
    setRootIsDecorated(false);
    // Lets the view measure one row and use that height for the others, which holds because the
    // style fixes the item height at 26 pixels.
    setUniformRowHeights(true);
    setStyleSheet(QStringLiteral("QTreeView{background:#ffffff;border:1px solid #dde1e6;outline:0;}"
                                 "QTreeView::item{height:26px;padding-left:8px;color:#2b3a4d;}"
                                 "QTreeView::item:hover{background:#eef3fa;}"
                                 "QTreeView::item:selected{background:#dbe8f8;color:#1f5fae;font-weight:bold;}"));
}

CTableView::CTableView(QWidget* parent)
    : CAbstractItemView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // The stripes take their second colour from alternate-background-color in the style sheet
    // below.
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setStretchLastSection(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStyleSheet(QStringLiteral(
        // The text colour on the view, not on its items, so that a model's
        // foreground role still colours single cells.
        "QTreeView{background:#ffffff;alternate-background-color:#f5f7fa;border:1px solid #dde1e6;outline:0;"
        "color:#2b3a4d;}"
        "QTreeView::item{height:30px;}"
        "QTreeView::item:selected{background:#dbe8f8;color:#1f5fae;}"
        "QHeaderView::section{background:#e9edf2;color:#2b3a4d;border:none;"
        "border-right:1px solid #dde1e6;padding:6px;font-weight:bold;}"));
}

} // namespace TaloraGUIToolkit
