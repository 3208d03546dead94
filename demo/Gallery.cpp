/*
 * Opens the status dialog of each profile in both forms, saves its pages as PNG files and writes
 * an HTML page that shows them. writeGallery() builds one DialogSession per profile and form, and
 * its local take() saves a picture and appends the matching GalleryShot. Those records, in the
 * order the pictures were taken, are what galleryIndex() lays out. The session carries the state
 * between steps: select() decides which page, title and access point the next picture gets, so it
 * has to run before take(). The first failed write ends the whole run.
 */
#include "Gallery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdio>

#include "DemoDialog.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace demo {

namespace {

std::string baseName(const std::string& file)
{
    // Cuts the last suffix alone: "ap.v2.json" becomes "ap.v2".
    return QFileInfo(QString::fromStdString(file)).completeBaseName().toStdString();
}

} // namespace

// On failure the pictures saved so far stay in the folder, but no index is written and `written`
// is left as it was.
bool writeGallery(const std::vector<ProfileEntry>& profiles, const QString& folder, int settleMs,
                  std::vector<GalleryShot>* written)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    std::vector<GalleryShot> shots;
    std::vector<GalleryNote> notes;
    for (const ProfileEntry& entry : profiles) {
        const protocol::SwitchCapabilities caps = capabilitiesOf(readText(entry.path));
        for (Form form : {Form::List, Form::Tabs}) {
            DialogSession session(entry.guid, caps, form);
            // The pictures are rendered without a window on screen.
            session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
            session.dialog().show();
            // Records and saves what the session shows at this moment. The caller passes the
            // result of the selection, and since arguments are evaluated before the call, the
            // title and the access point read here already belong to the new page.
            const auto take = [&](int option, const QString& suffix, Selection selected) {
                GalleryShot shot;
                shot.profile = baseName(entry.file);
                shot.deviceName = entry.name;
                shot.description = entry.description;
                shot.option = option;
                shot.title = session.title(option);
                shot.form = QString::fromLatin1(formName(form));
                // Profile "switch-28-poe", option 4 and form name "tabs" give
                // "switch-28-poe-4-tabs.png". The suffix keeps the radio tabs of one page apart,
                // as in "-10-tabs-radio1.png".
                shot.file = QStringLiteral("%1-%2-%3%4.png")
                                .arg(QString::fromStdString(shot.profile))
                                .arg(option)
                                .arg(shot.form, suffix);
                shot.hasPage = selected == Selection::Shown;
                if (session.inAccessPointView())
                    shot.accessPoint = session.accessPointName() + QStringLiteral(", ") + session.accessPointIP();
                // Gives the new page's queued paints and timers time to run before it is captured.
                settle(settleMs);
                const QImage image = session.capture();
                if (image.isNull() || !image.save(dir.filePath(shot.file), "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(shot.file)));
                    return false;
                }
                shots.push_back(shot);
                return true;
            };
            const std::vector<int> options = session.options();
            for (int option : options) {
                // A listed option without a page is pictured too; hasPage is then false and the
                // index marks it.
                if (!take(option, QString(), session.select(option)))
                    return false;
            }

            // A controller: the view of the first access point of its list.
            if (std::find(options.begin(), options.end(), ostrel::CDeviceStatusFactory::ApInfoList) == options.end())
                continue;
            const Selection device = session.select(ostrel::CDeviceStatusFactory::ApDeviceStatus);
            if (device != Selection::Shown) {
                // Noted in the list form alone, so that a controller refused in both forms does
                // not get the same note twice.
                if (form == Form::List)
                    notes.push_back({baseName(entry.file), "pages 10 and 11, the pages of one access point, are not "
                                                           "pictured: " +
                                                               session.refusal()});
                continue;
            }
            const std::vector<QString> radios = session.radioTabs();
            for (int tab = 0; tab < static_cast<int>(radios.size()); ++tab) {
                session.selectRadioTab(tab);
                // Tabs are counted from 0 in the session and from 1 in the file name: tab 0 is
                // saved as "-radio1".
                if (!take(ostrel::CDeviceStatusFactory::ApDeviceStatus, QStringLiteral("-radio%1").arg(tab + 1),
                          device))
                    return false;
                // take() has just appended this picture's record, so back() is the one to
                // complete. Setting the tab title before the call would change the previous
                // picture.
                shots.back().radioTab = radios[tab];
            }
            // A device page without radio tabs still gets one picture, without a suffix.
            if (radios.empty() && !take(ostrel::CDeviceStatusFactory::ApDeviceStatus, QString(), device))
                return false;
            // Comes after the radio tabs because this selection takes the device page off show,
            // and the tabs can be reached only while that page is up.
            if (!take(ostrel::CDeviceStatusFactory::ClientListInfo, QString(),
                      session.select(ostrel::CDeviceStatusFactory::ClientListInfo)))
                return false;
        }
    }

    QFile index(dir.filePath(QStringLiteral("index.html")));
    // Truncate replaces the index of an earlier run in the same folder.
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        index.write(galleryIndex(shots, notes).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index.fileName()));
        return false;
    }
    // The records are moved out last, after galleryIndex() has read them.
    if (written)
        *written = std::move(shots);
    return true;
}

// Expects the shots of one profile to stand next to each other, as writeGallery() appends them. A
// profile that came back later in the list would get a second heading and grid.
QString galleryIndex(const std::vector<GalleryShot>& shots, const std::vector<GalleryNote>& notes)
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
                           "the dialog; for a controller also the pages of the first access point of its list, "
                           "its device page with each radio tab and its client list.</p>\n");
    // Ends the grid opened under a profile's heading and puts that profile's notes below it. Notes
    // are matched by profile name, so one whose profile has no shot does not appear.
    const auto closeProfile = [&](const std::string& profile) {
        html += QStringLiteral("</div>\n");
        for (const GalleryNote& note : notes) {
            if (note.profile == profile)
                html +=
                    QStringLiteral("<p class=\"note\">%1</p>\n").arg(QString::fromStdString(note.text).toHtmlEscaped());
        }
    };
    std::string profile;
    for (const GalleryShot& shot : shots) {
        // A change of profile name starts a new section. At the first shot the name is still
        // empty, so there is no grid to close yet.
        if (shot.profile != profile) {
            if (!profile.empty())
                closeProfile(profile);
            profile = shot.profile;
            html += QStringLiteral("<h2>%1 (%2)</h2>\n")
                        .arg(QString::fromStdString(shot.profile).toHtmlEscaped(),
                             QString::fromStdString(shot.deviceName).toHtmlEscaped());
            if (!shot.description.empty())
                html += QStringLiteral("<p class=\"note\">%1</p>\n")
                            .arg(QString::fromStdString(shot.description).toHtmlEscaped());
            html += QStringLiteral("<div class=\"grid\">\n");
        }
        // The texts are escaped here, before they are put into the template, because they end up
        // in attributes as well as in the caption.
        const QString file = shot.file.toHtmlEscaped();
        const QString form = shot.form == QLatin1String("tabs") ? QStringLiteral("tab") : shot.form.toHtmlEscaped();
        // Which device: the profile's own, or one of its access points.
        QString device = QString::fromStdString(shot.profile).toHtmlEscaped();
        if (!shot.accessPoint.isEmpty())
            device += QStringLiteral(" &middot; access point %1").arg(shot.accessPoint.toHtmlEscaped());
        QString page = QStringLiteral("page %1 (%2)").arg(shot.option).arg(shot.title.toHtmlEscaped());
        if (!shot.radioTab.isEmpty())
            page += QStringLiteral(", radio tab %1").arg(shot.radioTab.toHtmlEscaped());
        // The five values go in through one arg() call, which replaces all placeholders in a
        // single pass. With chained calls, a "%2" inside a device or page title would be taken for
        // a placeholder.
        html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" alt=\"%2, %3, %4 form\"></a>"
                               "<figcaption>%2 &middot; %3 &middot; %4 form%5</figcaption></figure>\n")
                    .arg(file, device, page, form,
                         shot.hasPage ? QString() : QStringLiteral(" <span class=\"note\">(no page yet)</span>"));
    }
    // No further shot follows to close the last section; without shots none was opened.
    if (!profile.empty())
        closeProfile(profile);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

} // namespace demo
