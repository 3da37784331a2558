#pragma once
// Halving a picture for drawing it small. A bilinear draw at under half size reads only a few
// of the pixels under each drawn one, so thin outlines break into steps; a chain of halved
// copies (each pixel the average of the 2 x 2 pixels above it) keeps every pixel's share.
#include "engine/render/Texture.h"

namespace Engine {

/// image at half its width and height (odd sides round up, the last row or column counting
/// alone). Colours are averaged by coverage, so a transparent neighbour does not darken an
/// edge; alpha is the plain average. An empty image gives an empty image.
Image HalvedImage(const Image& image);

}  // namespace Engine
