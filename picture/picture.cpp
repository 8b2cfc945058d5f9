// picture.cpp: JPEG decoding from memory with libjpeg-turbo.
//
// libjpeg reports fatal errors through error_exit, which must not return; ours longjmps back
// into the decoding step that called libjpeg. So that no C++ object is ever skipped by the jump,
// every step that calls libjpeg is a small function whose state lives in one plain struct owned
// by the caller, and the function creates no object with a destructor. Allocation of the output
// (which may throw) happens between the steps, outside any setjmp scope.
#include "picture/picture.h"

#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

struct DecoderErrors {
  jpeg_error_mgr Base;  // first, so that libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf Escape;
  char Message[JMSG_LENGTH_MAX];
  bool OverBudget;  // Message is a refusal of ours, not libjpeg's error
  int WarningCount;
  char FirstWarning[JMSG_LENGTH_MAX];
};

// What the scans read so far have cost; libjpeg's progress monitor keeps it.
struct ScanCost {
  jpeg_progress_mgr Base;  // first, so that libjpeg's pointer to it is a pointer to the whole
  int CountedScans;        // scans whose blocks are in BlockVisits
  std::int64_t BlockVisits;  // weighted by BlockWeight
  std::int64_t BlockWeight;
};

// Everything the libjpeg steps share; plain data only (see the file comment).
struct Decoding {
  jpeg_decompress_struct Info;
  DecoderErrors Errors;
  ScanCost Progress;
  bool Created;
  const std::uint8_t* Input;
  std::size_t InputSize;
  int MinimumSide;
  // Set by ReadHeader:
  char Refusal[160];  // a reason of our own to refuse the picture, if not empty
  int ScaleDenominator;
  bool InvertedCmyk;
  // Set by the caller before DecodeRows:
  std::uint8_t* Output;  // OutputWidth x OutputHeight x 3 bytes
};

DecoderErrors& ErrorsOf(j_common_ptr info) {
  return *reinterpret_cast<DecoderErrors*>(info->err);
}

[[noreturn]] void OnFatalError(j_common_ptr info) {
  DecoderErrors& errors = ErrorsOf(info);
  const int code = info->err->msg_code;
  if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY) {
    std::snprintf(errors.Message, sizeof errors.Message,
                  "the picture needs more memory than the decoder may use (%lld MB)",
                  static_cast<long long>(DecoderMemoryLimit >> 20));
    errors.OverBudget = true;
  } else {
    (*info->err->format_message)(info, errors.Message);
  }
  std::longjmp(errors.Escape, 1);
}

// libjpeg's default prints to stderr; we count warnings and keep the first for the report.
void OnMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  DecoderErrors& errors = ErrorsOf(info);
  if (errors.WarningCount == 0) (*info->err->format_message)(info, errors.FirstWarning);
  if (errors.WarningCount < std::numeric_limits<int>::max()) ++errors.WarningCount;
}

[[noreturn]] void Refuse(j_common_ptr info, const char* format, long long limit) {
  DecoderErrors& errors = ErrorsOf(info);
  std::snprintf(errors.Message, sizeof errors.Message, format, limit);
  errors.OverBudget = true;
  std::longjmp(errors.Escape, 1);
}

// Blocks of 8 x 8 samples the decoder walks for the scan it has just begun.
std::int64_t BlocksOfScan(const jpeg_decompress_struct& info) {
  if (info.comps_in_scan == 1)
    return std::int64_t{info.cur_comp_info[0]->width_in_blocks} *
           info.cur_comp_info[0]->height_in_blocks;
  return std::int64_t{info.MCUs_per_row} * info.MCU_rows_in_scan * info.blocks_in_MCU;
}

// libjpeg calls this between rows, so each scan is counted before any of its data is read.
void OnProgress(j_common_ptr info) {
  if (!info->is_decompressor) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  auto* cost = reinterpret_cast<ScanCost*>(decompress->progress);
  while (cost->CountedScans < decompress->input_scan_number) {
    ++cost->CountedScans;
    if (cost->CountedScans > MaxScans)
      Refuse(info, "the picture has more than %lld scans", MaxScans);
    cost->BlockVisits += BlocksOfScan(*decompress) * std::max<std::int64_t>(cost->BlockWeight, 1);
    if (cost->BlockVisits > MaxBlockVisits)
      Refuse(info,
             "the picture's scans would take too long to decode (more than %lld block reads)",
             MaxBlockVisits);
  }
}

// Step 1: set up the decoder, read the header, refuse what is too large or of an unknown kind,
// and choose the colour space and scale of the output. False on a libjpeg error.
bool ReadHeader(Decoding& d) {
  d.Info.err = jpeg_std_error(&d.Errors.Base);
  d.Errors.Base.error_exit = OnFatalError;
  d.Errors.Base.emit_message = OnMessage;
  if (setjmp(d.Errors.Escape)) return false;
  jpeg_create_decompress(&d.Info);
  d.Created = true;
  d.Info.mem->max_memory_to_use = static_cast<long>(DecoderMemoryLimit);
  d.Progress.Base.progress_monitor = OnProgress;
  d.Info.progress = &d.Progress.Base;
  jpeg_mem_src(&d.Info, d.Input, static_cast<unsigned long>(d.InputSize));
  jpeg_read_header(&d.Info, TRUE);

  const std::int64_t width = d.Info.image_width;
  const std::int64_t height = d.Info.image_height;
  if (width == 0 || height == 0) {
    std::snprintf(d.Refusal, sizeof d.Refusal, "the picture has no pixels (%lld x %lld)",
                  static_cast<long long>(width), static_cast<long long>(height));
    return true;
  }
  if (width * height > MaxPicturePixels) {
    std::snprintf(d.Refusal, sizeof d.Refusal,
                  "the picture is %lld x %lld pixels, more than the %lld pixels allowed",
                  static_cast<long long>(width), static_cast<long long>(height),
                  static_cast<long long>(MaxPicturePixels));
    return true;
  }

  // Arithmetic coding costs several times more per block than Huffman coding: its blocks count
  // that many times against the budget, so that its costliest pictures cost what Huffman's do.
  d.Progress.BlockWeight = d.Info.arith_code ? ArithmeticBlockCost : 1;

  switch (d.Info.jpeg_color_space) {
    case JCS_GRAYSCALE:
      d.Info.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      d.Info.out_color_space = JCS_RGB;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      d.Info.out_color_space = JCS_CMYK;
      d.InvertedCmyk = d.Info.saw_Adobe_marker;
      break;
    default:
      std::snprintf(d.Refusal, sizeof d.Refusal,
                    "the picture's colour space (%d components) is not supported",
                    d.Info.num_components);
      return true;
  }

  // The smallest DCT scale that still covers the requested side; full size if none does.
  d.ScaleDenominator = 1;
  for (int denominator : {8, 4, 2}) {
    d.Info.scale_num = 1;
    d.Info.scale_denom = static_cast<unsigned>(denominator);
    jpeg_calc_output_dimensions(&d.Info);
    if (static_cast<std::int64_t>(d.Info.output_width) >= d.MinimumSide &&
        static_cast<std::int64_t>(d.Info.output_height) >= d.MinimumSide) {
      d.ScaleDenominator = denominator;
      break;
    }
  }
  d.Info.scale_num = 1;
  d.Info.scale_denom = static_cast<unsigned>(d.ScaleDenominator);
  jpeg_calc_output_dimensions(&d.Info);
  return true;
}

std::uint8_t InkToLight(unsigned light, unsigned blackLight) {
  return static_cast<std::uint8_t>((light * blackLight + 127) / 255);
}

// Step 2: decode every row into d.Output as RGB. False on a libjpeg error.
bool DecodeRows(Decoding& d) {
  if (setjmp(d.Errors.Escape)) return false;
  jpeg_start_decompress(&d.Info);
  const JDIMENSION width = d.Info.output_width;
  const int components = d.Info.output_components;
  JSAMPARRAY row = nullptr;
  if (d.Info.out_color_space != JCS_RGB)
    row = (*d.Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.Info), JPOOL_IMAGE,
                                      width * static_cast<JDIMENSION>(components), 1);
  while (d.Info.output_scanline < d.Info.output_height) {
    std::uint8_t* out = d.Output + static_cast<std::size_t>(d.Info.output_scanline) * width * 3;
    JSAMPROW target = out;
    // The memory source never suspends, so no row is a failure (and looping would never end).
    if (jpeg_read_scanlines(&d.Info, row != nullptr ? row : &target, 1) != 1) {
      std::snprintf(d.Errors.Message, sizeof d.Errors.Message, "the decoder stopped early");
      return false;
    }
    if (row == nullptr) continue;
    const JSAMPLE* in = row[0];
    if (components == 1) {
      for (JDIMENSION x = 0; x < width; ++x, out += 3) out[0] = out[1] = out[2] = in[x];
    } else {
      for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 3) {
        unsigned c = in[0], m = in[1], y = in[2], k = in[3];
        if (!d.InvertedCmyk) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        // Now each value is the light left by its ink: 255 is no ink.
        out[0] = InkToLight(c, k);
        out[1] = InkToLight(m, k);
        out[2] = InkToLight(y, k);
      }
    }
  }
  jpeg_finish_decompress(&d.Info);
  return true;
}

}  // namespace

std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t> jpeg, int minimumSide,
                                      std::string& error, PictureReport& report) {
  report = PictureReport{};
  error.clear();
  if (jpeg.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }

  Decoding d;
  std::memset(&d, 0, sizeof d);
  d.Input = jpeg.data();
  d.InputSize = jpeg.size();
  d.MinimumSide = minimumSide;
  struct Cleanup {
    Decoding& d;
    ~Cleanup() {
      if (d.Created) jpeg_destroy_decompress(&d.Info);
    }
  } cleanup{d};

  auto fillReport = [&] {
    report.SourceWidth = static_cast<int>(d.Info.image_width);
    report.SourceHeight = static_cast<int>(d.Info.image_height);
    report.ScaleDenominator = d.ScaleDenominator == 0 ? 1 : d.ScaleDenominator;
    report.WarningCount = d.Errors.WarningCount;
    report.FirstWarning = d.Errors.FirstWarning;
  };
  auto decoderError = [&] {
    fillReport();
    error = d.Errors.OverBudget ? std::string(d.Errors.Message)
                                : std::string("the picture cannot be decoded: ") + d.Errors.Message;
    return std::nullopt;
  };

  if (!ReadHeader(d)) return decoderError();
  if (d.Refusal[0] != '\0') {
    fillReport();
    error = d.Refusal;
    return std::nullopt;
  }

  RgbImage image;
  image.Width = static_cast<int>(d.Info.output_width);
  image.Height = static_cast<int>(d.Info.output_height);
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
  d.Output = image.Pixels.data();
  if (!DecodeRows(d)) return decoderError();
  fillReport();
  return image;
}

std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t> jpeg, int minimumSide,
                                      std::string& error) {
  PictureReport report;
  return DecodePicture(jpeg, minimumSide, error, report);
}
