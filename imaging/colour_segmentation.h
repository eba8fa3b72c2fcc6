#pragma once

// Whole-plane operations on the colour image (`image1` blue, `image2` red,
// `image3` green): box classification, reduced chromatic coordinates,
// intensity-hue-saturation, and selection of one class of a labelled
// two-dimensional colour histogram.

// image0 = 255 where every component lies within its bounds (inclusive), else 0.
void Segcou(int vmin, int vmax, int rmin, int rmax, int bmin, int bmax);
// Each component becomes v x 256 / s (held at 255) where s = r + g + b exceeds
// seuil; elsewhere all three become 0. In place.
void Redui(int seuil);
// image1 = intensity, image2 = saturation, image3 = hue where s exceeds seuil;
// elsewhere all three become 0. In place.
void Its(int seuil);
// Keeps the pixels whose cell (row green, column red) of image0 holds class a.
void Seg_hiscou(int a);
