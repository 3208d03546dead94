// The dialog as the demo host opens it for every simulated device: the
// host's capability record, the model override and whether every text fits
// the widget that shows it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DemoDialog.h"
#include "DemoHost.h"
#include "DemoRun.h"
#include "HostResources/HostResources.h"
#include "Pictures.h"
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
        HostResources::applyHostFont();
        HostResources::applyHostStyle();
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
    EXPECT_FALSE(
        demo::capabilitiesOf(demo::readText(profileNamed("kavro-bridge.json").path)).isSupportPOEConfiguration);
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

// WCAG's contrast ratio of two opaque colours, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The radio tab's rings paint their percentage in a fixed light grey; the
// client's style sheet gives the tiles they sit on a background on which it
// reads, on every radio tab of the access point.
TEST_F(DemoDevices, RingPercentageReadsOnItsTile)
{
    const demo::ProfileEntry entry = profileNamed("controller-ac.json");
    DialogSession session(entry.guid, demo::capabilitiesOf(demo::readText(entry.path)), Form::List);
    session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
    session.dialog().show();
    ASSERT_EQ(session.select(10), demo::Selection::Shown) << session.refusal();
    const QColor percentage(230, 230, 230);
    const int tabs = static_cast<int>(session.radioTabs().size());
    ASSERT_GT(tabs, 0);
    for (int tab = 0; tab < tabs; ++tab) {
        ASSERT_TRUE(session.selectRadioTab(tab));
        for (const char* name : {"m_pSendRateFrame", "m_pRecRateFrame"}) {
            QFrame* tile = nullptr;
            for (QFrame* frame : session.dialog().findChildren<QFrame*>(QLatin1String(name)))
                if (frame->isVisibleTo(&session.dialog()))
                    tile = frame;
            ASSERT_NE(tile, nullptr) << name;
            // Beside the ring, left of its square and below the caption.
            const QColor behind = tile->grab().toImage().pixelColor(6, tile->height() / 2);
            EXPECT_GE(contrast(percentage, behind), 4.5)
                << name << " on tab " << tab << ": " << behind.name().toStdString();
        }
    }
}

// --- Text fit ---------------------------------------------------------------

struct Cut
{
    std::string where;
    int need = 0;
    int have = 0;
};

// What a walk over a window measured: the texts it found cut, and every
// text it measured, named as the cuts name them.
struct TextChecks
{
    std::vector<Cut> cuts;
    std::set<std::string> checked;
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

// The first and last column of label coordinates that hold ink of a
// one-line text, painted as the label paints it into `placed` but without
// the clip, so that what would be cut shows outside `placed`.
std::pair<int, int> inkColumns(const QLabel& label, const QRect& placed, const QString& text)
{
    const int spare = QFontMetrics(label.font()).horizontalAdvance(text) + placed.width();
    QImage image(placed.width() + 2 * spare, std::max(placed.height(), 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const int flags = QStyle::visualAlignment(label.layoutDirection(), label.alignment()) | Qt::TextDontClip;
    painter.drawText(QRect(spare, 0, placed.width(), placed.height()), flags, text);
    painter.end();
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    return {placed.left() + first - spare, placed.left() + last - spare};
}

// A label's text against its contents rectangle (less margin and indent).
// One line of plain text fits across when its advance does, or else when
// every column of its ink lies where the label shows it: the advance counts
// the bearings before the first and after the last letter, which a word
// may lose to its box's edges without losing a stroke.
void checkLabel(const QLabel& label, TextChecks& checks)
{
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap(Qt::ReturnByValue).isNull() || label.movie())
        return;
    checks.checked.insert(describe(label, text));
    const QRect inside =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    QRect room = inside;
    QRect placed = inside; // where the label aligns its text
    const QFontMetrics fm(label.font());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        room.setWidth(room.width() - indent);
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            placed.setLeft(placed.left() + indent);
        if (align & Qt::AlignRight)
            placed.setRight(placed.right() - indent);
    }
    room.setRight(std::min(room.right(), visibleRight(label) - 1));

    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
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
    bool across = need.width() <= room.width();
    if (!across && !rich && !label.wordWrap()) {
        const std::pair<int, int> ink = inkColumns(label, placed, text);
        const int shown = std::min(placed.right(), visibleRight(label) - 1);
        across = ink.first >= placed.left() && ink.second <= shown;
        if (!across) // from the leftmost column of ink or box to the rightmost
            need.setWidth(std::max(ink.second, shown) - std::min(ink.first, placed.left()) + 1);
    }
    if (!across) {
        checks.cuts.push_back({describe(label, text) + " width", need.width(), room.width()});
    } else if (!rich && !label.wordWrap()) {
        // One line: what shows is the ink of its glyphs where the alignment
        // puts the line, so a box lower than the font's line is fine as long
        // as no stroke (a descender) leaves it.
        const int line = fm.ascent() + fm.descent();
        qreal top = room.top();
        if (label.alignment() & Qt::AlignBottom)
            top = room.top() + room.height() - line;
        else if (label.alignment() & Qt::AlignVCenter)
            top = room.top() + (room.height() - line) / 2.0;
        const QRect ink = fm.tightBoundingRect(text);
        const qreal inkTop = top + fm.ascent() + ink.top();
        const qreal inkBottom = top + fm.ascent() + ink.bottom() + 1;
        if (inkTop < room.top() - 0.5 || inkBottom > room.top() + room.height() + 0.5)
            checks.cuts.push_back({describe(label, text) + " height", ink.height(), room.height()});
    } else if (need.height() > room.height()) {
        checks.cuts.push_back({describe(label, text) + " height", need.height(), room.height()});
    }
}

// A button's text and icon against the room its style leaves inside it. The
// style's own padding is measured on a wide content, which keeps minimum
// widths a style may impose out of the sum.
void checkButton(const QAbstractButton& button, TextChecks& checks)
{
    const QString text = plainText(button);
    if (text.isEmpty())
        return;
    checks.checked.insert(describe(button, text));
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
        padding =
            tool->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(kWide, fm.height()), tool).width() -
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
        padding =
            push->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, fm.height()), push).width() -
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
        checks.cuts.push_back({describe(button, text), need, have});
    if (fm.height() > button.height())
        checks.cuts.push_back({describe(button, text) + " height", fm.height(), button.height()});
}

// Tabs in the bar's font: the bar measures every tab in it, also a tab
// whose style sheet rule names another font (which would then be cut).
void checkTabs(const QTabBar& bar, TextChecks& checks)
{
    const QFontMetrics fm(bar.font());
    const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        const QString text = bar.tabText(i).remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        checks.checked.insert(describe(bar, text) + " tab");
        int need = fm.horizontalAdvance(text) + space;
        if (!bar.tabIcon(i).isNull())
            need += bar.iconSize().width() + 4;
        const QRect tab = bar.tabRect(i);
        const int have = std::min(tab.right() + 1, visibleRight(bar)) - tab.left();
        if (need > have)
            checks.cuts.push_back({describe(bar, text) + " tab", need, have});
    }
}

// Each column title of a table against the room its style leaves for the
// text in the column's section (less the sort arrow where it is drawn). The
// table scrolls sideways, so a section past the view's edge is not cut.
void checkHeader(const QHeaderView& header, TextChecks& checks)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    QFont bold = header.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    for (int logical = 0; logical < header.count(); ++logical) {
        const QString text = header.model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header.isSectionHidden(logical) || text.isEmpty())
            continue;
        const std::string where = describe(*header.parentWidget(), text) + " column " + std::to_string(logical);
        checks.checked.insert(where);
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.state |= QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.section = logical;
        option.text = text;
        option.fontMetrics = fm;
        option.rect = QRect(0, 0, header.sectionSize(logical), header.height());
        const bool arrow = header.isSortIndicatorShown() && header.sortIndicatorSection() == logical;
        if (arrow)
            option.sortIndicator = header.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                     : QStyleOptionHeader::SortUp;
        const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        int have = room.width();
        if (arrow)
            have = std::min(have, header.style()->subElementRect(QStyle::SE_HeaderArrow, &option, &header).left() -
                                      room.left());
        const int need = fm.horizontalAdvance(text);
        if (need > have)
            checks.cuts.push_back({where, need, have});
    }
}

TextChecks checkTexts(QWidget& root)
{
    TextChecks checks;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, checks);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(*button, checks);
        else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            checkTabs(*bar, checks);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(*header, checks);
    }
    return checks;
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

// What the dialog cuts on the page it shows now; every text it measured
// there is added to `checked`. Pages that fetch on the thread pool lay out
// when their rows arrive: the check waits for the fetches, then lets the
// fills they queued and the layouts run.
void expectNoCuts(DialogSession& session, const std::string& where, std::set<std::string>& checked)
{
    settleFetches();
    ASSERT_EQ(session.dialog().size(), demo::dialogSize(session.form())) << where;
    const TextChecks checks = checkTexts(session.dialog());
    for (const Cut& cut : checks.cuts)
        ADD_FAILURE() << where << ": " << cut.where << " needs " << cut.need << " px, has " << cut.have;
    checked.insert(checks.checked.begin(), checks.checked.end());
}

// Every visible label, button, tab and column title of the dialog, for
// every profile, in both forms at the dialog's sizes, on every page of the
// device's list; on a controller also in the view of one access point, on
// its device page with each of its radio tabs and on its client list. The
// texts of the table below are measured in the widget or column that shows
// them, in both forms: words that stand close to their box's edge.
TEST_F(DemoDevices, EveryTextFitsItsWidget)
{
    // clang-format off
    const struct
    {
        const char* profile;
        const char* text; // as a cut names it
    } measured[] = {
        // the channel state of an interfered radio, in its 64 px box
        {"controller-ac.json",   "QLabel 'm_pChannelStatusLabel' \"Noisy\""},
        // the slot table's transmitter columns, 120 px each
        {"fiber-converter.json", "TaloraGUIToolkit::CTableView 'm_pPanelInfoTreeView' \"Transmitter IP\" column 3"},
        {"fiber-converter.json", "TaloraGUIToolkit::CTableView 'm_pPanelInfoTreeView' \"Transmitter S/N\" column 4"},
    };
    // clang-format on
    std::map<std::string, std::set<std::string>> checked; // by profile and form

    const auto profiles = demo::listProfiles(simulator::profileDirectory());
    ASSERT_FALSE(profiles.empty());
    int accessPointViews = 0;
    for (const demo::ProfileEntry& entry : profiles) {
        const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
        for (Form form : {Form::List, Form::Tabs}) {
            const std::string where = entry.file + " " + demo::formName(form) + " page ";
            std::set<std::string>& seen = checked[entry.file + " " + demo::formName(form)];
            DialogSession session(entry.guid, caps, form);
            session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
            session.dialog().show();
            const std::vector<int> options = session.options();
            for (int option : options) {
                ASSERT_EQ(session.select(option), demo::Selection::Shown) << where << option;
                expectNoCuts(session, where + std::to_string(option), seen);
            }
            if (std::find(options.begin(), options.end(), 12) == options.end() ||
                session.select(10) != demo::Selection::Shown)
                continue;
            ++accessPointViews;
            const std::vector<QString> radios = session.radioTabs();
            EXPECT_FALSE(radios.empty()) << where << 10;
            for (int tab = 0; tab < static_cast<int>(radios.size()); ++tab) {
                ASSERT_TRUE(session.selectRadioTab(tab));
                expectNoCuts(session, where + "10, radio tab " + radios[tab].toStdString(), seen);
            }
            ASSERT_EQ(session.select(11), demo::Selection::Shown) << where << 11;
            expectNoCuts(session, where + "11", seen);
        }
    }
    // The controller of the demo opens its access point view in both forms.
    EXPECT_GE(accessPointViews, 2);
    for (const auto& text : measured)
        for (Form form : {Form::List, Form::Tabs})
            EXPECT_EQ(checked[std::string(text.profile) + " " + demo::formName(form)].count(text.text), 1u)
                << text.profile << " " << demo::formName(form) << ": " << text.text << " was not measured";
}

// The gallery command: one picture per profile, page of its list and form,
// each at the form's size, and for a controller the pages of the first
// access point of its list (its device page once per radio tab, its client
// list), or a note saying why there are none; an index that shows every
// picture with a caption naming the device, the page and the form; and no
// two pages of one device alike.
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
    int accessPointPictures = 0;
    for (const demo::ProfileEntry& entry : demo::listProfiles(simulator::profileDirectory())) {
        const QString profile = QFileInfo(QString::fromStdString(entry.file)).completeBaseName();
        // A profile that says what it is there to show says it in the gallery.
        if (!entry.description.empty()) {
            EXPECT_TRUE(index.contains(QString::fromStdString(entry.description).toHtmlEscaped())) << entry.file;
        }
        const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(entry.path));
        std::vector<int> listed;
        for (Form form : {Form::List, Form::Tabs}) {
            const QString formText = form == Form::Tabs ? QStringLiteral("tab form") : QStringLiteral("list form");
            DialogSession session(entry.guid, caps, form);
            const std::vector<int> options = session.options();
            if (form == Form::List)
                listed = options;
            EXPECT_EQ(options, listed) << entry.file << ": both forms offer the same pages";
            std::map<QString, QImage> pages;
            // The picture of the page on show, under its file name and caption.
            const auto expect = [&](const QString& file, const QString& caption) {
                expected << file;
                const QString figure = QStringLiteral("<img src=\"%1\"").arg(file);
                const int at = index.indexOf(figure);
                EXPECT_GE(at, 0) << file.toStdString();
                const int end = index.indexOf(QStringLiteral("</figcaption>"), at);
                EXPECT_TRUE(at >= 0 && index.mid(at, end - at).contains(caption))
                    << file.toStdString() << " caption: " << caption.toStdString();
                const QImage image(QDir(dir.path()).filePath(file));
                ASSERT_FALSE(image.isNull()) << file.toStdString();
                EXPECT_EQ(image.size(), demo::dialogSize(form)) << file.toStdString();
                pages[file] = image.convertToFormat(QImage::Format_RGB32);
            };
            for (int option : options) {
                ASSERT_EQ(session.select(option), demo::Selection::Shown) << entry.file << " " << option;
                expect(QStringLiteral("%1-%2-%3.png").arg(profile).arg(option).arg(demo::formName(form)),
                       QStringLiteral("%1 &middot; page %2 (%3) &middot; %4")
                           .arg(profile)
                           .arg(option)
                           .arg(session.title(option).toHtmlEscaped(), formText));
            }
            if (std::find(options.begin(), options.end(), 12) != options.end()) {
                if (session.select(10) != demo::Selection::Shown) {
                    EXPECT_TRUE(index.contains(QString::fromStdString(session.refusal()).toHtmlEscaped()))
                        << entry.file << ": " << session.refusal();
                    continue;
                }
                const QString accessPoint = QStringLiteral("access point %1, %2")
                                                .arg(session.accessPointName(), session.accessPointIP())
                                                .toHtmlEscaped();
                const std::vector<QString> radios = session.radioTabs();
                EXPECT_FALSE(radios.empty()) << entry.file;
                for (int tab = 0; tab < static_cast<int>(radios.size()); ++tab) {
                    ++accessPointPictures;
                    expect(QStringLiteral("%1-10-%2-radio%3.png").arg(profile, demo::formName(form)).arg(tab + 1),
                           QStringLiteral("%1 &middot; %2 &middot; page 10 (%3), radio tab %4 &middot; %5")
                               .arg(profile, accessPoint, session.title(10).toHtmlEscaped(),
                                    radios[tab].toHtmlEscaped(), formText));
                }
                ASSERT_EQ(session.select(11), demo::Selection::Shown) << entry.file;
                ++accessPointPictures;
                expect(QStringLiteral("%1-11-%2.png").arg(profile, demo::formName(form)),
                       QStringLiteral("%1 &middot; %2 &middot; page 11 (%3) &middot; %4")
                           .arg(profile, accessPoint, session.title(11).toHtmlEscaped(), formText));
            }
            for (auto a = pages.begin(); a != pages.end(); ++a)
                for (auto b = std::next(a); b != pages.end(); ++b)
                    EXPECT_NE(a->second, b->second) << entry.file << ": " << a->first.toStdString() << " and "
                                                    << b->first.toStdString() << " look the same";
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    // The controller of the demo pictures its access point view in both forms.
    EXPECT_GE(accessPointPictures, 4);
    QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    expected.sort();
    EXPECT_EQ(written, expected);

    // The README's picture is the gallery's, pixel for pixel: the gallery
    // draws the same picture on every run.
    const QString docs = QDir(QStringLiteral(OSTREL_DOCS_DIR)).filePath(QStringLiteral(OSTREL_DOCS_PICTURE));
    const QImage drawn =
        QImage(QDir(dir.path()).filePath(QStringLiteral(OSTREL_DOCS_PICTURE))).convertToFormat(QImage::Format_RGB32);
    const QImage kept = QImage(docs).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull());
    const int differing = ostrel_test::differingPixels(drawn, kept);
    EXPECT_EQ(differing, 0) << docs.toStdString() << " is not the gallery's picture of that page any more ("
                            << differing
                            << " pixels differ): refresh it with `cmake --build " OSTREL_BUILD_DIR
                               " --target docs-picture` and commit it";
}

} // namespace
