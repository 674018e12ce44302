// Writes the program's icon: Pellix standing on a hill under a day sky, in the
// seven sizes Windows asks of a program icon (16 to 256 pixels, 32-bit with
// alpha). The figure and its colours come from the hero's own letter art and
// the letter palette, scaled by a whole number so it stays crisp; the
// 256-pixel image is stored as PNG, the others as bitmaps. Run it again after
// changing the art and keep host/lumbrelle.ico in the tree.
//
//   make-icon host/lumbrelle.ico [--preview preview.png]
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art/hero_art.h"
#include "art/letter_palette.h"

namespace {

const uint32_t OUTLINE = 0x1D1020;
const uint32_t SKY_TOP = 0x4FA8F0;
const uint32_t SKY_BOTTOM = 0xBFE6FF;
const uint32_t GRASS = 0x4CB04A;
const uint32_t GRASS_DARK = 0x2E7D32;
// SIZE_COUNT must match the entries here, since write_icon and write_preview loop over it; only
// the 256 entry becomes PNG, and the preview's height assumes it is the largest.
const int SIZES[] = {16, 24, 32, 48, 64, 128, 256};
const int SIZE_COUNT = 7;

struct Rgba {
    uint8_t r, g, b, a;
};

typedef std::vector<Rgba> Image;  // size x size, top row first

// Blends each 8-bit channel separately with rounding: t = 0 gives a, t = 1 gives b, and a channel
// going from 79 to 191 at t = 0.5 gives 135.5, truncated to 135.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int ca = (int)((a >> shift) & 255u);
        const int cb = (int)((b >> shift) & 255u);
        out |= (uint32_t)(int)(ca + (cb - ca) * t + 0.5) << shift;
    }
    return out;
}

// Clamps the pixel's centre into the inner square [radius, size - radius], which moves it only
// near a corner, and keeps the pixel if the centre lies within radius of that point. At size 16
// and radius 2, pixel (0, 0) has centre (0.5, 0.5), clamped to (2, 2), distance squared 4.5 > 4,
// so it is cut off.
bool inside_rounded_square(int x, int y, int size, int radius) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double cx = std::fmin(std::fmax(px, radius), (double)(size - radius));
    const double cy = std::fmin(std::fmax(py, radius), (double)(size - radius));
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= (double)radius * radius;
}

// The letter at a figure cell, or 0 outside the figure and on its empty cells.
char figure_cell(int col, int row) {
    if (row < 0 || row >= HERO_FIGURE_SIZE || col < 0 || col >= HERO_FIGURE_SIZE) {
        return 0;
    }
    const char* text = hero_figure_rows[row];
    // Stopping at a terminator lets shorter rows end early without reading past them.
    for (int k = 0; k < col; ++k) {
        if (text[k] == '\0') {
            return 0;
        }
    }
    const char ch = text[col];
    return ch == '\0' || ch == '.' || ch == ' ' ? 0 : ch;
}

uint32_t letter_colour(char ch) {
    // Digits pick a palette entry; other letters, or digits past the palette's end, fall back to
    // OUTLINE.
    const int index = ch - '0';
    return index >= 0 && index < LETTER_PALETTE_SIZE ? letter_palette[index] : OUTLINE;
}

// An empty cell next to the figure, but not under the feet: they stand on the grass.
bool outline_cell(int col, int row) {
    // Only the four edge neighbours count, so cells that touch the figure only diagonally stay
    // empty.
    if (figure_cell(col, row) != 0 || row >= HERO_FIGURE_SIZE) {
        return false;
    }
    return figure_cell(col - 1, row) || figure_cell(col + 1, row) || figure_cell(col, row - 1) ||
           figure_cell(col, row + 1);
}

// Cells left of or above the art's box get no outline: the tile's edge is close there.
int cell_index(int offset, int k) {
    // Plain division truncates toward zero, so with k = 3 the offsets -1 and -2 would land in cell
    // 0 and widen the first column or row; at -99 a cell and its four neighbours all read as
    // empty.
    return offset >= 0 ? offset / k : -99;
}

Image draw_icon(int size) {
    // At least 1, so each art cell is a square block of whole pixels.
    const int k = std::max(1, (size * 3 / 4) / HERO_FIGURE_SIZE);  // art cells to icon pixels
    const int art = HERO_FIGURE_SIZE * k;
    const int left = (size - art) / 2;
    // The hill takes a sixth of the tile, at least 2 rows: ground is 14 at size 16 and 40 at size
    // 48, and the art ends on the row above it.
    const int ground = size - std::max(2, size / 6);  // the hill's top row under the feet
    const int top = ground - art;
    const int radius = std::max(2, size / 6);
    Image pixels((size_t)size * (size_t)size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba& out = pixels[(size_t)y * (size_t)size + (size_t)x];
            // Cut corners get alpha 0, which sets the bitmap's mask bit and leaves the preview's
            // grey showing.
            if (!inside_rounded_square(x, y, size, radius)) {
                out = Rgba{0, 0, 0, 0};
                continue;
            }
            uint32_t rgb;
            if (y >= ground) {
                rgb = y < ground + std::max(1, k) ? GRASS : GRASS_DARK;
            } else {
                // Fades from SKY_TOP at row 0 towards SKY_BOTTOM just above the hill.
                rgb = mix(SKY_TOP, SKY_BOTTOM, (double)y / std::max(1, ground));
            }
            const int col = cell_index(x - left, k);
            const int row = cell_index(y - top, k);
            const char ch = figure_cell(col, row);
            if (ch != 0) {
                rgb = letter_colour(ch);
            } else if (size >= 24 && outline_cell(col, row)) {
                rgb = OUTLINE;
            }
            out = Rgba{(uint8_t)(rgb >> 16), (uint8_t)(rgb >> 8), (uint8_t)rgb, 255};
        }
    }
    return pixels;
}

void append_u16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back((uint8_t)v);
    out->push_back((uint8_t)(v >> 8));
}

void append_u32(std::vector<uint8_t>* out, uint32_t v) {
    append_u16(out, v & 0xFFFFu);
    append_u16(out, v >> 16);
}

void collect_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flush_nothing(png_structp) {}

// Encodes 8-bit RGBA rows, top first, into out; returns false when libpng cannot set up or reports
// an error, and out may then hold part of a stream.
bool png_bytes(const std::vector<Rgba>& pixels, int width, int height, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 on this pass; a libpng error in any later call jumps back here with a
    // nonzero value, so the structures are freed and false is returned.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, out, collect_png_bytes, flush_nothing);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[(size_t)y * (size_t)width]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// A 32-bit icon bitmap: a header of double height, bottom-up BGRA, then the AND mask.
std::vector<uint8_t> bitmap_bytes(const Image& pixels, int size) {
    std::vector<uint8_t> out;
    // A 40-byte BITMAPINFOHEADER; the height is doubled because an icon bitmap counts colour rows
    // and mask rows together, and the six zero fields cover compression, image size, resolutions
    // and colour counts.
    append_u32(&out, 40);
    append_u32(&out, (uint32_t)size);
    append_u32(&out, (uint32_t)(size * 2));
    append_u16(&out, 1);
    append_u16(&out, 32);
    for (int i = 0; i < 6; ++i) {
        append_u32(&out, 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const Rgba& p = pixels[(size_t)y * (size_t)size + (size_t)x];
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
            out.push_back(p.a);
        }
    }
    // Mask rows hold 1 bit per pixel padded to 4 bytes: 4 bytes at size 16, and 8 at size 48 since
    // (48 + 31) / 32 = 2.
    const int mask_stride = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row((size_t)mask_stride, 0);
        for (int x = 0; x < size; ++x) {
            if (pixels[(size_t)y * (size_t)size + (size_t)x].a == 0) {
                // Bits run most significant first and are set for transparent pixels: x = 9 sets
                // 0x40 of byte 1.
                row[(size_t)(x / 8)] |= (uint8_t)(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool write_file(const char* path, const std::vector<uint8_t>& bytes) {
    FILE* file = fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    // The file is closed even after a short write, and a failed close also counts as failure.
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && ok;
}

// Builds every image first, then writes the 6-byte header (reserved 0, type 1, count), one 16-byte
// entry per image and the data in the same order; a failed PNG returns false before the file is
// opened.
bool write_icon(const char* path) {
    std::vector<std::vector<uint8_t>> images;
    for (int i = 0; i < SIZE_COUNT; ++i) {
        const int size = SIZES[i];
        const Image pixels = draw_icon(size);
        std::vector<uint8_t> data;
        if (size == 256) {
            if (!png_bytes(pixels, size, size, &data)) {
                return false;
            }
        } else {
            data = bitmap_bytes(pixels, size);
        }
        images.push_back(data);
    }
    std::vector<uint8_t> out;
    append_u16(&out, 0);
    append_u16(&out, 1);
    append_u16(&out, (uint32_t)SIZE_COUNT);
    // Data starts after the directory, at 6 + 16 × 7 = 118 for the first image; each later offset
    // adds the previous image's length.
    uint32_t offset = 6 + 16 * (uint32_t)SIZE_COUNT;
    for (int i = 0; i < SIZE_COUNT; ++i) {
        out.push_back((uint8_t)(SIZES[i] % 256));  // 0 stands for 256
        out.push_back((uint8_t)(SIZES[i] % 256));
        out.push_back(0);
        out.push_back(0);
        append_u16(&out, 1);
        append_u16(&out, 32);
        append_u32(&out, (uint32_t)images[(size_t)i].size());
        append_u32(&out, offset);
        offset += (uint32_t)images[(size_t)i].size();
    }
    for (const std::vector<uint8_t>& data : images) {
        out.insert(out.end(), data.begin(), data.end());
    }
    return write_file(path, out);
}

// All sizes side by side on grey, each blown up three times, to look at.
bool write_preview(const char* path) {
    const int zoom = 3;
    // With an 8-pixel margin and gaps the canvas is 8 + 3 × 568 + 7 × 8 = 1768 wide, and 256 × 3 +
    // 16 = 784 tall, leaving 8 pixels above and below the largest image.
    int width = 8;
    for (int i = 0; i < SIZE_COUNT; ++i) {
        width += SIZES[i] * zoom + 8;
    }
    const int height = 256 * zoom + 16;
    std::vector<Rgba> canvas((size_t)width * (size_t)height, Rgba{128, 128, 128, 255});
    int x0 = 8;
    for (int i = 0; i < SIZE_COUNT; ++i) {
        const int size = SIZES[i];
        const Image pixels = draw_icon(size);
        for (int y = 0; y < size * zoom; ++y) {
            for (int x = 0; x < size * zoom; ++x) {
                const Rgba& p = pixels[(size_t)(y / zoom) * (size_t)size + (size_t)(x / zoom)];
                if (p.a != 0) {
                    canvas[(size_t)(8 + y) * (size_t)width + (size_t)(x0 + x)] = Rgba{p.r, p.g, p.b, 255};
                }
            }
        }
        x0 += size * zoom + 8;
    }
    std::vector<uint8_t> bytes;
    return png_bytes(canvas, width, height, &bytes) && write_file(path, bytes);
}

}  // namespace

// The first plain argument is the output; --help prints usage and exits 0, a second plain argument
// exits 2, and --preview takes the next argument when there is one.
int main(int argc, char** argv) {
    const char* output = nullptr;
    const char* preview = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
            preview = argv[++i];
        } else if (strcmp(argv[i], "--help") == 0 || output != nullptr) {
            fprintf(stderr, "usage: make-icon OUTPUT.ico [--preview PREVIEW.png]\n");
            return strcmp(argv[i], "--help") == 0 ? 0 : 2;
        } else {
            output = argv[i];
        }
    }
    if (output == nullptr) {
        fprintf(stderr, "usage: make-icon OUTPUT.ico [--preview PREVIEW.png]\n");
        return 2;
    }
    if (!write_icon(output)) {
        fprintf(stderr, "make-icon: could not write %s\n", output);
        return 1;
    }
    if (preview != nullptr && !write_preview(preview)) {
        fprintf(stderr, "make-icon: could not write %s\n", preview);
        return 1;
    }
    return 0;
}
