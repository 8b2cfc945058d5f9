// jpeg_writer.cpp: JPEG encoding for tests with libjpeg's compressor.
#include "tests/support/jpeg_writer.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A failure here is a fault in the test itself; stop loudly instead of libjpeg's exit().
[[noreturn]] void AbortOnError(j_common_ptr info) {
  // libjpeg records a failure as a message code with parameters; format_message turns these into
  // text and needs a buffer of at least JMSG_LENGTH_MAX characters.
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  std::fprintf(stderr, "jpeg_writer: %s\n", message);
  std::abort();
}

// The callers fill the first eight members by position in a braced list, so a new member between
// them would shift the values; the two with defaults come last and can be left out.
struct EncoderSettings {
  int Width;
  int Height;
  int Components;
  J_COLOR_SPACE InputSpace;
  J_COLOR_SPACE FileSpace;
  bool AdobeMarker;
  bool Progressive;
  int Quality;
  bool FullChroma = false;  // 4:4:4 instead of libjpeg's default 4:2:0 (colour only)
  bool Arithmetic = false;
};

std::vector<std::uint8_t> Encode(const EncoderSettings& s, const std::uint8_t* pixels) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = AbortOnError;
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer, libjpeg allocates the output with malloc and may move it as it grows. The
  // pointer and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(s.Width);
  info.image_height = static_cast<JDIMENSION>(s.Height);
  info.input_components = s.Components;
  info.in_color_space = s.InputSpace;
  // The order matters from here on. The defaults depend on in_color_space and overwrite earlier
  // choices, and jpeg_set_colorspace then resets the Adobe flag and the sampling factors, so both
  // are set after it. Without that, a plain CMYK file would still get the marker.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, s.FileSpace);
  info.write_Adobe_marker = s.AdobeMarker ? TRUE : FALSE;
  // By default the first component of YCbCr is sampled 2 x 2 and the chroma ones 1 x 1; lowering
  // the first to 1 x 1 makes all equal, which is 4:4:4.
  if (s.FullChroma) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
  jpeg_set_quality(&info, s.Quality, TRUE);
  info.arith_code = s.Arithmetic ? TRUE : FALSE;
  // The scan script is built from the file's colour space and component count, so this has to
  // follow jpeg_set_colorspace.
  if (s.Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(s.Width) * s.Components;
  // jpeg_write_scanlines advances next_scanline itself, so the loop has no counter of its own. The
  // const_cast is needed only because the row type is not const; the compressor reads the row.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the buffer is released. Destroying the compressor does not
  // free that buffer, hence the separate free.
  std::vector<std::uint8_t> file(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
}

// Encode gets a bare pointer and reads height rows of width x components bytes, so each public
// encoder calls this first. A 4 x 2 RGB picture must come with exactly 24 bytes.
void CheckSize(int width, int height, int components, std::size_t bytes) {
  if (width <= 0 || height <= 0 ||
      bytes != static_cast<std::size_t>(width) * height * components) {
    std::fprintf(stderr, "jpeg_writer: %d x %d x %d does not match %zu bytes\n", width, height,
                 components, bytes);
    std::abort();
  }
}

}  // namespace

RgbImage GradientPicture(int width, int height) {
  RgbImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels.resize(static_cast<std::size_t>(width) * height * 3);
  std::uint8_t* p = image.Pixels.data();
  // Red runs from 0 to 255 across and green likewise downwards: a width of 3 gives red 0, 127,
  // 255. A side of one pixel divides by 1 instead of 0. Blue follows the diagonal and stays within
  // a byte, as |x - y| is less than width + height; in a 2 x 2 picture it is 128, 159, 97, 128.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      *p++ = static_cast<std::uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
      *p++ = static_cast<std::uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
      *p++ = static_cast<std::uint8_t>(128 + (x - y) * 127 / (width + height));
    }
  return image;
}

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, bool progressive, int quality) {
  CheckSize(image.Width, image.Height, 3, image.Pixels.size());
  return Encode({image.Width, image.Height, 3, JCS_RGB, JCS_YCbCr, false, progressive, quality},
                image.Pixels.data());
}

std::vector<std::uint8_t> EncodeGrayJpeg(int width, int height,
                                         std::span<const std::uint8_t> gray, bool progressive,
                                         int quality) {
  CheckSize(width, height, 1, gray.size());
  return Encode({width, height, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, progressive, quality},
                gray.data());
}

std::vector<std::uint8_t> EncodeCmykJpeg(int width, int height,
                                         std::span<const std::uint8_t> inks,
                                         CmykStorage storage, int quality) {
  CheckSize(width, height, 4, inks.size());
  std::vector<std::uint8_t> stored(inks.begin(), inks.end());
  // The Adobe forms store 255 for no ink and 0 for full ink. The inversion works on a copy, as the
  // caller's inks are read-only.
  if (storage != CmykStorage::PlainNoMarker)
    for (auto& value : stored) value = static_cast<std::uint8_t>(255 - value);
  // The input is CMYK in either case; for YCCK libjpeg transforms the already inverted values
  // itself.
  const J_COLOR_SPACE fileSpace = storage == CmykStorage::AdobeInvertedYcck ? JCS_YCCK : JCS_CMYK;
  return Encode({width, height, 4, JCS_CMYK, fileSpace, storage != CmykStorage::PlainNoMarker,
                 false, quality},
                stored.data());
}

std::vector<std::uint8_t> EncodePixels(int width, int height, int components,
                                       std::span<const std::uint8_t> pixels, bool progressive,
                                       bool fullChroma, bool arithmetic, int quality) {
  CheckSize(width, height, components, pixels.size());
  // Four components stay CMYK without inversion, unlike in EncodeCmykJpeg. Any other count is
  // treated as RGB, so callers pass 3 or 4.
  EncoderSettings settings{width, height, components, components == 4 ? JCS_CMYK : JCS_RGB,
                           components == 4 ? JCS_CMYK : JCS_YCbCr, components == 4, progressive,
                           quality};
  settings.FullChroma = fullChroma;
  settings.Arithmetic = arithmetic;
  return Encode(settings, pixels.data());
}
