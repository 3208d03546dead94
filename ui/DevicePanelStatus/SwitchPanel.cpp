/*
 * Turns a model sheet of pictures, port runs and rules into a panel and keeps the port pictures in
 * step with link states and alarms. Pictures are loaded before positions are computed, because a
 * position may be given in multiples of a picture's size. showPanelStatus() then runs the reported
 * ports through the state rules, and setPortAlarmState() runs a single port through the alarm
 * rules. They share m_portKindMap: the status pass fills it and the alarm pass reads it, so a
 * sheet with port kinds needs the status shown first, except for ports whose kind is read again.
 */
#include "ui/DevicePanelStatus/SwitchPanel.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <climits>
#include <string>

#include "Abilex/SwitchRecords.h"

namespace ostrel {

using namespace switchpanel;

namespace {

const char* const kElectrical = "electrical";
const char* const kOptical = "optical";
const char* const kMultiplex = "multiplex";
const char* const kConnected = "connected";
const char* const kPortNO1 = "portNO1";

bool parityMatches(Parity parity, unsigned int port)
{
    switch (parity) {
    case Parity::Odd: return port % 2 == 1;
    case Parity::Even: return port % 2 == 0;
    default: return true;
    }
}

template <class Rule>
bool covers(const Rule& rule, Media media, unsigned int port)
{
    // Both ends of the range belong to it. A caller passing Media::Any matches just the rules that
    // are themselves Media::Any, which is the case for alarms on a sheet without port kinds.
    return (rule.media == Media::Any || rule.media == media) && port >= rule.first && port <= rule.last &&
           parityMatches(rule.parity, port);
}

// The position `shift` numbers after the port; false when that falls
// outside the port numbers (a reported number near the top of the range
// must not wrap round onto a low position).
bool shifted(unsigned int port, int shift, unsigned int& position)
{
    // The sum is formed in a wider signed type, so port 2 with shift -4 gives -2 and is refused
    // instead of wrapping. On refusal, position keeps its old value.
    const long long at = static_cast<long long>(port) + shift;
    if (at < 0 || at > static_cast<long long>(UINT_MAX))
        return false;
    position = static_cast<unsigned int>(at);
    return true;
}

} // namespace

// The sheet is kept by reference and must outlive the panel. Shown legends are handled before
// hidden ones, so a legend in both masks ends up hidden, and one in neither keeps the base's
// setting.
CSwitchPanel::CSwitchPanel(const SwitchPanelSheet& sheet, int variant, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_sheet(sheet)
    , m_variant(variant)
{
    if (m_sheet.shownLegends & SwitchPanelSheet::ElectricalLegend)
        hideElectricalLegend(false);
    if (m_sheet.shownLegends & SwitchPanelSheet::OpticalLegend)
        hideOpticalLegend(false);
    if (m_sheet.shownLegends & SwitchPanelSheet::FiberLegend)
        hideFiberLegend(false);
    if (m_sheet.hiddenLegends & SwitchPanelSheet::OpticalLegend)
        hideOpticalLegend(true);
    if (m_sheet.hiddenLegends & SwitchPanelSheet::FiberLegend)
        hideFiberLegend(true);
    if (m_sheet.hiddenLegends & SwitchPanelSheet::ElectricalLegend)
        hideElectricalLegend(true);
    // Inside a constructor these virtual calls reach this class's versions, even if a model class
    // overrides them.
    initPictureInfo();
    initPaintInfo();
}

CSwitchPanel::~CSwitchPanel()
{
    // The logo renderer is this panel's: take it out before the base would.
    const auto logo = m_svgMap.find(0);
    if (m_sheet.logo && logo != m_svgMap.end()) {
        QSvgRenderer* renderer = logo->second;
        m_svgMap.erase(logo);
        delete renderer;
    }
}

int CSwitchPanel::portKind(unsigned int port) const
{
    const auto it = m_portKindMap.find(port);
    return it == m_portKindMap.end() ? -1 : it->second;
}

void CSwitchPanel::initPictureInfo()
{
    // The first matching frame wins, so an entry for kAnyVariant hides those listed after it.
    for (const FrameChoice& frame : m_sheet.frames) {
        if (frame.variant == kAnyVariant || frame.variant == m_variant) {
            loadPicture(0, QLatin1String(kSwitchImageFolder) + QLatin1String(frame.file));
            break;
        }
    }
    // An id named twice keeps its later picture.
    for (const Picture& picture : m_sheet.pictures)
        loadPicture(picture.id, QLatin1String(kSwitchImageFolder) + QLatin1String(picture.file),
                    QSize(picture.scaledWidth, picture.scaledHeight), picture.transform);
    if (m_sheet.logo) {
        // operator[] adds a null pointer where id 0 has no entry, and deleting null does nothing;
        // an existing renderer is freed before its pointer is overwritten.
        delete m_svgMap[0];
        m_svgMap[0] = new QSvgRenderer();
        // A logo that does not load renders nothing.
        m_svgMap[0]->load(QLatin1String(kSwitchImageFolder) + QLatin1String(m_sheet.logo));
    }
}

// A zero factor skips the size lookup, so the picture id beside it is not used. A constant of 10
// plus twice the width of a 40 pixel picture gives 90.
int CSwitchPanel::length(const Length& l) const
{
    int value = l.constant;
    if (l.widths)
        value += l.widths * pictureSize(l.widthOf).width();
    if (l.heights)
        value += l.heights * pictureSize(l.heightOf).height();
    return value;
}

void CSwitchPanel::initPaintInfo()
{
    bool portNO1Up = false;
    // A failed read leaves the method at once: no positions, no extra port pictures and no logo
    // point are set.
    if (m_sheet.readBeforePlacing || m_sheet.portOrder) {
        Abilex::SwitchesWorkState state{std::string()};
        if (!readWorkState(state))
            return;
        portNO1Up = state.topLeftPort == kPortNO1;
        m_portNO1 = portNO1Up;
    }
    for (const PortRun& run : m_sheet.runs) {
        int x = run.firstX.valueFor(m_variant);
        const int y = length(run.y);
        const int lowerY = length(run.lowerY);
        const int pitch = length(run.pitch);
        const int largePitch = length(run.largePitch);
        if (run.layout == PortRun::Single) {
            // The test against 0 ends the loop if the counter wraps after the highest unsigned
            // number. With firstX 100, pitch 30, largePitch 40 and group 8, port 1 sits at 100,
            // port 8 at 310 and port 9 at 350.
            for (unsigned int port = run.first; port <= run.last && port != 0; ++port) {
                m_portPosMap[port] = QPoint(x, y);
                x += run.group && port % run.group == 0 ? largePitch : pitch;
            }
            continue;
        }
        // When the sheet follows the reported port order, that order overrides the run's own
        // setting.
        const bool evenUp = m_sheet.portOrder ? !portNO1Up : run.evenUp;
        // Places whole pairs, an odd number with the even one after it, in one column: 1 to 8
        // gives 1/2 up to 7/8. The gap is judged by the even number, so a group of 4 widens it
        // after 3/4 and 7/8.
        for (unsigned int odd = run.first | 1u; odd + 1 <= run.last; odd += 2) {
            const unsigned int even = odd + 1;
            m_portPosMap[evenUp ? even : odd] = QPoint(x, y);
            m_portPosMap[evenUp ? odd : even] = QPoint(x, lowerY);
            x += run.group && even % run.group == 0 ? largePitch : pitch;
        }
    }
    // Written after the runs, so a fixed position replaces the one a run gave the same port.
    for (const FixedPosition& position : m_sheet.positions)
        if (position.onlyVariant == kAnyVariant || position.onlyVariant == m_variant)
            m_portPosMap[position.port] = QPoint(length(position.x), length(position.y));
    for (const PortPicture& extra : m_sheet.extraPorts)
        setCurrent(extra.port, extra.picture);
    if (m_sheet.logo)
        m_logoPoint = QPoint(m_sheet.logoX, m_sheet.logoY);
}

void CSwitchPanel::setCurrent(unsigned int port, unsigned int picture)
{
    if (picture != kKeepPicture)
        setCurrentPicture(port, picture);
}

void CSwitchPanel::showPanelStatus()
{
    showWorkState([this](const Abilex::SwitchesWorkState& state) {
        // Kinds from an earlier reading go first, and presets come before the reported states so
        // that a state can replace a preset picture.
        m_portKindMap.clear();
        if (m_sheet.portOrder && m_sheet.portOrderRefreshed)
            m_portNO1 = state.topLeftPort == kPortNO1;
        for (const PortPicture& preset : m_sheet.presets)
            setCurrent(preset.port, preset.picture);
        applyPortStates(state);
    });
}

void CSwitchPanel::applyPortStates(const Abilex::SwitchesWorkState& state)
{
    const bool alarmPainting = m_sheet.form == SwitchPanelSheet::AlarmPainting;
    for (const Abilex::PortState& reported : state.portStates) {
        const auto port = static_cast<unsigned int>(reported.portNo);
        // Without alarm painting an alarmed port is passed over, so a status refresh does not
        // cover its alarm picture with a link picture.
        const bool alarmed = m_alarmPortSet.count(port) != 0;
        if (alarmed && !alarmPainting)
            continue;
        // Recorded before the type is checked, so a port whose type is not recognised still counts
        // as electrical; a matching rule below may overwrite it.
        if (m_sheet.kindBeforeType && m_sheet.portKinds && !alarmed)
            m_portKindMap[port] = static_cast<unsigned char>(Media::Electrical);
        Media media;
        if (reported.portType == kElectrical)
            media = Media::Electrical;
        else if (reported.portType == kOptical)
            media = Media::Optical;
        else if (reported.portType == kMultiplex &&
                 (alarmed ? m_sheet.alarmedMultiplexIsElectrical : m_sheet.multiplexIsElectrical))
            media = Media::Electrical; // an alarmed port counts only the exact "electrical" unless the sheet says so
        else
            continue;
        const bool byOrder = m_portNO1 && !m_sheet.portNO1StateRules.empty();
        // The first covering rule decides and later ones are not tried, so narrow rules belong
        // ahead of wide ones. A port no rule covers keeps its picture.
        for (const StateRule& rule : byOrder ? m_sheet.portNO1StateRules : m_sheet.stateRules) {
            if (!covers(rule, media, port))
                continue;
            if (alarmed && rule.alarmed == kNoPicture)
                break;
            unsigned int drawn = port;
            if (!shifted(port, rule.shift, drawn))
                break;
            if (m_sheet.portKinds)
                m_portKindMap[m_sheet.reread.kindsByPosition ? drawn : port] = static_cast<unsigned char>(media);
            // Any link status other than "connected" takes the unlinked picture.
            setCurrent(drawn, alarmed ? rule.alarmed : reported.linkStatus == kConnected ? rule.linked : rule.unlinked);
            // alsoShift counts from the reported port, not from the drawn position: port 21 with
            // shift 4 and alsoShift 2 draws at 25 and 23.
            unsigned int other = port;
            if (!alarmed && rule.also != kNoPicture && shifted(port, rule.alsoShift, other))
                setCurrent(other, rule.also);
            if (rule.shift != 0 && rule.ownPicture != kNoPicture)
                setCurrent(port, rule.ownPicture);
            break;
        }
    }
}

// Returns true even when the port is not among the states. Then position is 0 if kinds go by
// position, and otherwise what the caller passed in. There is no break after a match: each usable
// record leaves its kind, and the last one sets position.
bool CSwitchPanel::rereadKind(unsigned int port, unsigned int& position)
{
    Abilex::SwitchesWorkState state{std::string()};
    if (!readWorkState(state))
        return false;
    const Reread& reread = m_sheet.reread;
    if (reread.kindsByPosition)
        position = 0;
    for (const Abilex::PortState& reported : state.portStates) {
        if (static_cast<unsigned int>(reported.portNo) != port)
            continue;
        Media media;
        if (reported.portType == kElectrical)
            media = Media::Electrical;
        else if (reported.portType == kOptical)
            media = Media::Optical;
        else if (reported.portType == kMultiplex && reread.multiplexAs != Media::Any)
            media = reread.multiplexAs;
        else
            continue;
        unsigned int at = port;
        if (reread.kindsByPosition &&
            !shifted(port, media == Media::Electrical ? reread.electricalShift : reread.opticalShift, at))
            continue;
        m_portKindMap[at] = static_cast<unsigned char>(media);
        position = at;
    }
    return true;
}

// Finds the number to work with, then the media, then the rule, and hands the same number to the
// base. The incoming flag is ignored; the base gets false.
void CSwitchPanel::setPortAlarmState(unsigned int port, bool alarm, bool flag)
{
    Q_UNUSED(flag)
    // The number that the kinds, the rules and the alarmed-port set take:
    // the port, or where the sheet keys them by position, its position.
    unsigned int target = port;
    const Reread& reread = m_sheet.reread;
    if (port >= reread.first && port <= reread.last) {
        if (!rereadKind(port, target))
            return; // the change is dropped
    } else if (reread.kindsByPosition && !shifted(port, reread.otherShift, target)) {
        return; // no position for such a number
    }
    Media media = Media::Any;
    if (m_sheet.portKinds) {
        const auto kind = m_portKindMap.find(target);
        if (kind == m_portKindMap.end()) {
            if (m_sheet.unknownPort == SwitchPanelSheet::IgnoreUnknown)
                return;
            // An unknown port still reaches the base, but no alarm rule is applied to it.
            CPanelStatusBase::setPortAlarmState(target, alarm, false);
            update();
            return;
        }
        media = static_cast<Media>(kind->second);
    }
    const bool byOrder = m_portNO1 && !m_sheet.portNO1AlarmRules.empty();
    for (const AlarmRule& rule : byOrder ? m_sheet.portNO1AlarmRules : m_sheet.alarmRules) {
        if (covers(rule, media, target)) {
            unsigned int drawn = target;
            // A shift out of range skips this one picture; the second picture and the base call
            // still follow.
            if (shifted(target, rule.shift, drawn))
                setCurrent(drawn, alarm ? rule.alarm : rule.clear);
            const unsigned int also = alarm ? rule.alsoAlarm : rule.alsoClear;
            if (also != kNoPicture && shifted(target, rule.alsoShift, drawn))
                setCurrent(drawn, also);
            break;
        }
    }
    CPanelStatusBase::setPortAlarmState(target, alarm, false);
    update();
}

} // namespace ostrel
