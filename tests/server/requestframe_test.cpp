// Telling where a request ends from the bytes a connection has received.
#include "http/requestframe.h"

#include <gtest/gtest.h>

#include <string>

namespace lumio::server {
namespace {

using State = RequestFrame::State;

// Small limits, so that a few literal bytes are enough to pass them.
constexpr std::size_t MaxHead = 256;
constexpr std::size_t MaxBody = 64;

// For Incomplete the size is not compared, and the zeros in those rows only fill the place.
struct FrameCase {
  const char *what;
  std::string received;
  State state;
  std::size_t size; // for Whole and Unreadable
  bool expectsContinue = false;
};

const std::string Get = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
const std::string Post = "POST /f HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
const std::string Chunked = "POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";

// A request is Whole as soon as its own bytes are there, and its size leaves out what follows, so
// a caller can find the next request behind it. In the chunked row the 24 bytes are 8 for the
// first chunk, 11 for the second with its extension, and 5 for the last chunk and the blank line.
// The final blank line is needed: without it the request stays Incomplete.
TEST(RequestFrameTest, FindsTheEndOfTheFirstRequest) {
  const FrameCase cases[] = {
      {"nothing yet", "", State::Incomplete, 0},
      {"half a head", "POST /f HTTP/1.1\r\nHost: x\r\n", State::Incomplete, 0},
      {"a head without body", Get, State::Whole, Get.size()},
      {"a second request behind the first", Get + Get, State::Whole, Get.size()},
      {"a body still on its way", Post + "ab", State::Incomplete, 0},
      {"a body whole", Post + "abcde", State::Whole, Post.size() + 5},
      {"a body and the next request", Post + "abcde" + Get, State::Whole, Post.size() + 5},
      {"a header name in any case", "POST /f HTTP/1.1\r\ncontent-length:  2 \r\n\r\nab", State::Whole, 43},
      {"chunks whole", Chunked + "3\r\nabc\r\n2;x=y\r\nde\r\n0\r\n\r\n", State::Whole, Chunked.size() + 24},
      {"chunks with a trailer", Chunked + "1\r\na\r\n0\r\nT: v\r\n\r\n", State::Whole, Chunked.size() + 17},
      {"a chunk on its way", Chunked + "5\r\nab", State::Incomplete, 0},
      {"the last chunk on its way", Chunked + "1\r\na\r\n0\r\n", State::Incomplete, 0},
      {"a waiting body", "POST /f HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n",
       State::Incomplete, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const RequestFrame frame = frameRequest(c.received, MaxHead, MaxBody);
    EXPECT_EQ(frame.state, c.state);
    if (c.state != State::Incomplete) {
      EXPECT_EQ(frame.size, c.size);
    }
    EXPECT_EQ(frame.expectsContinue, c.expectsContinue);
  }
}

TEST(RequestFrameTest, WhatCannotBeFramedGoesToTheParserAndEndsTheConnection) {
  // 261 bytes without the blank line that ends a head, so the limit of 256 is passed before an end
  // is found.
  const std::string longHead = "GET /" + std::string(MaxHead, 'a');
  // A fault in the header fields gives the size of the head alone: 40 bytes for "5x", without the
  // "abcde" behind it. A fault in the chunks, or a head that is too long, gives everything
  // received. Chunk sizes are hexadecimal, so "40" is 64 bytes and just fits the limit; the next
  // chunk of one byte goes over it.
  const FrameCase cases[] = {
      // Everything received, or just the head: the parser answers the fault.
      {"a head over the limit", longHead, State::Unreadable, longHead.size()},
      {"a body over the limit", "POST /f HTTP/1.1\r\nContent-Length: 65\r\n\r\n", State::Unreadable, 40},
      {"a length that is no number", "POST /f HTTP/1.1\r\nContent-Length: 5x\r\n\r\nabcde", State::Unreadable,
       40},
      {"a negative length", "POST /f HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Unreadable, 40},
      {"two lengths", "POST /f HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
       State::Unreadable, 58},
      {"chunks and a length", Chunked.substr(0, Chunked.size() - 2) + "Content-Length: 3\r\n\r\nabc",
       State::Unreadable, Chunked.size() + 19},
      {"a coding other than chunks", "POST /f HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", State::Unreadable,
       45},
      {"a chunk size that is no number", Chunked + "zz\r\n", State::Unreadable, Chunked.size() + 4},
      {"chunks over the limit", Chunked + "40\r\n" + std::string(64, 'a') + "\r\n1\r\n", State::Unreadable,
       Chunked.size() + 73},
      {"a chunk without its line end", Chunked + "1\r\nab\r\n", State::Unreadable, Chunked.size() + 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const RequestFrame frame = frameRequest(c.received, MaxHead, MaxBody);
    EXPECT_EQ(frame.state, c.state);
    // Unlike above, the size is compared in every case, since each of these is Unreadable.
    EXPECT_EQ(frame.size, c.size);
  }
}

} // namespace
} // namespace lumio::server
