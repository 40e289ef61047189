/*
 * Drives scanners through the SANE library: each call holds one global mutex and a SaneSession
 * that initialises SANE for that call only. Devices lists each device's name and a description.
 * ScanPage opens the named device or the first found, reads frames until the last one, and
 * converts them into one RGB888 image. Cancellation or an error ends the reading and leaves the
 * image null.
 */
#include "platform/SaneScanner.h"

#include <sane/sane.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace zurozi::ui {

namespace {

// SANE is set up and taken down around each use; one use at a time.
std::mutex saneUse;

// Initialises SANE for one call; sane_exit runs only when the initialisation succeeded.
class SaneSession {
 public:
  SaneSession() { status_ = sane_init(nullptr, nullptr); }
  ~SaneSession() {
    if (status_ == SANE_STATUS_GOOD) sane_exit();
  }
  SaneSession(const SaneSession&) = delete;
  SaneSession& operator=(const SaneSession&) = delete;
  SANE_Status Status() const { return status_; }

 private:
  SANE_Status status_;
};

std::string Reason(SANE_Status status) { return sane_strstatus(status); }

// Anything larger is no card: a device that claims more is refused before it fills memory.
constexpr long long kMostPixels = 200LL * 1000 * 1000;

// One frame as it arrives, appended to the page's bytes.
struct Frame {
  SANE_Parameters p{};
  std::vector<unsigned char> bytes;
};

// The sample of pixel x in a line (0 to 255), for depths 1, 8 and 16 (16-bit samples in the
// machine's order, as SANE gives them).
int Sample(const unsigned char* line, int x, int depth) {
  switch (depth) {
    // For x = 10 this reads byte 1 with mask 0x20; a set bit gives 0, a clear one 255.
    case 1: return (line[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;  // 1 is black
    case 16: {
      std::uint16_t v;
      std::memcpy(&v, line + 2 * x, 2);
      // Only the high byte is kept: 0xABCD gives 0xAB, 171.
      return v >> 8;
    }
    default: return line[x];
  }
}

}  // namespace

std::vector<ScanDeviceInfo> SaneScanner::Devices(std::string& error) {
  std::lock_guard<std::mutex> lock(saneUse);
  SaneSession session;
  std::vector<ScanDeviceInfo> out;
  if (session.Status() != SANE_STATUS_GOOD) {
    error = Reason(session.Status());
    return out;
  }
  const SANE_Device** list = nullptr;
  const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
  if (status != SANE_STATUS_GOOD) {
    error = Reason(status);
    return out;
  }
  // The list ends at a null entry; a missing field becomes empty, so the description reads "vendor
  // model (type)" with gaps.
  for (int i = 0; list && list[i]; ++i) {
    const SANE_Device* d = list[i];
    out.push_back({d->name ? d->name : "", std::string(d->vendor ? d->vendor : "") + " " +
                                              (d->model ? d->model : "") + " (" +
                                              (d->type ? d->type : "") + ")"});
  }
  return out;
}

ScanResult SaneScanner::ScanPage(const std::string& device, const std::atomic<bool>& cancel,
                                 const std::function<void(int)>& progress) {
  std::lock_guard<std::mutex> lock(saneUse);
  SaneSession session;
  ScanResult result;
  if (session.Status() != SANE_STATUS_GOOD) {
    result.error = Reason(session.Status());
    return result;
  }
  std::string name = device;
  // An empty device name means the first device SANE lists; with none, noDevice is set instead of
  // an error.
  if (name.empty()) {
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) == SANE_STATUS_GOOD && list && list[0]) name = list[0]->name;
    if (name.empty()) {
      result.noDevice = true;
      return result;
    }
  }
  SANE_Handle handle = nullptr;
  SANE_Status status = sane_open(name.c_str(), &handle);
  if (status != SANE_STATUS_GOOD) {
    result.error = Reason(status);
    return result;
  }
  // Frames until the last one: one for grey or colour, three for a three-pass scanner.
  std::vector<Frame> frames;
  bool last = false;
  // Each pass starts one frame with sane_start; a three-pass scanner needs three before last_frame
  // is set.
  while (!last && !result.cancelled && result.error.empty()) {
    status = sane_start(handle);
    if (status != SANE_STATUS_GOOD) {
      result.error = Reason(status);
      break;
    }
    Frame frame;
    if ((status = sane_get_parameters(handle, &frame.p)) != SANE_STATUS_GOOD) {
      result.error = Reason(status);
      break;
    }
    last = frame.p.last_frame;
    // A negative line count means the length is not known in advance; expected is then -1 and no
    // progress is reported.
    const long long expected = frame.p.lines > 0 ? 1LL * frame.p.bytes_per_line * frame.p.lines : -1;
    // The byte limit is the pixel limit times 6 bytes, the size of a 16-bit colour pixel.
    const long long most = kMostPixels * 6;  // 16-bit colour
    unsigned char buffer[65536];
    for (;;) {
      if (cancel) {
        sane_cancel(handle);
        result.cancelled = true;
        break;
      }
      SANE_Int got = 0;
      status = sane_read(handle, buffer, sizeof buffer, &got);
      if (status == SANE_STATUS_EOF) break;
      if (status != SANE_STATUS_GOOD) {
        result.error = Reason(status);
        break;
      }
      frame.bytes.insert(frame.bytes.end(), buffer, buffer + got);
      if (static_cast<long long>(frame.bytes.size()) > most) {
        result.error = "too large";
        break;
      }
      if (expected > 0 && progress)
        progress(static_cast<int>(std::min<long long>(100, 100LL * frame.bytes.size() / expected)));
    }
    frames.push_back(std::move(frame));
  }
  // The handle is cancelled even after a normal end, before it is closed.
  sane_cancel(handle);
  sane_close(handle);
  if (result.cancelled || !result.error.empty() || frames.empty()) return result;

  const SANE_Parameters& p = frames.front().p;
  const int width = p.pixels_per_line;
  const int bpl = p.bytes_per_line;
  // Parameters that cannot be read, or a depth other than 1, 8 or 16, return a null image with no
  // error text.
  if (width <= 0 || bpl <= 0 || (p.depth != 1 && p.depth != 8 && p.depth != 16)) return result;
  // Only whole lines present in every frame are used, so a short frame limits the image height.
  long long lines = static_cast<long long>(frames.front().bytes.size()) / bpl;
  for (const Frame& f : frames) lines = std::min<long long>(lines, static_cast<long long>(f.bytes.size()) / bpl);
  if (lines <= 0 || 1LL * width * lines > kMostPixels) return result;
  result.image = QImage(width, static_cast<int>(lines), QImage::Format_RGB888);
  if (result.image.isNull()) return result;
  // Which frame carries red, green and blue (a three-pass scanner sends them apart).
  const Frame* channel[3] = {nullptr, nullptr, nullptr};
  for (const Frame& f : frames) {
    if (f.p.format == SANE_FRAME_RED) channel[0] = &f;
    if (f.p.format == SANE_FRAME_GREEN) channel[1] = &f;
    if (f.p.format == SANE_FRAME_BLUE) channel[2] = &f;
  }
  // All three colour frames are needed to combine them; otherwise the first frame is read as
  // interleaved RGB or as grey.
  const bool separate = channel[0] && channel[1] && channel[2];
  const bool rgb = !separate && p.format == SANE_FRAME_RGB;
  if (p.depth == 1 && rgb) return {};  // no such colour scanner
  for (int y = 0; y < lines; ++y) {
    unsigned char* out = result.image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      int c[3];
      for (int k = 0; k < 3; ++k) {
        if (separate) {
          c[k] = Sample(channel[k]->bytes.data() + 1LL * y * bpl, x, p.depth);
        } else if (rgb) {
          // Interleaved samples sit at 3x + k: for x = 2 the green sample is number 7, byte 7 at
          // depth 8 or bytes 14 and 15 at depth 16.
          c[k] = Sample(frames.front().bytes.data() + 1LL * y * bpl, 3 * x + k, p.depth);
        } else {
          // A grey sample fills all three channels.
          c[k] = Sample(frames.front().bytes.data() + 1LL * y * bpl, x, p.depth);
        }
      }
      out[3 * x] = static_cast<unsigned char>(c[0]);
      out[3 * x + 1] = static_cast<unsigned char>(c[1]);
      out[3 * x + 2] = static_cast<unsigned char>(c[2]);
    }
  }
  return result;
}

}  // namespace zurozi::ui
