// The dialog as the demo host opens it for every simulated device: the
// host's capability record, the model override and whether every text fits
// the widget that shows it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DemoDialog.h"
#include "DemoHost.h"
#include "DemoRun.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "SimulatorTest.h"
#include "Vantel/Log.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using demo::DialogSession;
using demo::Form;

// Every profile of the demo loaded into the simulator, as the demo does it.
class DemoDevices : public ostrel_test::SimulatorTest
{
protected:
    static void SetUpTestSuite()
    {
        HostResources::registerResources();
        ASSERT_TRUE(HostResources::installEnglishTranslation(qApp));
        demo::applyHostFont();
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    }

    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        for (const demo::ProfileEntry& entry : demo::listProfiles(simulator::profileDirectory()))
            ASSERT_FALSE(m_sim->loadProfile(entry.path).empty()) << entry.path;
    }
};

demo::ProfileEntry profileNamed(const std::string& file)
{
    for (const demo::ProfileEntry& entry : demo::listProfiles(simulator::profileDirectory()))
        if (entry.file == file)
            return entry;
    ADD_FAILURE() << "no profile " << file;
    return demo::ProfileEntry();
}

TEST(DemoHost, ModelOverrideReachesEveryPlaceTheDeviceReportsIt)
{
    const std::string vexna = R"({"device":{"guid":"{M-1}","name":"m","category":120,"protocol":0,"model":"A"},
                                  "basicInfo":{"model":"A"}})";
    const std::string kavro = R"({"device":{"guid":"{M-2}","name":"k","category":120,"protocol":8,"model":"A"},
                                  "kavro":{"deviceDescription":{"model":"A","deviceName":"k"}}})";
    auto sim = simulator::CSimulator::create();
    const std::string vexnaGuid = sim->loadProfileText(demo::withModel(vexna, "VK-Kt139"));
    ASSERT_FALSE(vexnaGuid.empty());
    const simulator::DeviceProfile v = sim->profile(vexnaGuid);
    EXPECT_EQ(v.device.model, "VK-Kt139");
    ASSERT_TRUE(v.basicInfo.has_value());
    EXPECT_EQ(v.basicInfo->model, "VK-Kt139");

    const std::string kavroText = demo::withModel(kavro, "KV-S28");
    const std::string kavroGuid = sim->loadProfileText(kavroText);
    ASSERT_FALSE(kavroGuid.empty());
    EXPECT_EQ(sim->profile(kavroGuid).device.model, "KV-S28");
    EXPECT_NE(kavroText.find(R"("deviceDescription":{"model":"KV-S28")"), std::string::npos) << kavroText;
    // The override adds no section the device did not have.
    EXPECT_EQ(kavroText.find("basicInfo"), std::string::npos);

    for (const std::string bad : {"", "not json", "[1,2]", "{\"device\":"})
        EXPECT_EQ(demo::withModel(bad, "X"), bad);
}

TEST_F(DemoDevices, KavroSwitchListsItsPoePageFromItsOwnSection)
{
    const demo::ProfileEntry entry = profileNamed("kavro-stack-switch-52.json");
    const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
    EXPECT_TRUE(caps.isSupportPOEConfiguration);
    for (Form form : {Form::List, Form::Tabs}) {
        DialogSession session(entry.guid, caps, form);
        const std::vector<int> options = session.options();
        EXPECT_NE(std::find(options.begin(), options.end(), 6), options.end()) << demo::formName(form);
    }
    // A KAVRO device without a PoE section gets no PoE page.
    EXPECT_FALSE(demo::capabilitiesOf(demo::readText(profileNamed("kavro-bridge.json").path)).isSupportPOEConfiguration);
}

TEST_F(DemoDevices, SessionSelectsListedPagesAndRefusesOthers)
{
    const demo::ProfileEntry entry = profileNamed("switch-28-poe.json");
    const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
    for (Form form : {Form::List, Form::Tabs}) {
        DialogSession session(entry.guid, caps, form);
        EXPECT_EQ(session.dialog().size(), demo::dialogSize(form));
        EXPECT_EQ(session.options(), (std::vector<int>{1, 4, 5, 6})) << demo::formName(form);
        EXPECT_EQ(session.shownOption(), 1);
        for (int unlisted : {0, 2, 9, 12, 13, -1})
            EXPECT_EQ(session.select(unlisted), demo::Selection::NotListed) << unlisted;
        EXPECT_EQ(session.shownOption(), 1);
        EXPECT_EQ(session.select(1), demo::Selection::Shown);
        EXPECT_FALSE(session.title(1).isEmpty());
    }
}

// --- Text fit ---------------------------------------------------------------

struct Cut
{
    std::string where;
    int need = 0;
    int have = 0;
};

QString plainText(const QAbstractButton& button)
{
    QString text = button.text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

std::string describe(const QWidget& widget, const QString& text)
{
    return std::string(widget.metaObject()->className()) + " '" + widget.objectName().toStdString() + "' \"" +
           text.toStdString() + "\"";
}

// The right edge of what the dialog shows of a widget, in the widget's own
// coordinates: an ancestor (a scroll area's viewport) may cut it off.
int visibleRight(const QWidget& widget)
{
    int right = widget.width();
    const QWidget* child = &widget;
    int offset = 0; // the widget's left edge in the ancestor's coordinates
    for (const QWidget* parent = widget.parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        offset += child->x();
        right = std::min(right, parent->width() - offset);
    }
    return right;
}

// A label's text against its contents rectangle (less margin and indent).
void checkLabel(const QLabel& label, std::vector<Cut>& cuts)
{
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap(Qt::ReturnByValue).isNull() || label.movie())
        return;
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics fm(label.font());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0)
        room.setWidth(room.width() - indent);
    room.setRight(std::min(room.right(), visibleRight(label) - 1));

    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label.wordWrap())
            document.setTextWidth(room.width());
        need = QSize(static_cast<int>(std::ceil(label.wordWrap() ? room.width() : document.idealWidth())),
                     static_cast<int>(std::ceil(document.size().height())));
    } else if (label.wordWrap()) {
        need = QSize(room.width(), fm.boundingRect(room, Qt::TextWordWrap | label.alignment(), text).height());
    } else {
        need = fm.size(0, text);
    }
    if (need.width() > room.width())
        cuts.push_back({describe(label, text) + " width", need.width(), room.width()});
    else if (need.height() > room.height())
        cuts.push_back({describe(label, text) + " height", need.height(), room.height()});
}

// A button's text and icon against the room its style leaves inside it. The
// style's own padding is measured on a wide content, which keeps minimum
// widths a style may impose out of the sum.
void checkButton(const QAbstractButton& button, std::vector<Cut>& cuts)
{
    const QString text = plainText(button);
    if (text.isEmpty())
        return;
    const QFontMetrics fm(button.font());
    const int textWidth = fm.horizontalAdvance(text);
    const bool icon = !button.icon().isNull();
    const int iconWidth = icon ? button.iconSize().width() : 0;
    constexpr int kWide = 1000;
    int padding = 0;
    int content = textWidth;
    if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && icon)
            return;
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.toolButtonStyle = tool->toolButtonStyle();
        option.subControls = QStyle::SC_ToolButton;
        padding = tool->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(kWide, fm.height()), tool)
                      .width() -
                  kWide;
        if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            content += iconWidth + 4;
        else if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            content = std::max(content, iconWidth);
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        padding = push->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, fm.height()), push)
                      .width() -
                  kWide;
        if (icon)
            content += iconWidth + 4;
    } else {
        // Check boxes and radio buttons: the indicator and its spacing.
        const QStyle* style = button.style();
        content += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button) + iconWidth;
    }
    const int need = content + std::max(padding, 0);
    const int have = std::min(button.width(), visibleRight(button));
    if (need > have)
        cuts.push_back({describe(button, text), need, have});
    if (fm.height() > button.height())
        cuts.push_back({describe(button, text) + " height", fm.height(), button.height()});
}

void checkTabs(const QTabBar& bar, std::vector<Cut>& cuts)
{
    const QFontMetrics fm(bar.font());
    const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        const QString text = bar.tabText(i).remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        int need = fm.horizontalAdvance(text) + space;
        if (!bar.tabIcon(i).isNull())
            need += bar.iconSize().width() + 4;
        const QRect tab = bar.tabRect(i);
        const int have = std::min(tab.right() + 1, visibleRight(bar)) - tab.left();
        if (need > have)
            cuts.push_back({describe(bar, text) + " tab", need, have});
    }
}

std::vector<Cut> cutTexts(QWidget& root)
{
    std::vector<Cut> cuts;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        // The header's device name has a fixed width by design: a long name
        // is cut there, as the host's other windows cut it.
        if (widget->objectName() == QLatin1String("deviceName"))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, cuts);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(*button, cuts);
        else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            checkTabs(*bar, cuts);
    }
    return cuts;
}

// Lets the works a page started on the thread pool end, and what they hand
// back (queued to this thread) be shown and laid out.
void settleFetches()
{
    do {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
}

// Every visible label, button and tab of the dialog, for every profile, in
// both forms at the dialog's sizes, on every page of the device's list.
// Options the library makes no page for yet are skipped: the dialog then
// still shows the previous page, which is walked on its own turn.
TEST_F(DemoDevices, EveryTextFitsItsWidget)
{
    const auto profiles = demo::listProfiles(simulator::profileDirectory());
    ASSERT_FALSE(profiles.empty());
    for (const demo::ProfileEntry& entry : profiles) {
        const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
        for (Form form : {Form::List, Form::Tabs}) {
            DialogSession session(entry.guid, caps, form);
            session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
            session.dialog().show();
            for (int option : session.options()) {
                if (session.select(option) != demo::Selection::Shown)
                    continue;
                // Pages that fetch on the thread pool lay out when their rows
                // arrive.
                settleFetches();
                ASSERT_EQ(session.dialog().size(), demo::dialogSize(form));
                for (const Cut& cut : cutTexts(session.dialog())) {
                    ADD_FAILURE() << entry.file << " " << demo::formName(form) << " page " << option << ": "
                                  << cut.where << " needs " << cut.need << " px, has " << cut.have;
                }
            }
        }
    }
}

// The gallery command: one picture per profile, page of its list and form,
// each at the form's size, an index that shows every one of them, and no two
// pages of one device alike. Only pages the library makes are compared: an
// option that has no page class yet leaves the previous page on show, so its
// picture may repeat another one until its page exists.
TEST_F(DemoDevices, GalleryHoldsEveryPageOfEveryDeviceInBothForms)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ostrel_test::DemoRun run = ostrel_test::runDemo({QStringLiteral("--gallery"), dir.path()}, QString(), 900000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    QFile indexFile(QDir(dir.path()).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(indexFile.open(QIODevice::ReadOnly));
    const QString index = QString::fromUtf8(indexFile.readAll());
    EXPECT_FALSE(index.contains(QStringLiteral("<script"), Qt::CaseInsensitive));

    QStringList expected;
    for (const demo::ProfileEntry& entry : demo::listProfiles(simulator::profileDirectory())) {
        const QString profile = QFileInfo(QString::fromStdString(entry.file)).completeBaseName();
        const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
        std::vector<int> listed;
        for (Form form : {Form::List, Form::Tabs}) {
            DialogSession session(entry.guid, caps, form);
            const std::vector<int> options = session.options();
            if (form == Form::List)
                listed = options;
            EXPECT_EQ(options, listed) << entry.file << ": both forms offer the same pages";
            std::map<int, QImage> pages;
            for (int option : options) {
                const QString file = QStringLiteral("%1-%2-%3.png").arg(profile).arg(option).arg(demo::formName(form));
                expected << file;
                EXPECT_TRUE(index.contains(QStringLiteral("src=\"%1\"").arg(file))) << file.toStdString();
                const QImage image(QDir(dir.path()).filePath(file));
                ASSERT_FALSE(image.isNull()) << file.toStdString();
                EXPECT_EQ(image.size(), demo::dialogSize(form)) << file.toStdString();
                if (session.select(option) == demo::Selection::Shown)
                    pages[option] = image.convertToFormat(QImage::Format_RGB32);
            }
            for (auto a = pages.begin(); a != pages.end(); ++a)
                for (auto b = std::next(a); b != pages.end(); ++b)
                    EXPECT_NE(a->second, b->second) << entry.file << " " << demo::formName(form) << ": pages "
                                                    << a->first << " and " << b->first << " look the same";
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    expected.sort();
    EXPECT_EQ(written, expected);
}

} // namespace
