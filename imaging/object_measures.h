#pragma once

// Shape measures of one object painted as a bit into `destin`: area, centre,
// perimeter, contour, moments and invariants, orientation, convex envelope and
// concavities. A pixel belongs to a layer when (pixel AND mask) is non-zero;
// boxes include both limits.

#include <cstdint>

struct car_obj {
    std::int16_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::int16_t nbtrous = 0;
    std::int16_t longueur = 0, largeur = 0;
    std::int32_t sur = 0;
    std::int32_t cgx = 0, cgy = 0;
    // 64-bit: third-order moments of a large object pass 32 bits.
    std::int64_t mu11 = 0, mu20 = 0, mu02 = 0, mu12 = 0, mu21 = 0, mu03 = 0, mu30 = 0;
    float per = 0;
    float compac = 0;
    float orien = 0;
    float t_concav = 0;
    double n11 = 0, n20 = 0, n02 = 0, n12 = 0, n21 = 0, n30 = 0, n03 = 0;
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, q6 = 0;
};

void Const_Obj(int xmin, int xmax, int ymin, int ymax, int eti, int msk);
void Surf(int xmin, int xmax, int ymin, int ymax, std::int32_t* sur, std::int32_t* cgx, std::int32_t* cgy, int msk);
int Perim(int xmi, int xma, int ymi, int yma, float* per, int msk);
void Conto(int xmi, int xma, int ymi, int yma, int msk, int msk2);
void Moments(car_obj* obj, int msk);
void Moments_gen(car_obj* obj);
void Cal_orien(car_obj* obj);
void Const_Obj_Equ(int xmin, int xmax, int ymin, int ymax, int msk, int* taboeg, int* taboed);
void Const_Pce(int ymin, int ymax, int* taboeg, int* taboed, int* tabpceg, int* tabpced);
void Const_Cote_Pce(int ymin, int ymax, int* taboe, int* tabpce, int cote);
void Decod_Seg(int ymin, int ymax, int msk, int* tabg, int* tabd);
void Const_Concav(int xmin, int xmax, int ymin, int ymax, int msk1, int msk2, int msk3);

namespace imaging {

// A box kept inside the plane, so bad coordinates never reach past it.
struct Box {
    int xmin, xmax, ymin, ymax;
};
Box clip_box(int xmin, int xmax, int ymin, int ymax);

}  // namespace imaging
