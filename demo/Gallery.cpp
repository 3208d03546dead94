#include "Gallery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

#include "DemoDialog.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace demo {

namespace {

std::string baseName(const std::string& file)
{
    return QFileInfo(QString::fromStdString(file)).completeBaseName().toStdString();
}

} // namespace

bool writeGallery(const std::vector<ProfileEntry>& profiles, const QString& folder, int settleMs,
                  std::vector<GalleryShot>* written)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    std::vector<GalleryShot> shots;
    for (const ProfileEntry& entry : profiles) {
        const protocol::SwitchCapabilities caps = capabilitiesOf(readText(entry.path));
        for (Form form : {Form::List, Form::Tabs}) {
            DialogSession session(entry.guid, caps, form);
            // The pictures are rendered without a window on screen.
            session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
            session.dialog().show();
            for (int option : session.options()) {
                GalleryShot shot;
                shot.profile = baseName(entry.file);
                shot.deviceName = entry.name;
                shot.description = entry.description;
                shot.option = option;
                shot.title = session.title(option);
                shot.form = QString::fromLatin1(formName(form));
                shot.file = QStringLiteral("%1-%2-%3.png")
                                .arg(QString::fromStdString(shot.profile))
                                .arg(option)
                                .arg(shot.form);
                shot.hasPage = session.select(option) == Selection::Shown;
                settle(settleMs);
                const QImage image = session.capture();
                if (image.isNull() || !image.save(dir.filePath(shot.file), "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(shot.file)));
                    return false;
                }
                shots.push_back(shot);
            }
        }
    }

    QFile index(dir.filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) || index.write(galleryIndex(shots).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index.fileName()));
        return false;
    }
    if (written)
        *written = std::move(shots);
    return true;
}

QString galleryIndex(const std::vector<GalleryShot>& shots)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>Ostrel status dialogs</title>\n<style>\n"
                           "body{font-family:sans-serif;margin:16px;}\n"
                           ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(480px,1fr));gap:16px;}\n"
                           "figure{margin:0;}\nimg{width:100%;height:auto;border:1px solid #ccc;}\n"
                           "figcaption{font-size:13px;margin-top:4px;}\n.note{color:#a33;}\n"
                           "</style>\n</head>\n<body>\n<h1>Ostrel status dialogs</h1>\n"
                           "<p>Every simulated device, every page of its list, in the list and the tab form of "
                           "the dialog.</p>\n");
    std::string profile;
    for (const GalleryShot& shot : shots) {
        if (shot.profile != profile) {
            if (!profile.empty())
                html += QStringLiteral("</div>\n");
            profile = shot.profile;
            html += QStringLiteral("<h2>%1 (%2)</h2>\n")
                        .arg(QString::fromStdString(shot.profile).toHtmlEscaped(),
                             QString::fromStdString(shot.deviceName).toHtmlEscaped());
            if (!shot.description.empty())
                html += QStringLiteral("<p class=\"note\">%1</p>\n")
                            .arg(QString::fromStdString(shot.description).toHtmlEscaped());
            html += QStringLiteral("<div class=\"grid\">\n");
        }
        const QString file = shot.file.toHtmlEscaped();
        const QString form = shot.form == QLatin1String("tabs") ? QStringLiteral("tab") : shot.form.toHtmlEscaped();
        html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" alt=\"%2, page %3, %4 form\"></a>"
                               "<figcaption>%2 &middot; page %3 (%5) &middot; %4 form%6</figcaption></figure>\n")
                    .arg(file, QString::fromStdString(shot.profile).toHtmlEscaped(), QString::number(shot.option),
                         form, shot.title.toHtmlEscaped(),
                         shot.hasPage ? QString() : QStringLiteral(" <span class=\"note\">(no page yet)</span>"));
    }
    if (!profile.empty())
        html += QStringLiteral("</div>\n");
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

} // namespace demo
