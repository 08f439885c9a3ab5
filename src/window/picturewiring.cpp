/*
 * Installs the window's picture step, in which UpdatePictureStep decides what has to happen and
 * the lambda carries it out on the window and the downloads.
 */
#include "picturewiring.h"

#include "service/picturedownload.h"
#include "service/picturefiles.h"
#include "service/picturestep.h"
#include "window/mainform.h"

#include <QPixmap>

namespace lumio {

void ConnectPictures(TMainForm &window, PictureDownloads &downloads, const QString &dataRoot,
                     const QString &siteUrl) {
  // The lambda runs after this function has returned, so it copies the two strings; the window and
  // the downloads are held by reference.
  window.setPictureStep([&window, &downloads, dataRoot, siteUrl] {
    const QList<TWordImage> &entries = window.model().WordImages;
    const int entry = window.SelectWord();
    // Without a valid selection the step gets a null entry. Otherwise the pointer leads into the
    // model's list, which must not change until UpdatePictureStep returns.
    const TWordImage *selected = entry >= 0 && entry < entries.size() ? &entries[entry] : nullptr;
    const PictureStep step = UpdatePictureStep(window.pictureView(), selected, dataRoot, siteUrl);
    if (step.clearImage)
      window.setPicture(QPixmap());
    window.setPictureView(step.view);
    // A download of the same file already running reports to ImageLoaded too.
    if (!step.downloadUrl.isEmpty())
      downloads.start(step.view.imageTag, step.downloadUrl, step.fileName);
    if (step.loadFile)
      window.setPicture(QPixmap::fromImage(LoadPictureFile(step.fileName)));
    // The layout comes after the view and the picture are set, since both may have changed.
    window.UpdateLayout();
    window.MarkTranslation(quint8(window.TranslationIndex() + 1), window.SelectTransWord());
  });
  QObject::connect(&downloads, &PictureDownloads::pictureLoaded, &window, &TMainForm::ImageLoaded);
}

} // namespace lumio
