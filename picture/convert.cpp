// convert.cpp: PNG decoding with libpng's simplified interface and JPEG encoding with libjpeg.
//
// libjpeg's fatal errors longjmp back into the one step that calls it; as in picture.cpp, that
// step's state is one plain struct and the step creates no object with a destructor.
#include "picture/convert.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csetjmp>

#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t

namespace {

// Turns PNG bytes into an RgbImage, and an RgbImage into the bytes of a JPEG file. Both directions
// start by clearing `error`. Encoding is split in two: CompressJpeg checks the image, sets up the
// Encoding and cleans up after it, while Compress makes the libjpeg calls that can fail and is
// where the error jump lands.
constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct EncoderErrors {
  jpeg_error_mgr Base;  // first, so that libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf Escape;
  char Message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump because CompressJpeg reads Message once Compress has
// returned false.
[[noreturn]] void OnEncoderError(j_common_ptr info) {
  auto* errors = reinterpret_cast<EncoderErrors*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Escape, 1);
}

struct Encoding {
  jpeg_compress_struct Info;
  EncoderErrors Errors;
  // Tells CompressJpeg whether there is a compressor to destroy.
  bool Created;
  const RgbImage* Image;
  int Quality;
  unsigned char* Buffer;  // malloc'ed by libjpeg's memory destination
  unsigned long Size;
};

bool Compress(Encoding& e) {
  e.Info.err = jpeg_std_error(&e.Errors.Base);
  e.Errors.Base.error_exit = OnEncoderError;
  // The jump target must be set before jpeg_create_compress, which can itself report a fatal
  // error.
  if (setjmp(e.Errors.Escape)) return false;
  jpeg_create_compress(&e.Info);
  e.Created = true;
  // Buffer and Size are still null and 0 from the caller's memset, which makes libjpeg allocate
  // the output itself. jpeg_finish_compress stores the final size.
  jpeg_mem_dest(&e.Info, &e.Buffer, &e.Size);
  e.Info.image_width = static_cast<JDIMENSION>(e.Image->Width);
  e.Info.image_height = static_cast<JDIMENSION>(e.Image->Height);
  e.Info.input_components = 3;
  e.Info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
  // jpeg_set_quality comes after.
  jpeg_set_defaults(&e.Info);
  jpeg_set_quality(&e.Info, e.Quality, TRUE);
  jpeg_start_compress(&e.Info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(e.Image->Width) * 3;
  // jpeg_write_scanlines advances next_scanline, which ends the loop. With a width of 4 the stride
  // is 12, so row 2 starts at byte 24.
  while (e.Info.next_scanline < e.Info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(e.Image->Pixels.data() + e.Info.next_scanline * stride);
    jpeg_write_scanlines(&e.Info, &row, 1);
  }
  jpeg_finish_compress(&e.Info);
  return true;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof PngSignature &&
         std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

namespace {

// Text, profile and other ancillary chunks are kilobytes; libpng would allocate whatever length
// one claims before finding that the data isn't there, so a few bytes could cost gigabytes.
constexpr std::uint32_t MaxAncillaryChunkBytes = 8u << 20;

// Why the PNG's chunks can't be handed to libpng, or an empty text: an ancillary chunk larger
// than pictures need, or one that claims more bytes than the file holds.
std::string ChunkProblem(std::span<const std::uint8_t> png) {
  std::size_t at = sizeof PngSignature;
  while (at + 8 <= png.size()) {
    const std::uint32_t length = std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
                                 std::uint32_t{png[at + 2]} << 8 | png[at + 3];
    const std::string type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    if (type == "IEND") break;
    const bool ancillary = (png[at + 4] & 0x20) != 0;
    if (ancillary && length > MaxAncillaryChunkBytes)
      return "its " + type + " chunk claims " + std::to_string(length) + " bytes, more than a picture needs";
    if (std::uint64_t{at} + 12 + length > png.size()) {
      if (ancillary) return "its " + type + " chunk runs past the end of the file";
      break;  // picture data cut short: libpng reads it as a stream and reports it
    }
    at += 12 + std::size_t{length};
  }
  return {};
}

}  // namespace

std::optional<RgbImage> DecodePng(std::span<const std::uint8_t> png, std::string& error) {
  error.clear();
  if (LooksLikePng(png))
    if (const std::string problem = ChunkProblem(png); !problem.empty()) {
      error = "the picture cannot be decoded: " + problem;
      return std::nullopt;
    }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  struct Cleanup {
    png_image& image;
    ~Cleanup() { png_image_free(&image); }
  } cleanup{image};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    error = std::string("the picture cannot be decoded: ") + image.message;
    return std::nullopt;
  }
  const std::int64_t width = image.width, height = image.height;
  if (width == 0 || height == 0) {
    error = "the picture has no pixels";
    return std::nullopt;
  }
  if (width * height > MaxPicturePixels) {
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, more than the " + std::to_string(MaxPicturePixels) + " pixels allowed";
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.Width = static_cast<int>(width);
  out.Height = static_cast<int>(height);
  out.Pixels.resize(static_cast<std::size_t>(width) * height * 3);
  const png_color white = {255, 255, 255};
  if (!png_image_finish_read(&image, &white, out.Pixels.data(), 0, nullptr)) {
    error = std::string("the picture cannot be decoded: ") + image.message;
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> CompressJpeg(const RgbImage& image, int quality,
                                                      std::string& error) {
  error.clear();
  // Compress reads Width x 3 bytes per row without checking, so the buffer must match the
  // dimensions exactly.
  if (image.Width < 1 || image.Height < 1 ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height * 3) {
    error = "the picture has no pixels";
    return std::nullopt;
  }
  Encoding e;
  std::memset(&e, 0, sizeof e);
  e.Image = &image;
  // Out-of-range qualities are clamped, not refused: 0 becomes 1 and 150 becomes 100.
  e.Quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
  const bool done = Compress(e);
  std::optional<std::vector<std::uint8_t>> file;
  if (done) {
    file.emplace(e.Buffer, e.Buffer + e.Size);
  } else {
    error = std::string("the picture cannot be encoded: ") + e.Errors.Message;
  }
  if (e.Created) jpeg_destroy_compress(&e.Info);
  std::free(e.Buffer);
  return file;
}
