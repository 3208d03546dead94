// Draws the host's pictures into a directory and writes a Qt resource file
// that lists them, together with extra files given as "alias=path".
//
// Usage: host_resource_generator OUTDIR [ALIAS=PATH ...]
//
// Every picture is listed once in the table below, under the exact resource
// path that the library asks for.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

namespace {

const QColor kLinked(0x33, 0xB8, 0x39);
const QColor kAlarm(0xE8, 0x11, 0x23);
const QColor kUnlinked(0xB3, 0xB6, 0xB9);
const QColor kBody(0x3d, 0x45, 0x50);

enum class PortState
{
    Unlinked,
    Linked,
    Alarm
};

QColor stateColor(PortState state)
{
    switch (state) {
    case PortState::Linked: return kLinked;
    case PortState::Alarm: return kAlarm;
    default: return kUnlinked;
    }
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An RJ45 socket seen from the front; "negative" ones hang upside down.
QImage electricalPort(int w, int h, PortState state, bool negative)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBody, 1.5));
    p.setBrush(stateColor(state));
    const QRectF outer(1, 1, w - 2, h - 2);
    p.drawRoundedRect(outer, 2, 2);
    // The socket opening with the latch notch.
    QPainterPath hole;
    const qreal hw = w * 0.64, hh = h * 0.46;
    const qreal hx = (w - hw) / 2, hy = h * 0.34;
    hole.addRect(hx, hy, hw, hh);
    hole.addRect(w * 0.36, h * 0.2, w * 0.28, h * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawPath(hole.simplified());
    // Contacts.
    p.setPen(QPen(QColor(0xd9, 0xb3, 0x4c), 1));
    for (int i = 0; i < 4; ++i) {
        const qreal x = hx + hw * (0.2 + 0.2 * i);
        p.drawLine(QPointF(x, hy + hh - 1), QPointF(x, hy + hh * 0.55));
    }
    p.end();
    if (negative)
        image = image.mirrored(false, true);
    return image;
}

// The row a cage picture is drawn for: the upper row's cages have their
// latch at the top, the lower row's hang the other way, as the copper ports
// do; a cage picture that serves both rows has no latch.
enum class CageRow
{
    Any,
    Upper,
    Lower
};

// An SFP cage: a metal frame with a coloured optical module in it.
QImage opticalPort(int w, int h, PortState state, CageRow row = CageRow::Any)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBody, 1.5));
    p.setBrush(QColor(0xcf, 0xd4, 0xda));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setPen(Qt::NoPen);
    if (row == CageRow::Any) {
        p.setBrush(stateColor(state));
        p.drawRect(QRectF(w * 0.16, h * 0.22, w * 0.68, h * 0.56));
        p.setBrush(kBody);
        const qreal r = qMin(w, h) * 0.12;
        p.drawEllipse(QPointF(w * 0.36, h * 0.5), r, r);
        p.drawEllipse(QPointF(w * 0.64, h * 0.5), r, r);
    } else {
        // Drawn for the upper row, then turned over for the lower one: the
        // dark latch bar across the top, the module below it.
        p.setBrush(kBody);
        p.drawRect(QRectF(w * 0.14, 2, w * 0.72, qMax(2.0, h * 0.18)));
        const QRectF module(w * 0.16, h * 0.36, w * 0.68, h * 0.5);
        p.setBrush(stateColor(state));
        p.drawRect(module);
        p.setBrush(kBody);
        const qreal r = qMin(w, h) * 0.11;
        p.drawEllipse(QPointF(w * 0.36, module.center().y()), r, r);
        p.drawEllipse(QPointF(w * 0.64, module.center().y()), r, r);
    }
    p.end();
    if (row == CageRow::Lower)
        image = image.mirrored(false, true);
    return image;
}

QImage previousPage(int size)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2b, 0x3a, 0x4d), size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal s = size;
    p.drawPolyline(QPolygonF({QPointF(s * 0.62, s * 0.2), QPointF(s * 0.32, s * 0.5), QPointF(s * 0.62, s * 0.8)}));
    return image;
}

// The channel state of a radio: a signal fan in a round badge, green and
// calm for a clear channel, red with a jagged stroke across for interference.
QImage channelStatus(int size, bool interference)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QColor colour = interference ? QColor(203, 94, 94) : QColor(41, 204, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 40));
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    p.setPen(QPen(colour, s / 14.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(s * 0.5, s * 0.68);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = s * 0.12 * i;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setBrush(colour);
    p.drawEllipse(centre, s / 22.0, s / 22.0);
    if (interference) {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.3), QPointF(s * 0.38, s * 0.42), QPointF(s * 0.5, s * 0.24),
                                  QPointF(s * 0.64, s * 0.44), QPointF(s * 0.8, s * 0.3)}));
    }
    return image;
}

// An empty client list: a grey device with dimmed radio waves over an empty
// tray.
QImage clientListNoData(int w, int h)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(0xB3, 0xB6, 0xB9);
    const QColor fill(0xE9, 0xEB, 0xED);
    // The tray.
    p.setPen(QPen(line, 2));
    p.setBrush(fill);
    QPainterPath tray;
    tray.moveTo(w * 0.12, h * 0.66);
    tray.lineTo(w * 0.30, h * 0.50);
    tray.lineTo(w * 0.70, h * 0.50);
    tray.lineTo(w * 0.88, h * 0.66);
    tray.lineTo(w * 0.88, h * 0.88);
    tray.lineTo(w * 0.12, h * 0.88);
    tray.closeSubpath();
    p.drawPath(tray);
    p.drawLine(QPointF(w * 0.12, h * 0.66), QPointF(w * 0.38, h * 0.66));
    p.drawLine(QPointF(w * 0.62, h * 0.66), QPointF(w * 0.88, h * 0.66));
    p.drawArc(QRectF(w * 0.38, h * 0.60, w * 0.24, h * 0.12), 180 * 16, 180 * 16);
    // The radio waves above it.
    p.setBrush(Qt::NoBrush);
    const QPointF centre(w * 0.5, h * 0.42);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = w * 0.09 * i;
        p.setPen(QPen(line, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(centre, 4.0, 4.0);
    return image;
}

QString refreshSvg(const char* colour)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                          "<path d=\"M19 12a7 7 0 1 1-2.05-4.95\" fill=\"none\" stroke=\"%1\" stroke-width=\"2\" "
                          "stroke-linecap=\"round\"/>"
                          "<path d=\"M17.5 3.5v4.5h-4.5\" fill=\"none\" stroke=\"%1\" stroke-width=\"2\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>")
        .arg(QLatin1String(colour));
}

QString configSvg()
{
    QString teeth;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        teeth += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>")
                     .arg(12 + 6 * qCos(a), 0, 'f', 2)
                     .arg(12 + 6 * qSin(a), 0, 'f', 2)
                     .arg(12 + 9.5 * qCos(a), 0, 'f', 2)
                     .arg(12 + 9.5 * qSin(a), 0, 'f', 2);
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                          "<g stroke=\"#3c82dc\" stroke-width=\"3\" stroke-linecap=\"round\">%1</g>"
                          "<circle cx=\"12\" cy=\"12\" r=\"6.5\" fill=\"#3c82dc\"/>"
                          "<circle cx=\"12\" cy=\"12\" r=\"2.8\" fill=\"#ffffff\"/></svg>")
        .arg(teeth);
}

QString stackSvg()
{
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
        "<rect x=\"3\" y=\"4\" width=\"18\" height=\"5\" rx=\"1\" fill=\"#4a90e2\"/>"
        "<rect x=\"3\" y=\"10\" width=\"18\" height=\"5\" rx=\"1\" fill=\"#6aa5ea\"/>"
        "<rect x=\"3\" y=\"16\" width=\"18\" height=\"5\" rx=\"1\" fill=\"#8dbcf0\"/>"
        "<circle cx=\"6\" cy=\"6.5\" r=\"1\" fill=\"#ffffff\"/><circle cx=\"6\" cy=\"12.5\" r=\"1\" fill=\"#ffffff\"/>"
        "<circle cx=\"6\" cy=\"18.5\" r=\"1\" fill=\"#ffffff\"/></svg>");
}

// The maker's mark printed on switch fronts: a small abstract wordmark.
QString logoSvg()
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"7\" viewBox=\"0 0 48 7\">"
                          "<rect x=\"0\" y=\"0.5\" width=\"6\" height=\"6\" rx=\"3\" fill=\"#e6e9ed\"/>"
                          "<rect x=\"8\" y=\"1.5\" width=\"40\" height=\"4\" rx=\"1\" fill=\"#e6e9ed\"/>"
                          "<rect x=\"2\" y=\"2.5\" width=\"2\" height=\"2\" fill=\"#3c82dc\"/></svg>");
}

// A minimal GIF89a writer for a looping animation with a 128-colour palette.
// Pixels are written as literal LZW codes with a clear code often enough that
// the code width stays at eight bits; decoders accept this as ordinary LZW.
class GifWriter
{
public:
    GifWriter(int w, int h, const std::vector<QRgb>& palette)
        : m_w(w)
        , m_h(h)
        , m_palette(palette)
    {
        m_palette.resize(128, qRgb(255, 255, 255));
        m_data += "GIF89a";
        word(w);
        word(h);
        m_data += char(0xF0 | 0x06); // global table of 2^(6+1) = 128 colours
        m_data += char(0);
        m_data += char(0);
        for (QRgb c : m_palette) {
            m_data += char(qRed(c));
            m_data += char(qGreen(c));
            m_data += char(qBlue(c));
        }
        // Loop forever.
        m_data += QByteArray("\x21\xFF\x0B"
                             "NETSCAPE2.0"
                             "\x03\x01\x00\x00\x00",
                             19);
    }

    // indices: w*h palette indices; index 0 is transparent.
    void addFrame(const std::vector<uchar>& indices, int delayCs)
    {
        m_data += QByteArray("\x21\xF9\x04", 3);
        m_data += char(0x09); // restore to background, transparent colour given
        word(delayCs);
        m_data += char(0);
        m_data += char(0);
        m_data += char(0x2C);
        word(0);
        word(0);
        word(m_w);
        word(m_h);
        m_data += char(0);
        m_data += char(7); // minimum code size

        QByteArray codes;
        quint32 acc = 0;
        int bits = 0;
        auto put = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 8;
            while (bits >= 8) {
                codes += char(acc & 0xFF);
                acc >>= 8;
                bits -= 8;
            }
        };
        const int clear = 128, end = 129;
        int sinceClear = 0;
        put(clear);
        for (uchar index : indices) {
            if (sinceClear == 100) {
                put(clear);
                sinceClear = 0;
            }
            put(index & 0x7F);
            ++sinceClear;
        }
        put(end);
        for (int i = 0; i < codes.size(); i += 255) {
            const QByteArray block = codes.mid(i, 255);
            m_data += char(block.size());
            m_data += block;
        }
        m_data += char(0);
    }

    QByteArray finish()
    {
        m_data += char(0x3B);
        return m_data;
    }

private:
    void word(int v)
    {
        m_data += char(v & 0xFF);
        m_data += char((v >> 8) & 0xFF);
    }

    int m_w, m_h;
    std::vector<QRgb> m_palette;
    QByteArray m_data;
};

// Twelve frames of a ring of dots, the bright dot moving round.
QByteArray loadingGif()
{
    const int size = 40, frames = 12;
    std::vector<QRgb> palette{qRgb(255, 255, 255)};
    for (int i = 0; i < 12; ++i) {
        const int fade = 60 + i * 16;
        palette.push_back(qRgb(0x3c + (255 - 0x3c) * (fade - 60) / 256, 0x82 + (255 - 0x82) * (fade - 60) / 256,
                               0xdc + (255 - 0xdc) * (fade - 60) / 256));
    }
    GifWriter gif(size, size, palette);
    for (int f = 0; f < frames; ++f) {
        std::vector<uchar> indices(size * size, 0);
        for (int dot = 0; dot < 12; ++dot) {
            const double a = (dot * 30 - 90) * M_PI / 180;
            const double cx = size / 2.0 + 14 * qCos(a), cy = size / 2.0 + 14 * qSin(a);
            const int shade = 1 + ((f - dot + 12) % 12);
            const double r = 3.6 - 0.15 * (shade - 1);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                        indices[y * size + x] = uchar(shade);
        }
        gif.addFrame(indices, 8);
    }
    return gif.finish();
}

struct Entry
{
    QString path; // resource path without the leading ":"
    std::function<QByteArray()> make;
};

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// ---------------------------------------------------------------- fiber converter chassis
// The rack of a fiber converter: 21 card slots of 24 x 84 side by side
// (1 apart, the first at x = 26, all at y = 4) in a frame of 577 x 92.
QImage fiberFrame()
{
    const int w = 577, h = 92;
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 0, 0, h);
    metal.setColorAt(0, QColor(0x5a, 0x63, 0x6e));
    metal.setColorAt(1, QColor(0x38, 0x3f, 0x48));
    p.setPen(QPen(QColor(0x22, 0x27, 0x2d), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    // Rack ears with their screw holes.
    p.setBrush(QColor(0x2b, 0x31, 0x38));
    for (qreal x : {10.0, w - 10.0}) {
        p.drawEllipse(QPointF(x, 18), 3.5, 3.5);
        p.drawEllipse(QPointF(x, h - 18), 3.5, 3.5);
    }
    return image;
}

// One card slot: a card with its handle, or the blank cover of an empty slot.
QImage fiberSlot(bool inserted)
{
    const int w = 24, h = 84;
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x22, 0x27, 0x2d), 1));
    if (inserted) {
        p.setBrush(QColor(0xd7, 0xdb, 0xe0));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setBrush(QColor(0x3c, 0x82, 0xdc));
        p.drawRect(QRectF(4, 4, w - 8, 6)); // label strip
        p.setBrush(QColor(0x8a, 0x92, 0x9b));
        p.drawRoundedRect(QRectF(6, h - 14, w - 12, 9), 2, 2); // handle
        p.setPen(Qt::NoPen);
        p.setBrush(kLinked);
        p.drawEllipse(QPointF(5, 16), 1.6, 1.6); // power LED
    } else {
        p.setBrush(QColor(0x4a, 0x52, 0x5c));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setPen(QPen(QColor(0x33, 0x39, 0x40), 1));
        for (int y = 12; y < h - 8; y += 6)
            p.drawLine(QPointF(5, y), QPointF(w - 5, y)); // vent slots
    }
    return image;
}

void appendFiberDevicePictures(std::vector<Entry>& list)
{
    const QString fiber = QStringLiteral("/Talora/Ostrel/Images/FiberDevice/");
    list.push_back({fiber + QStringLiteral("fiber_frame.png"), [] { return png(fiberFrame()); }});
    list.push_back({fiber + QStringLiteral("inserted_slot.png"), [] { return png(fiberSlot(true)); }});
    list.push_back({fiber + QStringLiteral("empty_slot.png"), [] { return png(fiberSlot(false)); }});
    list.push_back({fiber + QStringLiteral("electrical_unconected.png"),
                    [] { return png(electricalPort(9, 10, PortState::Unlinked, false)); }});
    list.push_back({fiber + QStringLiteral("optical_unconnected.png"),
                    [] { return png(opticalPort(7, 12, PortState::Unlinked)); }});
    list.push_back({fiber + QStringLiteral("electrical_port.png"),
                    [] { return png(electricalPort(20, 20, PortState::Linked, false)); }});
}

// ---------------------------------------------------------------- model panel pictures
// The front pictures of access points, routers, bridges and fiber converter
// cards, and their port pictures. Each frame has a socket where the panel
// that uses it puts a port picture, so the pictures line up; every port
// picture fills its socket with the state's colour: green linked, grey
// unlinked, red alarmed, blue for the port that carries the internet link.

const QColor kWan(0x4a, 0x90, 0xe2);

// An RJ45 socket in the state's colour; `upward` ones have the latch on top.
QImage rj45Port(int w, int h, const QColor& fill, bool upward)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBody, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 2, 2);
    const qreal hw = w * 0.62, hh = h * 0.44;
    const qreal hx = (w - hw) / 2, hy = h * 0.38;
    QPainterPath hole;
    hole.addRect(hx, hy, hw, hh);
    hole.addRect(w * 0.37, h * 0.22, w * 0.26, h * 0.17);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawPath(hole.simplified());
    p.setPen(QPen(QColor(0xd9, 0xb3, 0x4c), 1));
    for (int i = 0; i < 4; ++i) {
        const qreal x = hx + hw * (0.2 + 0.2 * i);
        p.drawLine(QPointF(x, hy + hh - 1), QPointF(x, hy + hh * 0.55));
    }
    p.end();
    return upward ? image : image.mirrored(false, true);
}

// An optical cage in the state's colour with the two fibre ends.
QImage fiberPort(int w, int h, const QColor& fill)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBody, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf5, 0xf7));
    const qreal r = qMin(w * 0.16, h * 0.28);
    p.drawEllipse(QPointF(w * 0.32, h * 0.5), r, r);
    p.drawEllipse(QPointF(w * 0.68, h * 0.5), r, r);
    p.setBrush(kBody);
    p.drawEllipse(QPointF(w * 0.32, h * 0.5), r * 0.45, r * 0.45);
    p.drawEllipse(QPointF(w * 0.68, h * 0.5), r * 0.45, r * 0.45);
    p.end();
    return image;
}

enum class FrameStyle
{
    AccessPoint,
    WirelessRouter,
    GatewayRouter,
    Bridge,
    FiberCard
};

struct PortSocket
{
    int widthSteps; // x = widthSteps * W + x, as the panels place their ports
    int x;
    int y;
};

struct FrameArt
{
    const char* file; // below /Talora/Ostrel/Images/
    int width;
    int height;
    FrameStyle style;
    int portWidth; // W, and the socket size
    int portHeight;
    std::vector<PortSocket> sockets;
    // Sockets of another size (the optical port of a card), absolute.
    std::vector<QRect> extraSockets;
};

QImage deviceFrame(const FrameArt& art)
{
    const int w = art.width, h = art.height;
    std::vector<QRect> sockets = art.extraSockets;
    for (const PortSocket& s : art.sockets)
        sockets.emplace_back(s.widthSteps * art.portWidth + s.x, s.y, art.portWidth, art.portHeight);
    auto free = [&sockets](const QRectF& r) {
        for (const QRect& s : sockets)
            if (r.intersects(QRectF(s).adjusted(-3, -3, 3, 3)))
                return false;
        return true;
    };

    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = art.style == FrameStyle::WirelessRouter || art.style == FrameStyle::GatewayRouter;
    QLinearGradient body(0, 0, 0, h);
    switch (art.style) {
    case FrameStyle::AccessPoint:
        body.setColorAt(0, QColor(0xfb, 0xfc, 0xfd));
        body.setColorAt(1, QColor(0xdc, 0xe0, 0xe5));
        break;
    case FrameStyle::WirelessRouter:
        body.setColorAt(0, QColor(0x55, 0x5e, 0x6a));
        body.setColorAt(1, QColor(0x33, 0x39, 0x41));
        break;
    case FrameStyle::GatewayRouter:
        body.setColorAt(0, QColor(0x3f, 0x47, 0x52));
        body.setColorAt(1, QColor(0x25, 0x2a, 0x31));
        break;
    case FrameStyle::Bridge:
        body.setColorAt(0, QColor(0xf1, 0xf2, 0xf0));
        body.setColorAt(1, QColor(0xcf, 0xd2, 0xcf));
        break;
    case FrameStyle::FiberCard:
        body.setColorAt(0, QColor(0xd4, 0xd8, 0xdd));
        body.setColorAt(1, QColor(0xad, 0xb3, 0xba));
        break;
    }
    p.setPen(QPen(dark ? QColor(0x1b, 0x1f, 0x24) : QColor(0x8a, 0x90, 0x98), 1.5));
    p.setBrush(body);
    const qreal radius = art.style == FrameStyle::AccessPoint ? h * 0.3 : art.style == FrameStyle::Bridge ? 8 : 3;
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), radius, radius);

    // A lighter band along the top edge, the face of the case.
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? QColor(255, 255, 255, 22) : QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(4, 3, w - 8, qMax(3, h / 8)), radius / 2, radius / 2);

    // Rack ears and screws on gateways and cards.
    if (art.style == FrameStyle::GatewayRouter || art.style == FrameStyle::FiberCard) {
        p.setBrush(dark ? QColor(0x6b, 0x73, 0x7e) : QColor(0x8f, 0x96, 0x9e));
        for (qreal x : {8.0, qreal(w - 8)}) {
            const QRectF screw(x - 3, h / 2.0 - 3, 6, 6);
            if (free(screw))
                p.drawEllipse(screw);
        }
    }

    // Status lights: power, system, wireless.
    const QColor lights[] = {QColor(0x33, 0xb8, 0x39), QColor(0x4a, 0x90, 0xe2), QColor(0xf5, 0xa6, 0x23)};
    qreal lx = art.style == FrameStyle::GatewayRouter || art.style == FrameStyle::FiberCard ? 18 : 12;
    const qreal ly = h - 9;
    for (const QColor& c : lights) {
        const QRectF led(lx, ly - 2.5, 5, 5);
        if (free(led)) {
            p.setBrush(c);
            p.drawEllipse(led);
        }
        lx += 9;
    }

    // Vents at the right end.
    p.setPen(QPen(dark ? QColor(0x1b, 0x1f, 0x24) : QColor(0x9a, 0xa0, 0xa8), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const qreal x = w - 18 - i * 5;
        const QRectF vent(x - 1, h * 0.3, 2, h * 0.4);
        if (free(vent))
            p.drawLine(QPointF(x, h * 0.3), QPointF(x, h * 0.7));
    }

    // The sockets, darker than the case, a little larger than a port.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x1a, 0x1f));
    for (const QRect& s : sockets)
        p.drawRoundedRect(QRectF(s).adjusted(-2, -2, 2, 2), 2, 2);
    p.end();
    return image;
}

// A port picture set: the unlinked, linked and alarmed pictures, and the WAN
// picture where `wan` is given. Empty names are not written.
void addPortSet(std::vector<Entry>& list, const QString& folder, const char* unlinked, const char* linked,
                const char* alarm, const char* wan, int w, int h, bool optical, bool upward)
{
    auto add = [&](const char* name, QColor colour) {
        if (!name || !*name)
            return;
        list.push_back({folder + QLatin1String(name),
                        [=] { return png(optical ? fiberPort(w, h, colour) : rj45Port(w, h, colour, upward)); }});
    };
    add(unlinked, kUnlinked);
    add(linked, kLinked);
    add(alarm, kAlarm);
    add(wan, kWan);
}

void addModelPanelPictures(std::vector<Entry>& list)
{
    const QString images = QStringLiteral("/Talora/Ostrel/Images/");
    const QString ap = images + QStringLiteral("APDevice/");
    const QString wire = images + QStringLiteral("WireRouterDevice/");
    const QString gate = images + QStringLiteral("GateRouterDevice/");
    const QString bridge = images + QStringLiteral("BridgeDevice/");
    const QString fiber = images + QStringLiteral("FiberDevice/");
    const QString sw = images + QStringLiteral("SwitchDevice/");

    // Port pictures, with the sizes the frames below leave room for.
    addPortSet(list, ap, "port_unlink.png", "port_link.png", "port_alarm.png", "port_wan.png", 28, 22, false, false);
    addPortSet(list, ap, "port_unlink2.png", "port_link2.png", "port_alarm2.png", "port_wan2.png", 30, 24, false,
               false);
    addPortSet(list, ap, "port_unlink3.png", "port_link3.png", "port_alarm3.png", "port_wan3.png", 28, 22, false,
               false);
    addPortSet(list, ap, "port_unlink4.png", "port_link4.png", "port_alarm4.png", "port_wan4.png", 30, 24, false,
               false);
    addPortSet(list, wire, "port_off1.png", "port_on1.png", "port_alram1.png", "port_wan1.png", 26, 20, false, false);
    addPortSet(list, wire, "port_off2.png", "port_on2.png", "port_alram2.png", "port_wan2.png", 24, 20, false, false);
    addPortSet(list, wire, "port_off3.png", "port_on3.png", "port_alram3.png", "port_wan3.png", 26, 20, false, false);
    addPortSet(list, wire, nullptr, nullptr, "port_alarm3.png", nullptr, 26, 20, false, false);
    addPortSet(list, gate, "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png", 26, 20, false, false);
    addPortSet(list, gate, "port_off3.png", "port_on3.png", "port_alarm3.png", "port_wan3.png", 26, 20, false, false);
    addPortSet(list, bridge, "bridge_port_disconnected.png", "bridge_port_normal.png", "bridge_port_alarm.png", nullptr,
               30, 24, false, false);
    addPortSet(list, bridge, "bridge_port_disconnected_up.png", "bridge_port_normal_up.png", "bridge_port_alarm_up.png",
               nullptr, 36, 30, false, true);
    addPortSet(list, fiber, "big_electrical_disconnected.png", "big_electrical_normal.png", "big_electrical_alarm.png",
               nullptr, 34, 28, false, false);
    addPortSet(list, sw, "big_port_electrical_disconnected.png", "big_port_electrical_normal.png",
               "big_port_electrical_alarm.png", nullptr, 34, 28, false, false);
    addPortSet(list, fiber, "small_optical_disconnected.png", "small_optical_normal.png", "small_optical_alarm.png",
               nullptr, 26, 16, true, false);
    addPortSet(list, fiber, "big_optical_disconnected.png", "big_optical_normal.png", "big_optical_alarm.png", nullptr,
               40, 26, true, false);

    using S = FrameStyle;
    // Sockets as the panels place their ports: {W steps, x, y}.
    // clang-format off
    const std::vector<FrameArt> frames = {
        {"APDevice/ap45Pannel.png", 320, 72, S::AccessPoint, 30, 24, {{0, 229, 24}}, {}},
        {"APDevice/ap1Pannel.png", 460, 80, S::AccessPoint, 28, 22, {{0, 133, 15}, {1, 364, 35}}, {}},
        {"APDevice/ap3Pannel.png", 470, 84, S::AccessPoint, 28, 22, {{0, 411, 40}, {0, 131, 28}}, {}},
        {"APDevice/ap2Pannel.png", 470, 84, S::AccessPoint, 28, 22, {{0, 411, 40}, {0, 131, 28}}, {}},
        {"APDevice/ap6Pannel.png", 420, 64, S::AccessPoint, 28, 22, {{0, 358, 20}}, {}},
        {"APDevice/ap78Pannel.png", 260, 70, S::AccessPoint, 30, 24, {{0, 150, 24}}, {}},
        {"WireRouterDevice/WR1&2.png", 440, 84, S::WirelessRouter, 26, 20, {{0, 109, 42}, {1, 349, 17}}, {}},
        {"WireRouterDevice/WR4.png", 340, 66, S::WirelessRouter, 26, 20, {{0, 286, 22}}, {}},
        {"WireRouterDevice/WR3.png", 360, 70, S::WirelessRouter, 26, 20, {}, {}},
        {"WireRouterDevice/WR6.png", 260, 56, S::WirelessRouter, 24, 20,
         {{0, 35, 14}, {1, 42, 14}, {2, 49, 14}, {3, 129, 14}}, {}},
        {"WireRouterDevice/WR8.png", 420, 56, S::WirelessRouter, 24, 20,
         {{0, 360, 14}, {-1, 278, 14}, {-2, 270, 14}, {-3, 262, 14}}, {}},
        {"WireRouterDevice/WR5.png", 180, 64, S::WirelessRouter, 24, 20, {{0, 80, 26}}, {}},
        {"WireRouterDevice/WR9.png", 400, 76, S::WirelessRouter, 26, 20,
         {{0, 160, 35}, {1, 176, 35}, {2, 192, 35}, {3, 208, 35}, {4, 224, 35}}, {}},
        {"GateRouterDevice/Gy272R.png", 340, 70, S::GatewayRouter, 26, 20,
         {{0, 86, 28}, {1, 104, 28}, {2, 122, 28}, {3, 140, 28}, {4, 158, 28}}, {}},
        {"GateRouterDevice/GR4Pannel.png", 540, 80, S::GatewayRouter, 26, 20,
         {{0, 265, 37}, {1, 289, 37}, {2, 313, 37}, {3, 337, 37}, {4, 361, 37}}, {}},
        {"GateRouterDevice/GR2Pannel.png", 460, 80, S::GatewayRouter, 26, 20,
         {{0, 265, 37}, {1, 281, 37}, {2, 297, 37}, {3, 313, 37}, {0, 163, 37}}, {}},
        {"GateRouterDevice/GR1Pannel.png", 480, 80, S::GatewayRouter, 26, 20,
         {{0, 265, 37}, {1, 275, 37}, {2, 285, 37}, {3, 295, 37}, {4, 305, 37}}, {}},
        {"GateRouterDevice/GR3Pannel.png", 420, 70, S::GatewayRouter, 26, 20,
         {{4, 240, 28}, {3, 230, 28}, {2, 220, 28}, {1, 210, 28}, {0, 200, 28}}, {}},
        {"GateRouterDevice/GR5Pannel.png", 420, 80, S::GatewayRouter, 26, 20,
         {{0, 161, 37}, {1, 177, 37}, {2, 197, 37}, {3, 216, 37}, {4, 236, 37}}, {}},
        {"BridgeDevice/bridge_frame.png", 240, 92, S::Bridge, 30, 24, {{0, 151, 50}}, {}},
        {"BridgeDevice/3_port_bridge_frame.png", 300, 92, S::Bridge, 30, 24,
         {{0, 151, 49}, {1, 163, 49}, {2, 166, 49}}, {}},
        {"BridgeDevice/site_bridge_frame.png", 220, 94, S::Bridge, 30, 24, {{0, 93, 52}, {1, 96, 52}}, {}},
        {"BridgeDevice/paird_bridge_frame.png", 220, 94, S::Bridge, 30, 24, {{0, 93, 52}, {1, 96, 52}}, {}},
        {"BridgeDevice/elevator_bridge_ac_frame.png", 250, 94, S::Bridge, 30, 24,
         {{0, 93, 52}, {1, 96, 52}, {2, 99, 52}}, {}},
        {"BridgeDevice/2d4g_100m_elevator_bridge_frame.png", 200, 76, S::Bridge, 30, 24, {{0, 116, 30}}, {}},
        {"BridgeDevice/2d4g_1km_outdoor_bridge_frame.png", 250, 90, S::Bridge, 30, 24,
         {{0, 131, 46}, {1, 134, 46}}, {}},
        {"BridgeDevice/2d4g_500m_elevator_bridge_frame.png", 430, 90, S::Bridge, 30, 24,
         {{0, 188, 48}, {1, 191, 48}, {0, 359, 48}}, {}},
        {"BridgeDevice/2d4g_200m_elevator_bridge_frame.png", 150, 80, S::Bridge, 30, 24, {{0, 60, 36}}, {}},
        {"BridgeDevice/5d8g_1km_outdoor_bridge_frame.png", 250, 88, S::Bridge, 30, 24,
         {{0, 61, 45}, {0, 178, 45}}, {}},
        {"BridgeDevice/5d8g_3km_outdoor_bridge_frame.png", 240, 66, S::Bridge, 30, 24,
         {{0, 94, 21}, {0, 155, 21}}, {}},
        {"BridgeDevice/bridge_5km_gigabit.png", 220, 94, S::Bridge, 30, 24, {{0, 93, 52}, {1, 96, 52}}, {}},
        // Its port pictures are shown at 63 x 52.
        {"BridgeDevice/multi_port_bridge_frame.png", 470, 94, S::Bridge, 63, 52,
         {{0, 136, 25}, {1, 150, 25}, {2, 164, 25}, {3, 178, 25}}, {}},
        {"BridgeDevice/low-end_1km_outdoor_bridge_frame.png", 260, 84, S::Bridge, 36, 30, {{0, 180, 34}}, {}},
        {"FiberDevice/fiber_networkmanagementcard_frame.png", 240, 40, S::FiberCard, 34, 28,
         {{0, 79, 4}, {0, 160, 4}}, {}},
        {"FiberDevice/fiber_receivecard_frame.png", 220, 40, S::FiberCard, 34, 28, {{0, 73, 4}},
         {QRect(149, 17, 26, 16)}},
        {"FiberDevice/fiber_sendmachine_frame.png", 560, 80, S::FiberCard, 34, 28, {{0, 475, 34}},
         {QRect(87, 36, 40, 26)}},
    };
    // clang-format on
    for (const FrameArt& art : frames)
        list.push_back({images + QLatin1String(art.file), [art] { return png(deviceFrame(art)); }});
}

// ---------------------------------------------------------------- switch model panels
// The fronts of the fixed-port switch models and their port pictures. A
// frame is a rack-mounted case with its status lights; the panels draw the
// ports over it, at positions that follow from the port pictures' sizes, so
// the sizes are chosen for the panels' formulas: with them no two ports of
// any model overlap and every port lies on its frame (the switch panel
// overlap test checks every model). Most port pictures are drawn at the size
// their file name's code gives ("19_14_" is 19 x 14); two families are drawn
// smaller than their code:
//   "21_16_..."  18 x 16: the 48-cage fronts step their rows by the cage's
//                width with the four SFP+ cages at fixed x 500 and step the
//                SFP+ row by a copper port's width and 1, and the row of
//                eight optical halves ends before a cage at fixed x;
//   "23_18_..."  22 x 18: the 24-cage fronts put the cage rows before a
//                copper block or an extra port at fixed x.
// The copper ports of both rows ("port_electrical_positive_" and
// "_negative_") are 18 x 16, since the rows step by the lower row's width
// and some by just 1 more, and the fronts whose two further ports sit at a
// fixed x allow 18 at most; the optical cage of both rows ("port_optical_")
// is 20 x 20, since one front steps its copper rows by the cage's width up
// to a cage at fixed x, and others put it 3 after a copper port's width.
// The cages of the upper and lower row families differ as the copper ports
// do: the lower row's are the upper row's turned over.

// Where the status lights start from the frame's top: below the logo on the
// fronts that show it at the top left (logo points (5, 15) and (12, 15),
// 48 x 7), at the top elsewhere.
constexpr qreal kLightsTop = 12;
constexpr qreal kLightsBelowLogo = 27;

QImage switchFrame(int w, int h, bool poe, qreal lightsTop = kLightsTop)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0, QColor(0x5a, 0x63, 0x6f));
    body.setColorAt(1, QColor(0x39, 0x40, 0x49));
    p.setPen(QPen(QColor(0x1b, 0x1f, 0x24), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 3, 3);
    // Rack ears with their screws.
    p.setBrush(QColor(0x6b, 0x73, 0x7e));
    p.drawRect(QRectF(1, 1, 8, h - 2));
    p.drawRect(QRectF(w - 9, 1, 8, h - 2));
    p.setBrush(QColor(0x2a, 0x2f, 0x36));
    for (qreal x : {5.0, qreal(w - 5)}) {
        p.drawEllipse(QPointF(x, 8), 2, 2);
        p.drawEllipse(QPointF(x, h - 8), 2, 2);
    }
    // A lighter band along the top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 26));
    p.drawRect(QRectF(10, 3, w - 20, qMax(3, h / 10)));
    // Power and system lights, and the PoE light where the model has PoE.
    const QColor lights[] = {QColor(0x33, 0xb8, 0x39), QColor(0x4a, 0x90, 0xe2), QColor(0xf5, 0xa6, 0x23)};
    qreal ly = lightsTop;
    for (int i = 0; i < (poe ? 3 : 2); ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QRectF(16, ly, 5, 5));
        ly += 10;
    }
    p.end();
    return image;
}

void addSwitchPanelPictures(std::vector<Entry>& list)
{
    const QString sw = QStringLiteral("/Talora/Ostrel/Images/SwitchDevice/");
    // clang-format off
    const struct { const char* name; PortState state; } states[] = {
        {"disconnected", PortState::Unlinked}, {"alarm", PortState::Alarm}, {"normal", PortState::Linked}};
    // clang-format on
    auto optical = [&](const QString& pattern, int w, int h, CageRow row) {
        for (const auto& s : states) {
            const PortState state = s.state;
            list.push_back(
                {sw + pattern.arg(QLatin1String(s.name)), [=] { return png(opticalPort(w, h, state, row)); }});
        }
    };
    // SFP cages by row (drawn sizes above), then cages of one picture for
    // both rows.
    // clang-format off
    const struct { const char* code; int w; int h; } cages[] = {{"19_14", 19, 14}, {"21_16", 18, 16}, {"23_18", 22, 18}};
    // clang-format on
    for (const auto& c : cages) {
        optical(QStringLiteral("%1_optional_%2_positive.png").arg(QLatin1String(c.code), QStringLiteral("%1")), c.w,
                c.h, CageRow::Upper);
        optical(QStringLiteral("%1_optional_%2_negative.png").arg(QLatin1String(c.code), QStringLiteral("%1")), c.w,
                c.h, CageRow::Lower);
    }
    optical(QStringLiteral("30_18_optional_%1.png"), 30, 18, CageRow::Any);
    optical(QStringLiteral("27_18_optical_%1.png"), 27, 18, CageRow::Any);
    optical(QStringLiteral("21_13_optical_%1.png"), 21, 13, CageRow::Any);
    // Large copper ports; the alarm picture's name is spelt "alram".
    // clang-format off
    const struct { const char* name; PortState state; } copper[] = {
        {"disconnected", PortState::Unlinked}, {"alram", PortState::Alarm}, {"normal", PortState::Linked}};
    // clang-format on
    for (const auto& c : copper) {
        const PortState state = c.state;
        for (bool negative : {false, true})
            list.push_back({sw + QStringLiteral("35_27_electrical_%1_%2.png")
                                     .arg(QLatin1String(c.name),
                                          negative ? QStringLiteral("negative") : QStringLiteral("positive")),
                            [=] { return png(electricalPort(35, 27, state, negative)); }});
    }

    // clang-format off
    const struct { const char* file; int w; int h; bool poe; } frames[] = {
        {"switch_kt150.png", 580, 90, true},
        {"5_port_switch_frame.png", 330, 72, true},
        {"5_port_switch_frame_sp.png", 400, 72, true},
        {"8_port_switch_frame.png", 410, 72, true},
        {"9_port_switch_frame.png", 430, 72, true},
        {"9_port_switch_frame_not_poe.png", 430, 72, false},
        {"9_port_switch_frame_sp.png", 430, 72, true},
        {"16_port_switch_frame.png", 420, 76, true},
        {"24_port_switch_frame.png", 550, 76, true},
        {"switch_kv171.png", 450, 80, true},
        {"switch_kv170.png", 480, 90, true},
        {"switch_kv172.png", 600, 84, true},
        {"switch_kt140.png", 600, 76, false},
        {"switch_kt279.png", 600, 80, false},
        {"switch_kt136.png", 600, 76, false},
    };
    // clang-format on
    for (const auto& f : frames) {
        const int w = f.w, h = f.h;
        const bool poe = f.poe;
        list.push_back({sw + QLatin1String(f.file), [=] { return png(switchFrame(w, h, poe)); }});
    }

    // The port-order and logo models: middle-size ports, and their frames.
    for (const auto& s : states) {
        const PortState state = s.state;
        list.push_back({sw + QStringLiteral("mid_port_electrical_%1.png").arg(QLatin1String(s.name)),
                        [=] { return png(electricalPort(26, 22, state, false)); }});
        list.push_back({sw + QStringLiteral("mid_port_optional_%1.png").arg(QLatin1String(s.name)),
                        [=] { return png(opticalPort(26, 18, state)); }});
    }
    // clang-format off
    const struct { const char* file; int w; int h; bool poe; qreal lightsTop; } moreFrames[] = {
        {"18_port_switch_frame_sp.png", 480, 90, false, kLightsTop},
        {"switch_frame_sp.png", 580, 90, false, kLightsTop},
        {"18_port_switch_frame_poe.png", 590, 70, true, kLightsTop},
        {"26_port_switch_frame_poe.png", 590, 70, true, kLightsTop},
        {"10_port_switch_frame.png", 560, 72, true, kLightsTop},
        {"switch_kt154.png", 600, 90, true, kLightsBelowLogo},
        {"switch_kt163.png", 600, 90, false, kLightsBelowLogo},
        {"switch_kt161.png", 600, 96, true, kLightsTop}, // the logo stands at the right end
        {"switch_kt164.png", 600, 96, false, kLightsTop},
        {"switch_kt162.png", 600, 96, true, kLightsBelowLogo},
        {"switch_kt165.png", 600, 96, false, kLightsBelowLogo},
        {"switch_kt166.png", 600, 80, false, kLightsBelowLogo},
        {"switch_kt167.png", 600, 80, false, kLightsBelowLogo},
        {"switch_kt168.png", 600, 80, false, kLightsBelowLogo},
    };
    // clang-format on
    for (const auto& f : moreFrames) {
        const int w = f.w, h = f.h;
        const bool poe = f.poe;
        const qreal lightsTop = f.lightsTop;
        list.push_back({sw + QLatin1String(f.file), [=] { return png(switchFrame(w, h, poe, lightsTop)); }});
    }

    // The models with combination ports and the mixed 52-port models.
    // clang-format off
    const struct { const char* file; int w; int h; bool poe; } combinationFrames[] = {
        {"switch_kt111.png", 595, 85, true},
        {"18_port_switch_frame.png", 570, 84, true},
        {"18_port_switch_frame_not_poe.png", 570, 84, false},
        {"switch_frame.png", 590, 84, true},
        {"switch_frame_not_poe.png", 590, 84, false},
        {"switch_kt143.png", 600, 76, false},
        {"switch_kt138.png", 560, 76, false},
        {"qv9_odm_frame.png", 550, 74, false},
        {"switch_kt139.png", 600, 74, false},
        {"switch_kt169.png", 600, 84, false},
        {"switch_kt145.png", 570, 74, false},
        {"switch_kt259.png", 530, 76, false},
    };
    // clang-format on
    for (const auto& f : combinationFrames) {
        const int w = f.w, h = f.h;
        const bool poe = f.poe;
        list.push_back({sw + QLatin1String(f.file), [=] { return png(switchFrame(w, h, poe)); }});
    }
}

// The models with middle-line, stacked and four SFP cages, and the chassis
// models. The "odm_" cages carry no size code; they are drawn at 23 x 18,
// the size the positions of their models leave room for.
QImage chassisFrame(int w, int h)
{
    QImage image = switchFrame(w, h, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The slot bay the boards sit in, and the fan grille beside the lights.
    p.setPen(QPen(QColor(0x1b, 0x1f, 0x24), 1));
    p.setBrush(QColor(0x2e, 0x34, 0x3c));
    p.drawRect(QRectF(3.5, 55.5, w - 7, h - 59));
    p.setPen(QPen(QColor(0x2a, 0x2f, 0x36), 2));
    for (int x = w - 120; x < w - 20; x += 8)
        p.drawLine(QPointF(x, 16), QPointF(x, 42));
    p.end();
    return image;
}

// A board as seen in its slot: a line card with its ports, lights and
// ejector handles, or the blank cover of an empty slot. Main boards carry
// a management port and a wider light block.
QImage chassisBoard(int w, int h, bool main, bool inserted)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x22, 0x27, 0x2d), 1));
    if (!inserted) {
        p.setBrush(QColor(0x4a, 0x52, 0x5c));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setPen(QPen(QColor(0x33, 0x39, 0x40), 1));
        for (int x = 24; x < w - 24; x += 7)
            p.drawLine(QPointF(x, h * 0.3), QPointF(x, h * 0.7)); // vent slots
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x2f, 0x36));
        p.drawEllipse(QPointF(8, h / 2.0), 2.5, 2.5); // cover screws
        p.drawEllipse(QPointF(w - 8, h / 2.0), 2.5, 2.5);
        return image;
    }
    p.setBrush(main ? QColor(0xc9, 0xd3, 0xdf) : QColor(0xd7, 0xdb, 0xe0));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setBrush(QColor(0x8a, 0x92, 0x9b));
    p.drawRoundedRect(QRectF(3, 4, 10, h - 8), 2, 2); // ejector handles
    p.drawRoundedRect(QRectF(w - 13, 4, 10, h - 8), 2, 2);
    p.setBrush(main ? QColor(0x3c, 0x82, 0xdc) : QColor(0x6b, 0x73, 0x7e));
    p.drawRect(QRectF(18, 4, main ? 40 : 24, 5)); // label strip
    // Run and alarm lights.
    p.setPen(Qt::NoPen);
    p.setBrush(kLinked);
    p.drawEllipse(QPointF(22, 16), 2, 2);
    p.setBrush(main ? QColor(0xf5, 0xa6, 0x23) : kUnlinked);
    p.drawEllipse(QPointF(30, 16), 2, 2);
    // The ports of the card, in as many as fit between the lights and the handle.
    const int portW = 14, portH = qMin(12, h / 3);
    const qreal py = h - portH - 6.0;
    int x = main ? 70 : 44;
    if (main) {
        p.setBrush(kBody);
        p.drawRect(QRectF(44, py, 18, portH)); // management port
    }
    for (int i = 0; x + portW < w - 18; ++i, x += portW + 3) {
        p.setBrush(kBody);
        p.drawRect(QRectF(x, py, portW, portH));
        p.setBrush(QColor(0x9a, 0xa1, 0xa9));
        p.drawRect(QRectF(x + 3, py + 3, portW - 6, portH - 6));
    }
    p.end();
    return image;
}

void addSfpAndChassisPictures(std::vector<Entry>& list)
{
    const QString sw = QStringLiteral("/Talora/Ostrel/Images/SwitchDevice/");
    // The alarm pictures of these cages are spelt "alram"; the unconnected
    // upper-row cage also comes without its row in the name.
    // clang-format off
    const struct { const char* name; PortState state; } cages[] = {
        {"odm_optional_disconnected_positive.png", PortState::Unlinked},
        {"odm_optional_disconnected.png", PortState::Unlinked},
        {"odm_optional_alram_positive.png", PortState::Alarm},
        {"odm_optional_normal_positive.png", PortState::Linked},
    };
    // clang-format on
    for (const auto& c : cages) {
        const PortState state = c.state;
        list.push_back({sw + QLatin1String(c.name), [=] { return png(opticalPort(23, 18, state, CageRow::Upper)); }});
    }

    // clang-format off
    const struct { const char* file; int w; int h; bool poe; } frames[] = {
        {"switch_kt153.png", 580, 90, true},
        {"switch_kt157.png", 560, 90, true},
        {"switch_kt152.png", 600, 90, true},
        {"switch_kt151.png", 600, 90, false},
        {"switch_kt278.png", 600, 90, true},
        {"switch_kt158.png", 600, 90, true},
        {"switch_kt159.png", 600, 90, false},
        {"switch_kt147.png", 540, 76, true},
        {"switch_kt160.png", 580, 80, false},
        {"switch_kt149.png", 600, 76, false},
        {"switch_kt258.png", 600, 76, true},
        {"switch_kt146.png", 600, 76, true},
    };
    // clang-format on
    for (const auto& f : frames) {
        const int w = f.w, h = f.h;
        const bool poe = f.poe;
        list.push_back({sw + QLatin1String(f.file), [=] { return png(switchFrame(w, h, poe)); }});
    }

    // Chassis fronts, and the board pictures by family. The kt173 and kt177
    // chassis are scaled by their panels; they are drawn at that size.
    // clang-format off
    const struct { const char* file; int w; int h; } chassis[] = {
        {"switch_kt173.png", 594, 248}, {"switch_kt174.png", 594, 301}, {"switch_kt175.png", 594, 499},
        {"switch_kt260.png", 594, 596}, {"switch_kt177.png", 594, 636}, {"switch_kt178.png", 594, 240},
        {"switch_kt179.png", 594, 280}, {"switch_kt180.png", 594, 495},
    };
    // clang-format on
    for (const auto& c : chassis) {
        const int w = c.w, h = c.h;
        list.push_back({sw + QLatin1String(c.file), [=] { return png(chassisFrame(w, h)); }});
    }
    // clang-format off
    const struct { const char* family; bool main; int w; int h; } boards[] = {
        {"kt173", true, 268, 69},  {"kt175", true, 584, 60},  {"kt175", false, 584, 48},
        {"kt178", true, 584, 56},  {"kt178", false, 584, 52}, {"kt179", true, 290, 56},
        {"kt179", false, 584, 48}, {"kt180", true, 584, 60},  {"kt180", false, 584, 48},
    };
    // clang-format on
    for (const auto& b : boards) {
        const int w = b.w, h = b.h;
        const bool main = b.main;
        for (bool inserted : {true, false}) {
            const QString name = QStringLiteral("%1_%2_%3.png")
                                     .arg(QLatin1String(b.family),
                                          main ? QStringLiteral("maineboard") : QStringLiteral("interfaceboard"),
                                          inserted ? QStringLiteral("inserted") : QStringLiteral("not_inserted"));
            list.push_back({sw + name, [=] { return png(chassisBoard(w, h, main, inserted)); }});
        }
    }
}

// ---------------------------------------------------------------- logical panel
// The port symbols of the logical switch panel: 28 x 28 vector pictures per
// media, row direction, stack role and state. Colours follow the legend:
// green link, red alarm, grey no link, blue internet. Stack symbols leave
// their middle plain, the panel writes the stack number there.
enum class LogicalState
{
    Normal,
    Alarm,
    Unlink,
    NetConnected
};

const char* logicalFill(LogicalState state)
{
    switch (state) {
    case LogicalState::Normal: return "#33b839";
    case LogicalState::Alarm: return "#e81123";
    case LogicalState::NetConnected: return "#4a90e2";
    default: return "#b3b6b9";
    }
}

QString svgDocument(int w, int h, const QString& body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">%3</svg>")
        .arg(w)
        .arg(h)
        .arg(body);
}

// An RJ45 socket; `up` puts the latch opening at the top, the lower row's
// sockets hang the other way. A stack socket is a ringed plate instead.
QString logicalElectricalSvg(LogicalState state, bool up, bool stack, const char* body)
{
    const QString fill = QLatin1String(logicalFill(state));
    QString shape = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"26\" height=\"26\" rx=\"3\" fill=\"%1\"/>")
                        .arg(QLatin1String(body));
    if (stack) {
        shape += QStringLiteral("<rect x=\"3\" y=\"3\" width=\"22\" height=\"22\" rx=\"2\" fill=\"%1\"/>"
                                "<rect x=\"5.5\" y=\"5.5\" width=\"17\" height=\"17\" rx=\"1.5\" fill=\"none\" "
                                "stroke=\"#ffffff\" stroke-opacity=\"0.55\" stroke-width=\"1\"/>")
                     .arg(fill);
        const int tab = up ? 3 : 22;
        shape += QStringLiteral("<rect x=\"11\" y=\"%1\" width=\"6\" height=\"3\" fill=\"%2\"/>")
                     .arg(tab)
                     .arg(QLatin1String(body));
        return svgDocument(28, 28, shape);
    }
    // Body opening with the latch notch, then the eight contacts.
    const QString opening =
        up ? QStringLiteral("M5 9h4v-4h10v4h4v14h-18z") : QStringLiteral("M5 19h4v4h10v-4h4v-14h-18z");
    shape += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>").arg(opening, fill);
    for (int i = 0; i < 8; ++i) {
        const double x = 7.6 + i * 1.7;
        shape += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"0.9\" height=\"4\" fill=\"#f4d47c\"/>")
                     .arg(x, 0, 'f', 1)
                     .arg(up ? 17 : 7);
    }
    return svgDocument(28, 28, shape);
}

// An SFP cage with its two fibre openings; stack cages are raised towards
// their row's caption so the number fits between the openings.
QString logicalOpticalSvg(LogicalState state, int row, bool stack, const char* body)
{
    const QString fill = QLatin1String(logicalFill(state));
    QString shape = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"26\" height=\"26\" rx=\"2\" fill=\"%1\"/>")
                        .arg(QLatin1String(body));
    shape += QStringLiteral("<rect x=\"4\" y=\"5\" width=\"20\" height=\"18\" rx=\"1.5\" fill=\"%1\"/>").arg(fill);
    if (stack) {
        const int holes = row > 0 ? 7 : 17; // up: openings high, number below; down: the other way
        shape += QStringLiteral("<rect x=\"7\" y=\"%1\" width=\"5\" height=\"4\" fill=\"#262a30\"/>"
                                "<rect x=\"16\" y=\"%1\" width=\"5\" height=\"4\" fill=\"#262a30\"/>")
                     .arg(holes);
        shape += QStringLiteral("<rect x=\"6\" y=\"7\" width=\"16\" height=\"14\" fill=\"none\" stroke=\"#ffffff\" "
                                "stroke-opacity=\"0.5\" stroke-width=\"1\"/>");
        return svgDocument(28, 28, shape);
    }
    shape += QStringLiteral("<rect x=\"7\" y=\"10\" width=\"5\" height=\"8\" rx=\"1\" fill=\"#262a30\"/>"
                            "<rect x=\"16\" y=\"10\" width=\"5\" height=\"8\" rx=\"1\" fill=\"#262a30\"/>");
    return svgDocument(28, 28, shape);
}

// The end pieces of a row of ports.
QString logicalOrderSvg(bool right, const char* body)
{
    const QString edge = right ? QStringLiteral("M2 2h6v24h-6") : QStringLiteral("M10 2h-6v24h6");
    return svgDocument(12, 28,
                       QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"2\" "
                                      "stroke-linejoin=\"round\"/>")
                           .arg(edge, QLatin1String(body)));
}

void addLogicalPanelPictures(std::vector<Entry>& list)
{
    const QString folder = QStringLiteral("/Talora/Ostrel/Images/LogicalRes/");
    const char* switchBody = "#2b2f36";
    const char* bridgeBody = "#354152";
    struct Named
    {
        const char* name;
        LogicalState state;
    };
    const Named electrical[] = {{"normal", LogicalState::Normal},
                                {"alarm", LogicalState::Alarm},
                                {"unlink", LogicalState::Unlink},
                                {"netconnected", LogicalState::NetConnected}};
    // The optical names keep the device's spelling of "normal".
    const Named optical[] = {{"alarm", LogicalState::Alarm},
                             {"normol", LogicalState::Normal},
                             {"unlink", LogicalState::Unlink},
                             {"netconnected", LogicalState::NetConnected}};
    auto add = [&list, &folder](const QString& name, std::function<QString()> make) {
        list.push_back({folder + name, [make] { return make().toUtf8(); }});
    };

    for (const char* row : {"up", "down"}) {
        const bool up = QLatin1String(row) == QLatin1String("up");
        for (const Named& n : electrical) {
            const LogicalState state = n.state;
            add(QStringLiteral("electrical_%1_%2.svg").arg(QLatin1String(row), QLatin1String(n.name)),
                [=] { return logicalElectricalSvg(state, up, false, switchBody); });
            add(QStringLiteral("electrical_%1_stack_%2.svg").arg(QLatin1String(row), QLatin1String(n.name)),
                [=] { return logicalElectricalSvg(state, up, true, switchBody); });
            // The bridge set spells its unlinked pictures with a blank.
            const QString bridgeName =
                state == LogicalState::Unlink ? QStringLiteral(" unlink") : QLatin1String(n.name);
            add(QStringLiteral("bridge_electrical_%1_%2.svg").arg(QLatin1String(row), bridgeName),
                [=] { return logicalElectricalSvg(state, up, false, bridgeBody); });
        }
        for (const Named& n : optical) {
            const LogicalState state = n.state;
            add(QStringLiteral("light_%1_stack_%2.svg").arg(QLatin1String(row), QLatin1String(n.name)),
                [=] { return logicalOpticalSvg(state, up ? 1 : -1, true, switchBody); });
        }
    }
    for (const Named& n : optical) {
        const LogicalState state = n.state;
        add(QStringLiteral("light_%1.svg").arg(QLatin1String(n.name)),
            [=] { return logicalOpticalSvg(state, 0, false, switchBody); });
        if (state != LogicalState::NetConnected)
            add(QStringLiteral("bridge_light_%1.svg").arg(QLatin1String(n.name)),
                [=] { return logicalOpticalSvg(state, 0, false, bridgeBody); });
    }
    add(QStringLiteral("order_right.svg"), [=] { return logicalOrderSvg(true, "#8a9099"); });
    add(QStringLiteral("order_left.svg"), [=] { return logicalOrderSvg(false, "#8a9099"); });
    add(QStringLiteral("bridge_order_right.svg"), [=] { return logicalOrderSvg(true, "#8a9099"); });
    add(QStringLiteral("bridge_order_left.svg"), [=] { return logicalOrderSvg(false, "#8a9099"); });

    // The legend icons of the logical panel's title row.
    add(QStringLiteral("icon_electrical.svg"),
        [] { return logicalElectricalSvg(LogicalState::Unlink, true, false, "#6b7280"); });
    add(QStringLiteral("icon_light.svg"), [] { return logicalOpticalSvg(LogicalState::Unlink, 0, false, "#6b7280"); });
}

std::vector<Entry> entries()
{
    const QString sw = QStringLiteral("/Talora/Ostrel/Images/SwitchDevice/");
    const QString fiber = QStringLiteral("/Talora/Ostrel/Images/FiberDevice/");
    std::vector<Entry> list = {
        {QStringLiteral("/TaloraGUIToolkit/Dialog/Images/Dialog/PreviousPage.png"),
         [] { return png(previousPage(16)); }},
        {QStringLiteral("/TaloraGUIToolkit/Dialog/Images/Dialog/Loading.gif"), [] { return loadingGif(); }},
        {QStringLiteral("/UiDataController/Images/Public/VideoDevice/Refresh.svg"),
         [] { return refreshSvg("#3c82dc").toUtf8(); }},
        {QStringLiteral("/UiDataController/Images/Public/VideoDevice/RefreshDis.svg"),
         [] { return refreshSvg("#b3b6b9").toUtf8(); }},
        {QStringLiteral("/UiDataController/Images/Public/VideoDevice/Config.svg"), [] { return configSvg().toUtf8(); }},
        {QStringLiteral("/Talora/Ostrel/Images/LogicalRes/icon_stack.svg"), [] { return stackSvg().toUtf8(); }},
        {sw + QStringLiteral("logo.svg"), [] { return logoSvg().toUtf8(); }},
        {fiber + QStringLiteral("optical_port.png"), [] { return png(opticalPort(20, 20, PortState::Linked)); }},
        {QStringLiteral("/Talora/Ostrel/Images/APDevice/channel_status_normal.png"),
         [] { return png(channelStatus(46, false)); }},
        {QStringLiteral("/Talora/Ostrel/Images/APDevice/channel_status_interference.png"),
         [] { return png(channelStatus(46, true)); }},
        {QStringLiteral("/Talora/Ostrel/Images/APDevice/clientlist_no_data.png"),
         [] { return png(clientListNoData(121, 120)); }},
    };
    // The switch port family: optical, electrical and upside-down electrical,
    // each unlinked, alarmed and linked.
    // clang-format off
    const struct { const char* name; PortState state; } states[] = {
        {"unconnected", PortState::Unlinked}, {"alarm", PortState::Alarm}, {"connected", PortState::Linked}};
    // clang-format on
    for (const auto& s : states) {
        const PortState state = s.state;
        // The optical cage and the small copper ports of the switch fronts
        // (sizes chosen above, with the switch model panels' pictures).
        list.push_back({sw + QStringLiteral("port_optical_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(opticalPort(20, 20, state)); }});
        list.push_back({sw + QStringLiteral("port_electrical_positive_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(electricalPort(18, 16, state, false)); }});
        list.push_back({sw + QStringLiteral("port_electrical_negative_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(electricalPort(18, 16, state, true)); }});
    }
    appendFiberDevicePictures(list);
    addModelPanelPictures(list);
    addSwitchPanelPictures(list);
    addSfpAndChassisPictures(list);
    addLogicalPanelPictures(list);
    // A picture that two families name is written once, as the first drew it.
    std::set<QString> seen;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&seen](const Entry& e) { return !seen.insert(e.path).second; }),
        list.end());
    return list;
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFileInfo info(fileName);
    QDir().mkpath(info.absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

QString xmlEscape(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [ALIAS=PATH ...]\n", argv[0]);
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);

    QString qrc;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Entry& entry : entries()) {
        const QString relative = QStringLiteral("files") + entry.path;
        if (!writeFile(outDir + QLatin1Char('/') + relative, entry.make())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(relative));
            return 1;
        }
        out << "  <file alias=\"" << xmlEscape(entry.path.mid(1)) << "\">" << xmlEscape(relative) << "</file>\n";
    }
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int eq = arg.indexOf(QLatin1Char('='));
        if (eq <= 1) {
            std::fprintf(stderr, "bad extra file %s\n", argv[i]);
            return 2;
        }
        out << "  <file alias=\"" << xmlEscape(arg.left(eq).mid(1)) << "\">"
            << xmlEscape(QFileInfo(arg.mid(eq + 1)).absoluteFilePath()) << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    out.flush();
    if (!writeFile(outDir + QStringLiteral("/host_resources.qrc"), qrc.toUtf8()))
        return 1;
    return 0;
}
