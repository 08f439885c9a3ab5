// Commands that speak the service protocol: the exact body of a request, and
// posting it to a service.
#include "clicommand.h"

#include "dictionary/languages.h"
#include "protocol/multipart.h"
#include "protocol/requests.h"
#include "service/servicetransport.h"

#include <QSet>

#include <cstdio>
#include <optional>

namespace lumio::cli {
namespace {
constexpr const char *RequestUsage =
    "request ACTION [--user U] [--passmd5 D] [--lang L] [--word W] [--wid N] [--up TEXT] [--normalized]"
    " [--boundary B]   the body posted for ACTION (authorize, glyphs, equal, search, contains, fulltext)";
constexpr const char *PostUsage = "post URL ACTION [options of request]   post it and print the reply";

// A kind of request with the options that have a meaning for it. parseRequest refuses the rest, so
// an option that would have no effect is reported instead of being dropped silently.
struct Action {
  const char *name;
  QSet<QString> options; // accepted besides --user, --passmd5 and --boundary
};

// Each name here needs its branch in the chain at the end of parseRequest; an action added only to
// this table would be built as a fulltext request.
const Action Actions[] = {
    {"authorize", {}},
    {"glyphs", {}},
    {"equal", {"--lang", "--word", "--normalized"}},
    {"search", {"--lang", "--wid"}},
    {"contains", {"--lang", "--up"}},
    {"fulltext", {"--lang", "--word"}},
};

// The boundary travels beside the form because the two commands use it differently: request
// encodes with it directly, post hands it to the transport.
struct Request {
  Form form;
  QString boundary;
};

// The form for ACTION and its options, or nullopt after an error message.
std::optional<Request> parseRequest(const QStringList &args, const char *usage) {
  if (args.isEmpty()) {
    usageError(usage);
    return std::nullopt;
  }
  const QString action = args[0];
  const Action *known = nullptr;
  for (const Action &a : Actions)
    if (action == QLatin1String(a.name))
      known = &a;
  if (!known) {
    printError(QStringLiteral("unknown action: %1").arg(action));
    usageError(usage);
    return std::nullopt;
  }

  // These values stand when an option is left out: EN, wid 0, empty texts and a generated
  // boundary, which --boundary replaces when the caller wants a known one.
  QString user, passmd5, lang = QStringLiteral("EN"), word, up, boundary = newBoundary();
  qint64 wid = 0;
  bool normalized = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString &option = args[i];
    const bool common = option == "--user" || option == "--passmd5" || option == "--boundary";
    // Applicability is tested before a value is looked for, so "equal --wid" reports that --wid
    // does not apply, not that its value is missing. Unknown options and stray words are refused
    // here too.
    if (!common && !known->options.contains(option)) {
      printError(QStringLiteral("%1 does not apply to %2").arg(option, action));
      usageError(usage);
      return std::nullopt;
    }
    // The one option without a value. It has to be handled before the test for a following
    // argument, or it would fail as the last argument and swallow the next one elsewhere.
    if (option == "--normalized") {
      normalized = true;
      continue;
    }
    if (i + 1 == args.size()) {
      printError(QStringLiteral("%1 needs a value").arg(option));
      usageError(usage);
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like: in "equal --word --up" the word is
    // "--up". An option given twice keeps its last value.
    const QString value = args[++i];
    if (option == "--user") {
      user = value;
    } else if (option == "--passmd5") {
      passmd5 = value;
    } else if (option == "--boundary") {
      boundary = value;
    } else if (option == "--word") {
      word = value;
    } else if (option == "--up") {
      up = value;
    } else if (option == "--lang") {
      const int index = languageIndexOf(value);
      if (index < 0) {
        printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(value));
        return std::nullopt;
      }
      // The code is taken from the table and not from the argument, so "de" goes into the form as
      // "DE".
      lang = LanguageCodes[size_t(index)];
    } else if (option == "--wid") {
      bool ok = false;
      wid = value.toLongLong(&ok);
      if (!ok) {
        printError(QStringLiteral("--wid needs a whole number: %1").arg(value));
        return std::nullopt;
      }
    }
  }

  Form form;
  // The action was found in Actions above, so the last branch needs no test of its own.
  // --normalized passes the option check for equal alone, where it selects exactWordRequest.
  if (action == "authorize")
    form = authorizeRequest(user, passmd5);
  else if (action == "glyphs")
    form = glyphsRequest(user, passmd5);
  else if (action == "equal")
    form = normalized ? exactWordRequest(user, passmd5, lang, word) : equalRequest(user, passmd5, lang, word);
  else if (action == "search")
    form = searchRequest(user, passmd5, lang, wid);
  else if (action == "contains")
    form = containsRequest(user, passmd5, lang, up);
  else
    form = fulltextRequest(user, passmd5, lang, word);
  return Request{form, boundary};
}

// Writes by length and adds no line end, unlike printLine: one more byte would no longer be the
// body, and a NUL inside it must not cut the output short.
void writeRaw(const QByteArray &bytes) {
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
  std::fflush(stdout);
}

int request(const QStringList &args) {
  const auto parsed = parseRequest(args, RequestUsage);
  if (!parsed)
    return Usage;
  writeRaw(encodeForm(parsed->form, parsed->boundary));
  return Success;
}

// URL and ACTION are both required. The URL is cut off before parsing, so that parseRequest finds
// ACTION at index 0 just as it does for the request command.
int post(const QStringList &args) {
  if (args.size() < 2)
    return usageError(PostUsage);
  const auto parsed = parseRequest(args.mid(1), PostUsage);
  if (!parsed)
    return Usage;
  TransportOptions options;
  // The transport asks for its boundary through this function, which holds its own copy of the
  // parsed one.
  options.boundary = [boundary = parsed->boundary] { return boundary; };
  ServiceTransport transport(options);
  const TextReply reply = transport.postForm(args[0], parsed->form);
  // A negative status means there is no HTTP status to show. Otherwise status and text are printed
  // before ok() is asked, so a reply that counts as an error still shows its body on stdout.
  if (reply.status >= 0) {
    printLine(QStringLiteral("HTTP %1").arg(reply.status));
    printLine(reply.text);
  }
  if (!reply.ok()) {
    printError(reply.error);
    return Failure;
  }
  return Success;
}

const CommandRegistration registrations[] = {
    CommandRegistration({"request", RequestUsage, request}),
    CommandRegistration({"post", PostUsage, post}),
};

} // namespace
} // namespace lumio::cli
