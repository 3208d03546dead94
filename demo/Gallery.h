#pragma once

#include <QString>

#include <string>
#include <vector>

#include "DemoHost.h"

namespace simulator {
class CSimulator;
}

namespace demo {

// One picture of the gallery.
struct GalleryShot
{
    std::string profile; // profile file name without ".json"
    std::string deviceName;
    std::string description; // what the profile shows, when it says
    int option = 0;
    QString title;
    QString form;
    QString file;   // file name inside the gallery folder
    bool hasPage = true; // false: the option is listed, but no page is made for it yet
};

// Pictures of every profile: every page of its list, in both forms, at the
// dialog's sizes, plus an index.html that shows them as a grid. The profiles
// must be loaded into the installed simulator. Returns false (with a line on
// standard error) when the folder or a picture cannot be written.
bool writeGallery(const std::vector<ProfileEntry>& profiles, const QString& folder, int settleMs,
                  std::vector<GalleryShot>* shots = nullptr);

// The gallery's index page for the given pictures.
QString galleryIndex(const std::vector<GalleryShot>& shots);

} // namespace demo
