/*
 * Labels the objects of `source` in one raster scan and then settles the results. The scan follows
 * each run of object pixels against the row above, writes a provisional label into `destin` when
 * the run ends, and links labels that prove to be one object in tabeti_. Eti then merges the
 * tables of linked labels into their roots, renumbers the roots from 1 without gaps, repaints
 * `destin` and works out areas and centroids. The scan reads the previous row's labels back from
 * `destin`, so the two planes must be distinct.
 */
#include "imaging/labelling.h"

#include <algorithm>
#include <cstring>

#include "imaging/planes.h"

namespace {

constexpr int kLabels = 256;

// The run-based scan: one pass over 257 x 257 positions, row 256 and column
// 256 being background, so every run ends inside the scan.
class Labeller {
public:
    Labeller(int* nbtrous, unsigned char* tabxmi, unsigned char* tabxma, unsigned char* tabymi, unsigned char* tabyma,
             int* tabtrous)
        : nbtrous_(nbtrous), xmi_(tabxmi), xma_(tabxma), ymi_(tabymi), yma_(tabyma), trous_(tabtrous)
    {
    }

    void scan(const unsigned char* src, unsigned char* dst, bool eight);
    int next_label() const { return nveti_; }
    int overflow() const { return dep_; }
    unsigned char* equivalences() { return tabeti_; }

private:
    int lab(int x, int y) const { return tabeti_[dst_[y * imaging::kSide + x]]; }
    int root(int label) const;
    void make_label(int y);
    void fill(int x, int y);
    void box(int x);
    void join(int e2);

    int* nbtrous_;
    unsigned char* xmi_;
    unsigned char* xma_;
    unsigned char* ymi_;
    unsigned char* yma_;
    int* trous_;
    unsigned char* dst_ = nullptr;
    unsigned char tabeti_[kLabels] = {};
    int nveti_ = 1;
    int dep_ = 0;
    int eti_ = 0;
    int xg_ = 0;
};

// Ends because join links a larger root to a smaller one and a root points to itself.
int Labeller::root(int label) const
{
    while (tabeti_[label] != label)
        label = tabeti_[label];
    return label;
}

// Label 0 is background, so labels run from 1 to 255. Once they run out, later runs share 255 and
// dep_ records it.
void Labeller::make_label(int y)
{
    if (nveti_ < kLabels) {
        eti_ = nveti_++;
    } else {
        eti_ = kLabels - 1;
        dep_ = 1;
    }
    tabeti_[eti_] = static_cast<unsigned char>(eti_);
    ymi_[eti_] = static_cast<unsigned char>(y);
}

void Labeller::fill(int x, int y)
{
    std::memset(dst_ + y * imaging::kSide + xg_, eti_, static_cast<std::size_t>(x - xg_));
}

void Labeller::box(int x)
{
    xmi_[eti_] = static_cast<unsigned char>(std::min<int>(xmi_[eti_], xg_));
    xma_[eti_] = static_cast<unsigned char>(std::max<int>(xma_[eti_], x - 1));
}

// Joins the current run's class with that of e2. Comparing the roots, not the
// labels, keeps earlier links and sees a hole whenever a class meets itself.
void Labeller::join(int e2)
{
    const int r1 = root(eti_);
    const int r2 = root(e2);
    // Two runs above that already share a root enclose background which the current run closes:
    // the two legs of a ring meeting its bottom bar count one hole.
    if (r1 == r2) {
        ++*nbtrous_;
        ++trous_[r1];
        eti_ = r1;
    } else if (r1 < r2) {
        tabeti_[r2] = static_cast<unsigned char>(r1);
        eti_ = r1;
    } else {
        tabeti_[r1] = static_cast<unsigned char>(r2);
        eti_ = r2;
    }
}

void Labeller::scan(const unsigned char* src, unsigned char* dst, bool eight)
{
    dst_ = dst;
    const auto object = [src](int x, int y) {
        return x < imaging::kSide && y >= 0 && y < imaging::kSide && src[y * imaging::kSide + x] >= 128;
    };
    for (int y = 0; y <= imaging::kSide; ++y) {
        // flagd: the run has touched nothing above and needs a new label. flagr: a run above has
        // ended against the current one, so the next one met must be joined. flagf: the run above
        // has had no object pixel beneath it so far.
        bool flagd = false, flagr = false, flagf = false;
        int a0 = 0, a1 = 0;
        for (int x = 0; x <= imaging::kSide; ++x) {
            const int a2 = a0;
            const int a3 = a1;
            a0 = object(x, y) ? 1 : 0;
            a1 = object(x, y - 1) ? 1 : 0;
            // The 2 x 2 window as a number: current pixel 1, above 2, left 4, above left 8. A run
            // starting under background gives 1, one ending under background 4.
            switch (a0 + 2 * a1 + 4 * a2 + 8 * a3) {
            case 1:
                flagd = true;
                flagr = flagf = false;
                xg_ = x;
                break;
            case 2: flagf = true; break;
            case 3:
            case 11:
                flagd = flagf = false;
                xg_ = x;
                eti_ = lab(x, y - 1);
                break;
            case 4:
                if (flagd)
                    make_label(y);
                fill(x, y);
                box(x);
                flagd = flagr = false;
                break;
            // The run ends at x - 1 and a run above starts at x, so they touch only at a corner: a
            // link when 8-connected, none when 4-connected.
            case 6:
                if (!eight) {
                    if (flagd)
                        make_label(y);
                    box(x);
                    flagf = true;
                } else {
                    if (flagr)
                        join(lab(x, y - 1));
                    else
                        eti_ = lab(x, y - 1);
                    box(x);
                }
                fill(x, y);
                flagd = flagr = false;
                break;
            case 7:
                if (flagr)
                    join(lab(x, y - 1));
                else
                    eti_ = lab(x, y - 1);
                flagd = flagr = false;
                break;
            // The run above has ended with nothing beneath it, so its class reaches down to y - 1.
            // Row 256 does this for objects on the last row.
            case 8:
                if (flagf)
                    yma_[lab(x - 1, y - 1)] = static_cast<unsigned char>(y - 1);
                flagf = false;
                break;
            case 9:
                eti_ = lab(x - 1, y - 1);
                xg_ = x;
                if (!eight) {
                    flagd = true;
                    flagr = false;
                    if (flagf)
                        yma_[eti_] = static_cast<unsigned char>(y - 1);
                } else {
                    flagd = false;
                    flagr = true;
                }
                flagf = false;
                break;
            case 12:
            case 14:
                fill(x, y);
                box(x);
                flagd = flagr = false;
                break;
            // The run above ends while the current one goes on: keep its label and be ready to
            // join a second run above.
            case 13:
                flagd = false;
                flagr = true;
                eti_ = lab(x - 1, y - 1);
                break;
            default:  // 0, 5, 10, 15: nothing changes
                break;
            }
        }
    }
}

}  // namespace

int Eti(int* nbobj, int* nbtrous, std::uint32_t* tabsur, std::uint32_t* tabcgx, std::uint32_t* tabcgy,
        unsigned char* tabxmi, unsigned char* tabxma, unsigned char* tabymi, unsigned char* tabyma, int* tabtrous)
{
    for (int i = 0; i < kLabels; ++i) {
        tabsur[i] = tabcgx[i] = tabcgy[i] = 0;
        tabxmi[i] = 255;
        tabxma[i] = tabyma[i] = 0;
        tabtrous[i] = 0;
    }
    *nbobj = *nbtrous = 0;
    Eff(destin);
    Labeller labeller(nbtrous, tabxmi, tabxma, tabymi, tabyma, tabtrous);
    labeller.scan(source, destin, connex != 0);
    const int nveti = labeller.next_label();
    if (nveti <= 1)
        return 0;
    unsigned char* tabeti = labeller.equivalences();
    for (int i = 1; i < nveti; ++i) {
        if (tabeti[i] == i)
            continue;
        int r = tabeti[i];
        while (tabeti[r] != r)
            r = tabeti[r];
        // tabymi needs no merge: labels are given in row order and the root is the smallest of its
        // class, so it already has the topmost row.
        tabxmi[r] = std::min(tabxmi[r], tabxmi[i]);
        tabxma[r] = std::max(tabxma[r], tabxma[i]);
        tabyma[r] = std::max(tabyma[r], tabyma[i]);
        tabtrous[r] += tabtrous[i];
        tabeti[i] = static_cast<unsigned char>(r);
    }
    // Going upwards works in place: n is at most i, and a linked label's root is smaller, so it
    // already holds its final number. With 2 linked to 1, labels 1, 2, 3 become 1, 1, 2.
    for (int i = 1; i < nveti; ++i) {
        if (tabeti[i] == i) {
            const int n = ++*nbobj;
            tabxmi[n] = tabxmi[i];
            tabxma[n] = tabxma[i];
            tabymi[n] = tabymi[i];
            tabyma[n] = tabyma[i];
            tabtrous[n] = tabtrous[i];
            tabeti[i] = static_cast<unsigned char>(n);
        } else {
            tabeti[i] = tabeti[tabeti[i]];
        }
    }
    for (int y = 0; y < imaging::kSide; ++y) {
        for (int x = 0; x < imaging::kSide; ++x) {
            unsigned char& p = destin[y * imaging::kSide + x];
            const int n = tabeti[p];
            // Object 1 becomes 255 and object 255 becomes 1; background gives 256, which the mask
            // turns back into 0.
            p = static_cast<unsigned char>((256 - n) & 0xFF);
            ++tabsur[n];
            tabcgx[n] += static_cast<std::uint32_t>(x);
            tabcgy[n] += static_cast<std::uint32_t>(y);
        }
    }
    // Entry 0 counts the background and keeps its raw sums.
    for (int n = 1; n <= *nbobj; ++n) {
        if (tabsur[n] != 0) {
            tabcgx[n] /= tabsur[n];
            tabcgy[n] /= tabsur[n];
        }
    }
    return labeller.overflow();
}
