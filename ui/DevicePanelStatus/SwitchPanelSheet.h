#pragma once

// The model sheet of a fixed-port switch panel: everything in which one
// switch model's front panel differs from another's, as data. Each panel
// class hands its sheet to CSwitchPanel (SwitchPanel.h), which loads the
// pictures, places the ports and applies the sheet's state and alarm rules.
//
// The sheets themselves stand next to their classes, one function per class
// named after it (kt256Sheet() for CKt256SwitchPanel). It builds the sheet
// on its first call and never destroys it: loading the library builds no
// sheet, and a panel still standing when the process's static objects are
// destroyed still has its sheet. A sheet is written with the words of this
// header, so that it reads as its model's table does:
//   s.pictures = pictures({{1, kUpperCage19x14}, {4, kUpperCopper}, {7, kLowerCopper}});
//   s.runs = {portPairs(1, 8, 332, px(30), H(9) + px(36), W(9) + px(3))};
//   s.positions = {{9, px(433), px(30)}, {12, px(473) + W(3), px(55)}};
//   s.stateRules = {electrical(oddPorts()).shows(4), optical().shows(1)};
//   s.alarmRules = {electrical(oddPorts()).marks(4), optical().marks(1)};

#include <Qt>

#include <climits>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ostrel {
namespace switchpanel {

// "No picture": an id that no sheet loads.
constexpr unsigned int kNoPicture = UINT_MAX;
// In a state rule: the port's kind is recorded and its picture stays as it
// is (an optical port whose cage the front does not show, the half of a
// combination port that keeps its preset).
constexpr unsigned int kKeepPicture = UINT_MAX - 1;
// A rule or a by-variant value that holds for every variant.
constexpr int kAnyVariant = INT_MIN;
// Where the sheets' picture files are.
constexpr const char* kSwitchImageFolder = ":/Talora/Ostrel/Images/SwitchDevice/";

// A copy of a sheet entry with one field set: what the entries' modifiers
// (atPortPlus(), largerStepAfter() ...) are made of.
template <class Entry, class Field>
constexpr Entry with(Entry entry, Field Entry::*field, const typename std::decay<Field>::type& value)
{
    entry.*field = value;
    return entry;
}

// The medium of a port: the kinds a port-kind map records (0 electrical,
// 1 optical), and Any in alarm rules that go by the port number alone.
enum class Media : unsigned char
{
    Electrical = 0,
    Optical = 1,
    Any = 2,
};

// Which port numbers of a range a rule covers.
enum class Parity : unsigned char
{
    Any,
    Odd,
    Even,
};

// A length in pixels: a constant plus whole multiples of the width of one
// loaded picture and the height of one loaded picture (sizes as stored,
// after any scaling; 0 x 0 for a picture that did not load). Written as
// px(473) + W(3), px(28) + H(10), 4 * (W(3) + px(4)) + px(8).
struct Length
{
    int constant = 0;
    int widths = 0;
    unsigned int widthOf = 0;
    int heights = 0;
    unsigned int heightOf = 0;
};

constexpr Length px(int value)
{
    return Length{value, 0, 0, 0, 0};
}
constexpr Length W(unsigned int picture)
{
    return Length{0, 1, picture, 0, 0};
}
constexpr Length H(unsigned int picture)
{
    return Length{0, 0, 0, 1, picture};
}
constexpr Length operator+(const Length& a, const Length& b)
{
    // One width reference and one height reference per length.
    return (a.widths && b.widths && a.widthOf != b.widthOf) || (a.heights && b.heights && a.heightOf != b.heightOf)
               ? throw std::logic_error("a length measures one picture per axis")
               : Length{a.constant + b.constant, a.widths + b.widths, a.widths ? a.widthOf : b.widthOf,
                        a.heights + b.heights, a.heights ? a.heightOf : b.heightOf};
}
constexpr Length operator*(int factor, const Length& a)
{
    return Length{factor * a.constant, factor * a.widths, a.widthOf, factor * a.heights, a.heightOf};
}

// A value that depends on the constructor's variant: the first case whose
// variant matches, else the fallback.
struct VariantValue
{
    int variant = kAnyVariant;
    int value = 0;
};
struct ByVariant
{
    // One value for every variant, or a fallback and its exceptions:
    // 189, or {0, {{1, 255}, {0, 189}}}.
    ByVariant(int value = 0)
        : fallback(value)
    {
    }
    ByVariant(int fallbackValue, std::vector<VariantValue> variantCases)
        : fallback(fallbackValue)
        , cases(std::move(variantCases))
    {
    }

    int fallback = 0;
    std::vector<VariantValue> cases;

    int valueFor(int variant) const
    {
        for (const VariantValue& c : cases)
            if (c.variant == variant)
                return c.value;
        return fallback;
    }
};

// The frame picture (id 0) chosen by the variant; kAnyVariant for a frame
// that every variant uses. A variant without a frame loads none: the panel
// then paints only its legends.
struct FrameChoice
{
    int variant;
    const char* file; // below kSwitchImageFolder
};

// One port picture, loaded in table order; scaled (aspect ratio ignored)
// where the size is not empty.
struct Picture
{
    unsigned int id;
    const char* file; // below kSwitchImageFolder
    int scaledWidth = 0;
    int scaledHeight = 0;
    Qt::TransformationMode transform = Qt::FastTransformation;
};

// The three pictures of one kind of port, loaded under consecutive ids: not
// connected, alarm, connected ("normal"). A rule names a family by the id of
// its first picture (see shows() and marks() below).
struct PictureFamily
{
    const char* unconnected;
    const char* alarm;
    const char* connected;
    int scaledWidth = 0;
    int scaledHeight = 0;

    // The same pictures stored scaled to width x height (aspect ratio
    // ignored, fast).
    constexpr PictureFamily scaledTo(int width, int height) const
    {
        return {unconnected, alarm, connected, width, height};
    }
};

// The port pictures that models of several families share. Upper-row
// pictures are the "positive" ones, lower-row pictures the "negative" ones;
// the cages are named by their size.
constexpr PictureFamily kUpperCopper = {"port_electrical_positive_unconnected.png",
                                        "port_electrical_positive_alarm.png", "port_electrical_positive_connected.png"};
constexpr PictureFamily kLowerCopper = {"port_electrical_negative_unconnected.png",
                                        "port_electrical_negative_alarm.png", "port_electrical_negative_connected.png"};
constexpr PictureFamily kOpticalPort = {"port_optical_unconnected.png", "port_optical_alarm.png",
                                        "port_optical_connected.png"};
constexpr PictureFamily kUpperCage19x14 = {"19_14_optional_disconnected_positive.png",
                                           "19_14_optional_alarm_positive.png", "19_14_optional_normal_positive.png"};
constexpr PictureFamily kLowerCage19x14 = {"19_14_optional_disconnected_negative.png",
                                           "19_14_optional_alarm_negative.png", "19_14_optional_normal_negative.png"};
constexpr PictureFamily kUpperCage21x16 = {"21_16_optional_disconnected_positive.png",
                                           "21_16_optional_alarm_positive.png", "21_16_optional_normal_positive.png"};
constexpr PictureFamily kLowerCage21x16 = {"21_16_optional_disconnected_negative.png",
                                           "21_16_optional_alarm_negative.png", "21_16_optional_normal_negative.png"};
constexpr PictureFamily kUpperCage23x18 = {"23_18_optional_disconnected_positive.png",
                                           "23_18_optional_alarm_positive.png", "23_18_optional_normal_positive.png"};
constexpr PictureFamily kLowerCage23x18 = {"23_18_optional_disconnected_negative.png",
                                           "23_18_optional_alarm_negative.png", "23_18_optional_normal_negative.png"};
constexpr PictureFamily kUpperOdmCage = {"odm_optional_disconnected_positive.png", "odm_optional_alram_positive.png",
                                         "odm_optional_normal_positive.png"};

// A family and the id of its first picture.
struct FamilyAt
{
    unsigned int first;
    PictureFamily family;
};

// The pictures of the families in the order given, each family under its
// three ids: pictures({{1, kUpperCage19x14}, {4, kUpperCopper}, {7, kLowerCopper}})
// loads 1 to 3, then 4 to 6, then 7 to 9.
inline std::vector<Picture> pictures(std::initializer_list<FamilyAt> families)
{
    std::vector<Picture> list;
    for (const FamilyAt& f : families) {
        const PictureFamily& p = f.family;
        list.push_back({f.first, p.unconnected, p.scaledWidth, p.scaledHeight});
        list.push_back({f.first + 1, p.alarm, p.scaledWidth, p.scaledHeight});
        list.push_back({f.first + 2, p.connected, p.scaledWidth, p.scaledHeight});
    }
    return list;
}

// A run of ports placed one after the other from a first x.
//  - Single: one port per step, port n at (x, y); after port n the x grows
//    by pitch, or by largePitch when group is not 0 and n is a multiple of
//    it.
//  - Pairs: one pair 2k-1, 2k per step, the upper-row port at (x, y) and the
//    lower-row one at (x, lowerY); the upper-row port is 2k-1, or 2k where
//    evenUp is set; after the pair x grows by pitch, or by largePitch when
//    2k is a multiple of group.
struct PortRun
{
    enum Layout : unsigned char
    {
        Single,
        Pairs,
    };
    Layout layout;
    unsigned int first;
    unsigned int last;
    ByVariant firstX;
    Length y;
    Length lowerY;
    Length pitch;
    Length largePitch;
    unsigned int group = 0;
    bool evenUp = false;

    // x grows by largerPitch instead after every port, or every pair, whose
    // number is a multiple of everyGroup.
    PortRun largerStepAfter(unsigned int everyGroup, Length largerPitch) const
    {
        return with(with(*this, &PortRun::group, everyGroup), &PortRun::largePitch, largerPitch);
    }
    // Pairs: the even port of each pair stands on the upper row.
    PortRun evenPortsUp() const { return with(*this, &PortRun::evenUp, true); }
};

// Ports first..last on one line at height y, the first at x, each next one
// pitch further right: portRow(49, 52, 500, px(45), W(9) + px(1)).
inline PortRun portRow(unsigned int first, unsigned int last, ByVariant x, Length y, Length pitch)
{
    return {PortRun::Single, first, last, std::move(x), y, {}, pitch, pitch};
}
// The pairs of first..last side by side, the first pair at x, each next
// pair pitch further right; the upper-row port of a pair at upperY, the
// other at lowerY: portPairs(1, 8, 332, px(30), H(9) + px(36), W(9) + px(3)).
inline PortRun portPairs(unsigned int first, unsigned int last, ByVariant x, Length upperY, Length lowerY, Length pitch)
{
    return {PortRun::Pairs, first, last, std::move(x), upperY, lowerY, pitch, pitch};
}

// A position on its own; with onlyVariant set, it holds for that variant
// alone and, standing later in the list, overrides a position for any
// variant.
struct FixedPosition
{
    unsigned int port;
    Length x;
    Length y;
    int onlyVariant = kAnyVariant;
};

// A picture that a position shows before any read: extra ports at
// construction, presets at the start of every showPanelStatus().
struct PortPicture
{
    unsigned int port;
    unsigned int picture;
};

// Pictures for the positions first..last, by parity; appended to `list`.
inline void addPortPictures(std::vector<PortPicture>& list, unsigned int first, unsigned int last,
                            unsigned int oddPicture, unsigned int evenPicture)
{
    for (unsigned int port = first; port <= last; ++port)
        list.push_back({port, port % 2 ? oddPicture : evenPicture});
}

constexpr unsigned int kLastPort = UINT_MAX;

// The port numbers a rule covers: a range and a parity.
struct PortSet
{
    unsigned int first;
    unsigned int last;
    Parity parity;
};

constexpr PortSet ports(unsigned int first = 0, unsigned int last = kLastPort)
{
    return {first, last, Parity::Any};
}
constexpr PortSet oddPorts(unsigned int first = 0, unsigned int last = kLastPort)
{
    return {first, last, Parity::Odd};
}
constexpr PortSet evenPorts(unsigned int first = 0, unsigned int last = kLastPort)
{
    return {first, last, Parity::Even};
}
constexpr PortSet port(unsigned int number)
{
    return {number, number, Parity::Any};
}

// showPanelStatus(): the picture of a reported port. The first rule whose
// medium, range and parity match the port wins; a port that no rule covers
// is left alone. linked when the link text is "connected", else unlinked;
// alarmed, in the alarm-painting form, for a port in the alarmed-port set.
struct StateRule
{
    Media media;
    unsigned int first;
    unsigned int last;
    Parity parity;
    unsigned int unlinked;
    unsigned int linked;
    unsigned int alarmed = kNoPicture;
    // The picture goes to the position this many numbers after the port.
    int shift = 0;
    // A port outside the alarmed-port set also sets this picture at the
    // position alsoShift numbers after the port (the other half of a
    // combination port shown unconnected).
    unsigned int also = kNoPicture;
    int alsoShift = 0;
    // With a shift: the picture the port's own position shows meanwhile
    // (the unused half of a port drawn elsewhere); kNoPicture leaves it.
    unsigned int ownPicture = kNoPicture;

    // The picture goes to the position port + offset.
    constexpr StateRule atPortPlus(int offset) const { return with(*this, &StateRule::shift, offset); }
    // An unmarked port also puts `picture` at the position port + offset.
    constexpr StateRule alsoShows(unsigned int picture, int offset) const
    {
        return with(with(*this, &StateRule::also, picture), &StateRule::alsoShift, offset);
    }
    // With atPortPlus(): the port's own position shows `picture`, marked
    // or not.
    constexpr StateRule ownPositionShows(unsigned int picture) const
    {
        return with(*this, &StateRule::ownPicture, picture);
    }
    // A port whose link is down keeps the picture it has (a preset).
    constexpr StateRule keepingUnconnected() const { return with(*this, &StateRule::unlinked, kKeepPicture); }
    // A marked port takes this picture (alarm-painting form).
    constexpr StateRule markedShows(unsigned int picture) const { return with(*this, &StateRule::alarmed, picture); }
};

// setPortAlarmState(): the picture of a marked or cleared port. Panels with
// a port-kind map match the port's recorded kind; the others write Any and
// go by the number alone. No matching rule: no picture change.
struct AlarmRule
{
    Media media;
    unsigned int first;
    unsigned int last;
    Parity parity;
    unsigned int alarm;
    unsigned int clear;
    // The picture goes to the position this many numbers after the port.
    int shift = 0;
    // Also set at the position alsoShift numbers after the port, on alarm
    // and on clear (the other half of a combination port reset).
    unsigned int alsoAlarm = kNoPicture;
    unsigned int alsoClear = kNoPicture;
    int alsoShift = 0;

    // The picture goes to the position port + offset.
    constexpr AlarmRule atPortPlus(int offset) const { return with(*this, &AlarmRule::shift, offset); }
    // Marking or clearing also puts `picture` at the position port + offset.
    constexpr AlarmRule alsoSets(unsigned int picture, int offset) const
    {
        return with(alsoOnClear(picture, offset), &AlarmRule::alsoAlarm, picture);
    }
    // Clearing alone also puts `picture` at the position port + offset.
    constexpr AlarmRule alsoOnClear(unsigned int picture, int offset) const
    {
        return with(with(*this, &AlarmRule::alsoClear, picture), &AlarmRule::alsoShift, offset);
    }
};

// The ports of one medium that a rule is about, the start of every rule:
//   electrical(oddPorts()).shows(4)   odd electrical ports: 6 when
//                                     connected, else 4; 5 while marked
//   optical().marks(1)                an optical port: alarm 2, clear 3
//   byNumber(ports(9, 12)).marks(1)   ports 9 to 12, whatever their kind
//                                     (panels without port kinds)
// A family is named by the id of its first picture: `family` is the
// unconnected picture, family + 1 the alarm one, family + 2 the connected
// one.
struct RuleScope
{
    Media media;
    PortSet ports;

    // showPanelStatus(): the family's pictures.
    constexpr StateRule shows(unsigned int family) const
    {
        return {media, ports.first, ports.last, ports.parity, family, family + 2, family + 1};
    }
    // showPanelStatus(): the kind is recorded, the picture stays.
    constexpr StateRule keepsPicture() const
    {
        return {media, ports.first, ports.last, ports.parity, kKeepPicture, kKeepPicture, kKeepPicture};
    }
    // setPortAlarmState(): the family's alarm picture, or on clear its
    // connected one.
    constexpr AlarmRule marks(unsigned int family) const
    {
        return {media, ports.first, ports.last, ports.parity, family + 1, family + 2};
    }
};

constexpr RuleScope electrical(PortSet set = ports())
{
    return {Media::Electrical, set};
}
constexpr RuleScope optical(PortSet set = ports())
{
    return {Media::Optical, set};
}
constexpr RuleScope byNumber(PortSet set = ports())
{
    return {Media::Any, set};
}

// setPortAlarmState() on the combination ports first..last reads the work
// state again and records the port's kind afresh from the entries with its
// number: "electrical" 0, "optical" 1, "multiplex" as multiplexAs (Any: the
// kind stays as it was, as for any other text). A failed read drops the
// change: no picture, no base call, no repaint.
//
// With kindsByPosition the port-kind map is keyed by the drawn position
// (the state rule's port + shift), and an alarm mark goes to a position
// too: for a re-read port, that of its last classified entry (port +
// electricalShift or port + opticalShift; 0 when no entry classifies it),
// for any other port, port + otherShift. The kind lookup, the alarm rules
// and the base's alarmed-port set then all take that position.
struct Reread
{
    unsigned int first = 1;
    unsigned int last = 0; // no port re-reads while last < first
    Media multiplexAs = Media::Any;
    bool kindsByPosition = false;
    int electricalShift = 0;
    int opticalShift = 0;
    int otherShift = 0;
};

// The numbering of the fixed-port pattern, which most models keep: pictures
// 1 to 3 the optical family, 4 to 6 the upper-row electrical family, 7 to 9
// the lower-row one.
inline std::vector<Picture> patternPictures(const PictureFamily& opticalFamily)
{
    return pictures({{1, opticalFamily}, {4, kUpperCopper}, {7, kLowerCopper}});
}
// Its rules with odd ports on the upper row: electrical ports by row,
// optical ports with one family on either row.
inline std::vector<StateRule> patternStateRules()
{
    return {electrical(oddPorts()).shows(4), electrical(evenPorts()).shows(7), optical().shows(1)};
}
inline std::vector<AlarmRule> patternAlarmRules()
{
    return {electrical(oddPorts()).marks(4), electrical(evenPorts()).marks(7), optical().marks(1)};
}

struct SwitchPanelSheet
{
    // Form of showPanelStatus(): Skipping leaves alarmed ports alone;
    // AlarmPainting gives them the rule's alarmed picture.
    enum StateForm : unsigned char
    {
        Skipping,
        AlarmPainting,
    };
    // What setPortAlarmState does, in a panel with a port-kind map, for a
    // port that has no kind.
    enum UnknownPort : unsigned char
    {
        IgnoreUnknown, // nothing at all: no picture, no base call, no repaint
        BaseOnly,      // only the base call and a repaint
    };
    enum Legend : unsigned char
    {
        ElectricalLegend = 1,
        OpticalLegend = 2,
        FiberLegend = 4,
    };

    unsigned char hiddenLegends = FiberLegend;
    // Legends the constructor shows, before it hides any.
    unsigned char shownLegends = 0;
    std::vector<FrameChoice> frames;
    std::vector<Picture> pictures;

    std::vector<PortRun> runs;
    std::vector<FixedPosition> positions;
    std::vector<PortPicture> extraPorts;
    // initPaintInfo() reads the work state first and places nothing when
    // the read fails.
    bool readBeforePlacing = false;

    StateForm form = Skipping;
    bool multiplexIsElectrical = false;
    // In the alarm-painting form an alarmed "multiplex" port counts as
    // electrical too (else only the exact "electrical" does there).
    bool alarmedMultiplexIsElectrical = false;
    // Every reported port outside the alarmed-port set is recorded as
    // electrical before its type is looked at; a type that no rule takes
    // keeps that kind and its picture.
    bool kindBeforeType = false;
    std::vector<PortPicture> presets;
    std::vector<StateRule> stateRules;

    bool portKinds = false;
    UnknownPort unknownPort = IgnoreUnknown;
    std::vector<AlarmRule> alarmRules;
    Reread reread;

    // ---- Port order, for models that report which port heads the upper
    // row. initPaintInfo() reads the work state (placing nothing when the
    // read fails) and puts the odd port of every pair on the upper row when
    // "topLeftPort" is "portNO1", the even one otherwise; the runs' evenUp
    // is then ignored. When portNO1StateRules or portNO1AlarmRules are set,
    // the panel keeps the order as a flag (refreshed by every successful
    // showPanelStatus()) and uses those rules instead of the plain ones
    // while it says "portNO1".
    bool portOrder = false;
    // showPanelStatus() refreshes the flag (else only construction sets it).
    bool portOrderRefreshed = false;
    std::vector<StateRule> portNO1StateRules;
    std::vector<AlarmRule> portNO1AlarmRules;

    // ---- Logo: an SVG file rendered at 48 x 7 at the logo point.
    const char* logo = nullptr; // below kSwitchImageFolder
    int logoX = 0;
    int logoY = 0;
};

} // namespace switchpanel
} // namespace ostrel
