#pragma once

#include "protocol/transport.h"

#include <QString>

namespace lumio {

class WordLookup;

// The jump to one exact word: the word's reply is fetched into
// the cache of its language when it is not there yet, in one blocking
// request bounded by the transport's time-outs, and read into the word
// model. A name that a reply gave (the previous or next headword) is used
// as a cache file name only when it consists of key characters; otherwise
// its key names the file. The name itself is what the service is asked for.
class WordJump {
public:
  struct Outcome {
    bool fetched = false; // a request went to the service
    TransferResult transfer;
    bool read = false;  // the reply file was read into the model
    QString fileName;   // the cache file; empty when the name has no key
    QString unreadable; // why a reply that arrived could not be read
    bool failed() const { return fetched && (!transfer.ok() || !unreadable.isEmpty()); }
  };

  WordJump(Transport &transport, WordLookup &lookup);

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);

  Outcome jump(int language, const QString &name);

private:
  Transport &transport_;
  WordLookup &lookup_;
  QString serviceUrl_;
  QString loginUser_;
  QString loginPassMd5_;
};

} // namespace lumio
