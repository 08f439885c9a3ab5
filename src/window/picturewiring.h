#pragma once

#include <QString>

namespace lumio {

class PictureDownloads;
class TMainForm;

// Joins the window to the picture cache: the picture step shows the picture
// button while the selected entry has a picture, loads its file from
// dataRoot/pict/ or downloads it from siteUrl + "/images/picture/?id=<id>",
// and every finished download comes back to the window's ImageLoaded. The
// downloads must outlive the window.
void ConnectPictures(TMainForm &window, PictureDownloads &downloads, const QString &dataRoot,
                     const QString &siteUrl);

} // namespace lumio
