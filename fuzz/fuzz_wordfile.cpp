// The word file as the cache holds it: the lookup reads it from its cache
// folder, then every entry is selected in turn, which loads its translations
// and runs the picture step. A file that cannot be read is deleted by the
// reader; one that can must give a model whose parts agree, and picture
// names that stay inside the picture folder.
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/curltransport.h"
#include "service/datafolders.h"
#include "service/picturestep.h"
#include "service/wordlookup.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_wordfile: %s\n", what);
    std::abort();
  }
}

struct Cache {
  QTemporaryDir folder;
  QString dataRoot = folder.path() + u'/';
  CurlTransport transport; // never used: the service is not asked
  WordLookup lookup{transport, dataRoot};
  Cache() { createJsonFolders(dataRoot); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Cache cache;
  WordLookup &lookup = cache.lookup;
  // The active language varies with the input's length, so every seed is read
  // as it stands in some language.
  const int language = int(size % LanguageCount);

  const QString name = wordCacheFile(cache.dataRoot, language, QStringLiteral("FUZZ"));
  {
    QFile file(name);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the cache file");
    file.write(reinterpret_cast<const char *>(data), qint64(size));
  }
  if (!lookup.readWordFile(language, name)) {
    require(!QFile::exists(name), "a rejected word file was left in the cache");
    return 0;
  }
  const WordModel &model = lookup.model();
  if (lookup.lastResult() != QLatin1String("ok"))
    return 0;
  require(model.entries.size() == model.translationTexts.size(), "entries and translation texts differ");

  const QString pictureFolder = cache.dataRoot + QStringLiteral("pict/");
  for (qsizetype i = 0; i < model.entries.size(); ++i) {
    lookup.loadTranslations(int(i));
    const WordEntry entry = model.entries[i];
    const PictureStep step =
        updatePictureStep({}, &entry, cache.dataRoot, QStringLiteral("http://127.0.0.1:9"));
    if (!step.fileName.isEmpty()) {
      const QString rest = step.fileName.mid(pictureFolder.size());
      require(step.fileName.startsWith(pictureFolder) && !rest.contains(u'/') && !rest.startsWith(u'.'),
              "a picture file name leaves the picture folder");
    }
  }
  lookup.clearWord();
  return 0;
}
