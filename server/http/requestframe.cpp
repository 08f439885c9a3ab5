/*
 * Finds where the first request in a connection's bytes ends, without parsing it further.
 * frameRequest looks for the empty line that closes the head, lets readFraming pick out the
 * headers that decide the body's extent, then counts the body by its Content-Length or walks it
 * with frameChunks. No state is kept between calls: after Incomplete, a call with more bytes
 * starts over at the first one.
 */
#include "requestframe.h"

#include <charconv>
#include <optional>

namespace lumio::server {

namespace {

constexpr std::string_view HeadEnd = "\r\n\r\n";

// Folds only A to Z, so the result does not depend on a locale; other bytes must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = char(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The headers that decide where a request ends.
struct Framing {
  std::optional<std::string_view> contentLength;
  // Counts repeats, since frameRequest refuses a second Content-Length even when it equals the
  // first.
  int contentLengths = 0;
  std::optional<std::string_view> transferEncoding;
  bool expectsContinue = false;
};

Framing readFraming(std::string_view head) {
  Framing framing;
  // Starting at the first line break skips the request line. The head comes without its closing
  // empty line, so no line break follows the last header: end is then npos, the header takes the
  // rest and the loop stops.
  std::size_t line = head.find("\r\n");
  while (line != std::string_view::npos && line + 2 < head.size()) {
    const std::size_t start = line + 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string_view header = head.substr(start, end == std::string_view::npos ? end : end - start);
    line = end;
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos)
      continue;
    const std::string_view name = header.substr(0, colon);
    const std::string_view value = trimmed(header.substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
      if (!framing.contentLength)
        framing.contentLength = value;
      ++framing.contentLengths;
    } else if (equalsIgnoringCase(name, "Transfer-Encoding") && !framing.transferEncoding) {
      framing.transferEncoding = value;
    } else if (equalsIgnoringCase(name, "Expect")) {
      framing.expectsContinue = equalsIgnoringCase(value, "100-continue");
    }
  }
  return framing;
}

// Where a chunked body that starts at from ends (trailers included): the
// frame's size, Incomplete, or Unreadable for a chunk size that does not
// read or a body over the limit.
RequestFrame frameChunks(std::string_view received, std::size_t from, std::size_t maxBodyBytes) {
  std::size_t at = from;
  std::size_t body = 0;
  for (;;) {
    const std::size_t lineEnd = received.find("\r\n", at);
    // The size line may still be arriving; past 64 bytes without a line break it is given up.
    if (lineEnd == std::string_view::npos) // chunk size lines are short
      return received.size() - at > 64 ? RequestFrame{RequestFrame::State::Unreadable, received.size()}
                                       : RequestFrame{RequestFrame::State::Incomplete, 0};
    std::string_view sizeText = received.substr(at, lineEnd - at);
    // A chunk extension is cut off: "1a;x=y" leaves "1a", which is 26 bytes.
    sizeText = trimmed(sizeText.substr(0, sizeText.find(';')));
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
    // from_chars stops at the first character that is no hex digit, so end must reach the end of
    // the text: "1g" reads as 1 but is refused.
    if (sizeText.empty() || error != std::errc() || end != sizeText.data() + sizeText.size())
      return {RequestFrame::State::Unreadable, received.size()};
    // body never passes the limit, so this subtraction cannot wrap, while body + size could for a
    // huge size.
    if (size > maxBodyBytes - body)
      return {RequestFrame::State::Unreadable, received.size()};
    body += size;
    at = lineEnd + 2;
    if (size == 0) {
      // Trailers, then an empty line.
      if (received.substr(at).starts_with("\r\n"))
        return {RequestFrame::State::Whole, at + 2};
      const std::size_t trailersEnd = received.find(HeadEnd, at);
      if (trailersEnd == std::string_view::npos)
        return {RequestFrame::State::Incomplete, 0};
      return {RequestFrame::State::Whole, trailersEnd + HeadEnd.size()};
    }
    if (received.size() < at + size + 2)
      return {RequestFrame::State::Incomplete, 0};
    if (received.substr(at + size, 2) != "\r\n")
      return {RequestFrame::State::Unreadable, received.size()};
    at += size + 2;
  }
}

} // namespace

RequestFrame frameRequest(std::string_view received, std::size_t maxHeadBytes, std::size_t maxBodyBytes) {
  const std::size_t headEnd = received.find(HeadEnd);
  if (headEnd == std::string_view::npos)
    return received.size() > maxHeadBytes ? RequestFrame{RequestFrame::State::Unreadable, received.size()}
                                          : RequestFrame{RequestFrame::State::Incomplete, 0};
  const std::size_t headSize = headEnd + HeadEnd.size();
  if (headSize > maxHeadBytes)
    return {RequestFrame::State::Unreadable, headSize};

  const Framing framing = readFraming(received.substr(0, headEnd));
  RequestFrame frame;
  if (framing.transferEncoding) {
    // A length beside chunks, or a coding other than chunked, leaves the
    // end of the body in doubt.
    if (framing.contentLength || !equalsIgnoringCase(*framing.transferEncoding, "chunked"))
      return {RequestFrame::State::Unreadable, headSize};
    frame = frameChunks(received, headSize, maxBodyBytes);
  } else if (framing.contentLength) {
    std::size_t length = 0;
    const std::string_view text = *framing.contentLength;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (framing.contentLengths > 1 || text.empty() || error != std::errc() ||
        end != text.data() + text.size() || length > maxBodyBytes)
      return {RequestFrame::State::Unreadable, headSize};
    // The head was found inside received, so the difference cannot wrap. With a head of 80 bytes
    // and a length of 20, 90 bytes are Incomplete, and 100 or more are Whole with size 100.
    frame = received.size() - headSize >= length ? RequestFrame{RequestFrame::State::Whole, headSize + length}
                                                 : RequestFrame{RequestFrame::State::Incomplete, 0};
  } else {
    // Neither header means no body, so the request ends with its head.
    frame = {RequestFrame::State::Whole, headSize};
  }
  // Once the whole body is there, no interim answer is needed; an Unreadable frame asks for none
  // either.
  frame.expectsContinue = framing.expectsContinue && frame.state == RequestFrame::State::Incomplete;
  return frame;
}

} // namespace lumio::server
