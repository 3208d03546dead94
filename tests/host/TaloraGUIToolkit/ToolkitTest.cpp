/*
 * Drives the toolkit's dialog, item view, filter model, font and colour tables and file reader
 * through their public interfaces. The widget tests show real windows and send real clicks, then
 * read the outcome from signal spies. Each test builds its own objects, so none depends on another
 * having run first.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

#include "TaloraGUIToolkit/BaseDialog.h"
#include "TaloraGUIToolkit/ColorManager.h"
#include "TaloraGUIToolkit/File.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"

namespace {

using namespace TaloraGUIToolkit;

TEST(BaseDialog, TitleCloseButtonAndContent)
{
    CBaseDialog dialog;
    dialog.SetTitle(QStringLiteral("Status"));
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Status"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Status"));
    ASSERT_NE(dialog.GetSetUpUiWidget(), nullptr);
    EXPECT_EQ(dialog.GetSetUpUiWidget()->parentWidget(), &dialog);

    dialog.SetCloseBtnVisible(false);
    EXPECT_FALSE(dialog.IsCloseBtnVisible());
    dialog.SetCloseBtnVisible(true);
    EXPECT_TRUE(dialog.IsCloseBtnVisible());

    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The button is found by its object name, so the dialog has to keep that name. The spy must
    // already be connected, because click() emits before it returns.
    dialog.findChild<QToolButton*>(QStringLiteral("TaloraDialogCloseBtn"))->click();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ItemViews, ClicksAreReportedAsSignalClicked)
{
    CStandardItemModel model;
    model.appendRow(new CStandardItem(QStringLiteral("one")));
    model.appendRow(new CStandardItem(QStringLiteral("two")));
    CTreeView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    // Until the window is exposed its layout may not be final, and the rectangle taken below could
    // miss the row.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &CAbstractItemView::SignalClicked);
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the view itself.
    const QRect rect = view.visualRect(model.index(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toModelIndex().row(), 1);
}

TEST(ItemModels, MultiColumnFilterNeedsEveryColumnToMatch)
{
    CStandardItemModel model;
    model.appendRow({new CStandardItem(QStringLiteral("port1")), new CStandardItem(QStringLiteral("up"))});
    model.appendRow({new CStandardItem(QStringLiteral("port2")), new CStandardItem(QStringLiteral("down"))});
    model.appendRow({new CStandardItem(QStringLiteral("uplink")), new CStandardItem(QStringLiteral("up"))});
    CMutilColumnFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setColumnFilter(1, QStringLiteral("up"));
    EXPECT_EQ(proxy.rowCount(), 2);
    // Filters add up: "up" in column 1 kept port1 and uplink, and "port" in column 0 now drops
    // uplink, leaving port1.
    proxy.setColumnFilter(0, QStringLiteral("port"));
    ASSERT_EQ(proxy.rowCount(), 1);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), QStringLiteral("port1"));
    // An empty text lifts the filter of this column only; column 1 still asks for "up", so two
    // rows return and not three.
    proxy.setColumnFilter(0, QString());
    EXPECT_EQ(proxy.rowCount(), 2);
    proxy.clearColumnFilters();
    EXPECT_EQ(proxy.rowCount(), 3);
}

TEST(ColorsFontsFiles, DescriptionsAndReading)
{
    EXPECT_EQ(getFontInfoByLanguage(0).baseSize, 12);
    // An unknown language number falls back to the base size of language 0.
    EXPECT_EQ(getFontInfoByLanguage(99).baseSize, getFontInfoByLanguage(0).baseSize);
    for (int skin : {SkinLight, SkinDark}) {
        EXPECT_TRUE(CColorManager::getFrameTextNorBtnColor(skin).startsWith(QLatin1Char('#')));
        EXPECT_NE(CColorManager::getFrameTextNorBtnColor(skin), CColorManager::getFrameTextHovBtnColor(skin));
    }

    EXPECT_TRUE(CFile::ReadAll(QStringLiteral("/no/such/file")).isEmpty());
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("QLabel{color:red;} \xc3\xa9");
    // Closing flushes the buffered bytes, so reading by name sees them; the file itself stays
    // until the QTemporaryFile is destroyed.
    file.close();
    EXPECT_EQ(CFile::ReadAll(file.fileName()), QString::fromUtf8("QLabel{color:red;} \xc3\xa9"));
}

} // namespace
