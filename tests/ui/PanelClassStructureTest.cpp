// The access point, router, bridge and fiber card panel classes stand on the
// panel base alone: each one's meta-object has the base's as its super
// class and declares no signal, property or enumerator, and no slot but the
// timer panels' onRefresh(); no class adds a data member but the timer
// panels' timer pointer; and no class adds a virtual function, so that its
// vtable is exactly as long as the base's. The vtable lengths are read from
// the symbol table of this test program, which links the library
// statically.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "ui/DevicePanelStatus/ApRouterPanels.h"
#include "ui/DevicePanelStatus/BridgePanels.h"
#include "ui/DevicePanelStatus/FiberCardPanels.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PanelChooser.h"

namespace {

using ostrel::CPanelStatusBase;

struct PanelClass
{
    const char* name;
    const QMetaObject* meta;
    std::size_t size;
    bool timer;
};

template <class Panel>
PanelClass panelClass(const char* name, bool timer)
{
    return {name, &Panel::staticMetaObject, sizeof(Panel), timer};
}

#define PANEL_CLASS(Class, timer) panelClass<ostrel::Class>("ostrel::" #Class, timer)

constexpr bool kTimer = true;
constexpr bool kNoTimer = false;

const PanelClass kPanelClasses[] = {
    PANEL_CLASS(CLp261APPannel, kNoTimer),
    PANEL_CLASS(CLp262APPannel, kNoTimer),
    PANEL_CLASS(CLp263APPannel, kNoTimer),
    PANEL_CLASS(CLp264APPannel, kNoTimer),
    PANEL_CLASS(CLp265APPannel, kNoTimer),
    PANEL_CLASS(CLp266APPannel, kNoTimer),
    PANEL_CLASS(CNm267Pannel, kTimer),
    PANEL_CLASS(CNm250Pannel, kTimer),
    PANEL_CLASS(CNm256Pannel, kNoTimer),
    PANEL_CLASS(CNx268Pannel, kNoTimer),
    PANEL_CLASS(CNx269Pannel, kNoTimer),
    PANEL_CLASS(CNx270Pannel, kNoTimer),
    PANEL_CLASS(CNx271Pannel, kNoTimer),
    PANEL_CLASS(CGy272Router, kTimer),
    PANEL_CLASS(CGy273Router, kTimer),
    PANEL_CLASS(CGy274Router, kTimer),
    PANEL_CLASS(CGy275Router, kTimer),
    PANEL_CLASS(CGy276Router, kTimer),
    PANEL_CLASS(CGy277Router, kTimer),
    PANEL_CLASS(CSinglePortElevatorBridgePanelStatus, kNoTimer),
    PANEL_CLASS(CThreePortElevatorBridgePanelStatus, kNoTimer),
    PANEL_CLASS(CSiteBridgePanelStatus, kNoTimer),
    PANEL_CLASS(CPairedBridgePanelStatus, kNoTimer),
    PANEL_CLASS(CACElevatorBridgePanelStatus, kNoTimer),
    PANEL_CLASS(C2D4G100MElevatorBridgePannel, kNoTimer),
    PANEL_CLASS(C2D4G1KMOutDoorBridgePannel, kNoTimer),
    PANEL_CLASS(C2D4G500MElevatorBridgePannel, kNoTimer),
    PANEL_CLASS(C2D4G200MElevatorBridgePannel, kNoTimer),
    PANEL_CLASS(C5D8G1KMOutDoorBridgePannel, kNoTimer),
    PANEL_CLASS(C5D8G3KMOutDoorBridgePannel, kNoTimer),
    PANEL_CLASS(C5KMGigabitBridgeChassisStatus, kNoTimer),
    PANEL_CLASS(CMutliPortBridgePanelStatus, kNoTimer),
    PANEL_CLASS(CLowEnd1KMOutDoorBridgePannel, kNoTimer),
    PANEL_CLASS(CFiberNetMgCardPanelStatus, kNoTimer),
    PANEL_CLASS(CFiberReceiveCardPanelStatus, kNoTimer),
    PANEL_CLASS(CFiberSendMachinePanelStatus, kNoTimer),
};

#undef PANEL_CLASS

TEST(PanelClassStructure, TheListHoldsEveryRegisteredClassButTheSwitchModels)
{
    // A class added to the chooser's table later must be added here too.
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = ostrel::CPanelChooser::modelTable(count);
    std::set<std::string> registered;
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].kind != 120)
            registered.insert(table[i].className);
    std::set<std::string> listed;
    for (const PanelClass& c : kPanelClasses)
        listed.insert(c.name);
    EXPECT_EQ(listed.size(), 36u);
    EXPECT_EQ(listed, registered);
}

TEST(PanelClassStructure, EveryClassIsAQtClassOfItsOwnOnTheBaseAlone)
{
    const std::size_t timerSize = sizeof(CPanelStatusBase) + sizeof(QTimer*);
    for (const PanelClass& c : kPanelClasses) {
        SCOPED_TRACE(c.name);
        const QMetaObject& meta = *c.meta;
        EXPECT_STREQ(meta.className(), c.name);
        EXPECT_EQ(meta.superClass(), &CPanelStatusBase::staticMetaObject)
            << "super class " << (meta.superClass() ? meta.superClass()->className() : "none");
        EXPECT_EQ(c.size, c.timer ? timerSize : sizeof(CPanelStatusBase));

        QStringList methods;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            methods << QString::fromLatin1(method.methodSignature());
            EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << method.methodSignature().constData();
        }
        EXPECT_EQ(methods.join(' ').toStdString(), c.timer ? "onRefresh()" : "");
        EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
        EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
        EXPECT_EQ(meta.classInfoCount(), meta.classInfoOffset());
        EXPECT_EQ(meta.constructorCount(), 0);
    }
}

// A panel with one virtual function of its own: what the check below must
// tell apart from the real classes.
class PanelWithAVirtualOfItsOwn : public CPanelStatusBase
{
public:
    explicit PanelWithAVirtualOfItsOwn(QWidget* parent)
        : CPanelStatusBase(parent)
    {
    }
    void showPanelStatus() override {}
    virtual void refreshLater() {}

protected:
    void initPaintInfo() override {}
    void initPictureInfo() override {}
};

// The sizes of the vtables this program defines, by the class's name.
std::map<std::string, unsigned long long> vtableSizes(QString& error)
{
    QProcess nm;
    nm.start(QStringLiteral(OSTREL_TEST_NM), {"-C", "-S", "--defined-only", QCoreApplication::applicationFilePath()});
    if (!nm.waitForFinished(-1) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
        error = QStringLiteral(OSTREL_TEST_NM " failed: ") + nm.errorString() +
                QString::fromLocal8Bit(nm.readAllStandardError());
        return {};
    }
    // "<address> <size> <type> vtable for <class>"
    static const QRegularExpression line(QStringLiteral("^[0-9a-fA-F]+ ([0-9a-fA-F]+) [A-Za-z] vtable for (.+)$"));
    std::map<std::string, unsigned long long> sizes;
    for (const QString& text : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (m.hasMatch())
            sizes[m.captured(2).toStdString()] = m.captured(1).toULongLong(nullptr, 16);
    }
    return sizes;
}

TEST(PanelClassStructure, NoClassAddsAVirtualFunction)
{
    // Made once, so that its vtable is in the program.
    delete new PanelWithAVirtualOfItsOwn(nullptr);

    QString error;
    const std::map<std::string, unsigned long long> sizes = vtableSizes(error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(sizes.count("ostrel::CPanelStatusBase"), 1u);
    const unsigned long long base = sizes.at("ostrel::CPanelStatusBase");
    ASSERT_GT(base, 0u);

    // The method tells one added virtual apart.
    const auto probe = sizes.find("(anonymous namespace)::PanelWithAVirtualOfItsOwn");
    ASSERT_NE(probe, sizes.end());
    EXPECT_EQ(probe->second, base + sizeof(void*));

    for (const PanelClass& c : kPanelClasses) {
        SCOPED_TRACE(c.name);
        const auto found = sizes.find(c.name);
        ASSERT_NE(found, sizes.end()) << "no vtable in the program";
        EXPECT_EQ(found->second, base);
    }
}

} // namespace
