#pragma once
// Textured triangles drawn into ARGB8888 pixels the way SDL's software renderer draws
// them, pixel for pixel: vertices truncated to its half-pixel grid, the top-left fill
// rule, the nearest texel found by its barycentric arithmetic, and its modulate and
// blend arithmetic. What differs is where the texels come from: only a part of the
// texture the vertices refer to needs to be held, so a picture turning far past the
// screen holds only what is seen, and the seen part samples exactly as the whole would.

#include <SDL.h>

#include "desktop/raster.h"

namespace deguchi::desktop {

struct TriangleTexels {
    PixelRows rows;        // the texels held (only the size, when `paletted` holds them)
    const PalettedRaster* paletted = nullptr;
    int x = 0, y = 0;      // where they sit in the texture
    int texture_w = 0;     // the size the vertices' texture coordinates refer to
    int texture_h = 0;
};
// The texels of a paletted raster held at (x, y) of a texture_w x texture_h texture.
TriangleTexels paletted_texels(const PalettedRaster& paletted, int x, int y, int texture_w, int texture_h);

// Draws triangles (indices in threes) clipped to `clip`. Every vertex must carry the same
// colour (a tint; white leaves the texels as they are). Without `blend` the tinted texels
// replace what is below. Texels outside what `texels` holds are taken as transparent.
void blit_triangles(const PixelRows& target, const SDL_Rect& clip, const TriangleTexels& texels,
                    const SDL_Vertex* vertices, const int* indices, int index_count, bool blend);

}  // namespace deguchi::desktop
