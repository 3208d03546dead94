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

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kLinked(0x33, 0xB8, 0x39);
const QColor kAlarm(0xE8, 0x11, 0x23);
const QColor kUnlinked(0xB3, 0xB6, 0xB9);
const QColor kBody(0x3d, 0x45, 0x50);

enum class PortState { Unlinked, Linked, Alarm };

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

// An SFP cage: a metal frame with a coloured optical module in it.
QImage opticalPort(int w, int h, PortState state)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBody, 1.5));
    p.setBrush(QColor(0xcf, 0xd4, 0xda));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(stateColor(state));
    p.drawRect(QRectF(w * 0.16, h * 0.22, w * 0.68, h * 0.56));
    p.setBrush(kBody);
    const qreal r = qMin(w, h) * 0.12;
    p.drawEllipse(QPointF(w * 0.36, h * 0.5), r, r);
    p.drawEllipse(QPointF(w * 0.64, h * 0.5), r, r);
    p.end();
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
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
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
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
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
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"7\" viewBox=\"0 0 48 7\">"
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
        : m_w(w), m_h(h), m_palette(palette)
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
        m_data += QByteArray("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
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

std::vector<Entry> entries()
{
    const QString sw = QStringLiteral("/Talora/Ostrel/Images/SwitchDevice/");
    const QString fiber = QStringLiteral("/Talora/Ostrel/Images/FiberDevice/");
    std::vector<Entry> list = {
        {QStringLiteral("/TaloraGUIToolkit/Dialog/Images/Dialog/PreviousPage.png"), [] { return png(previousPage(16)); }},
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
    const struct { const char* name; PortState state; } states[] = {
        {"unconnected", PortState::Unlinked}, {"alarm", PortState::Alarm}, {"connected", PortState::Linked}};
    for (const auto& s : states) {
        const PortState state = s.state;
        list.push_back({sw + QStringLiteral("port_optical_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(opticalPort(24, 24, state)); }});
        list.push_back({sw + QStringLiteral("port_electrical_positive_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(electricalPort(24, 24, state, false)); }});
        list.push_back({sw + QStringLiteral("port_electrical_negative_%1.png").arg(QLatin1String(s.name)),
                        [state] { return png(electricalPort(24, 24, state, true)); }});
    }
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
