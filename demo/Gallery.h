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
    QString file;        // file name inside the gallery folder
    bool hasPage = true; // false: the option is listed, but no page is made for it yet
    // The pages of one access point under a controller: which access point
    // ("AP-Office-52, 10.20.2.11"), and on its device page the radio tab on
    // show.
    QString accessPoint;
    QString radioTab;
};

// A page of a device that the gallery could not picture, and why.
struct GalleryNote
{
    std::string profile;
    std::string text;
};

// Pictures of every profile: every page of its list, in both forms, at the
// dialog's sizes, plus an index.html that shows them as a grid. A controller
// is also pictured in the view of the first access point of its list: the
// access point's device page with each of its radio tabs, and its client
// list. The profiles must be loaded into the installed simulator. Returns
// false (with a line on standard error) when the folder or a picture cannot
// be written.
bool writeGallery(const std::vector<ProfileEntry>& profiles, const QString& folder, int settleMs,
                  std::vector<GalleryShot>* shots = nullptr);

// The gallery's index page for the given pictures, with the notes under
// their device's pictures.
QString galleryIndex(const std::vector<GalleryShot>& shots, const std::vector<GalleryNote>& notes = {});

} // namespace demo
