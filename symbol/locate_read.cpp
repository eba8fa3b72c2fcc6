#include "symbol/locate_read.h"

#include <cmath>
#include <numbers>
#include <string>

#include "imaging/planes.h"
#include "platform/runtime/dir.h"
#include "symbol/association.h"
#include "symbol/chaining.h"
#include "symbol/corners.h"
#include "symbol/l_search_texture.h"
#include "symbol/line_repair.h"
#include "symbol/line_table.h"
#include "symbol/perspective_read.h"
#include "symbol/symbol_files.h"
#include "symbol/vectorisation.h"

namespace {

// The reader's property bits that its quadrilateral sets before each reading.
constexpr std::uint16_t kMiroir = 0x40;
constexpr std::uint16_t kSuiviMiroir = 0x80;

// The line table for the length of one chain when no window keeps one.
class TableLignesDuTemps {
public:
    TableLignesDuTemps() : propre_(algnTableLignes == nullptr)
    {
        if (propre_)
            GereTableLignes(1);
    }
    ~TableLignesDuTemps()
    {
        if (propre_) {
            GereTableLignes(0);
            wNbl = 0;
        }
    }
    TableLignesDuTemps(const TableLignesDuTemps&) = delete;
    TableLignesDuTemps& operator=(const TableLignesDuTemps&) = delete;

private:
    bool propre_;
};

// The properties word as the reader hands it over: mirror tracking on, and the mirror bit
// set when B does not lie on the positive side of the line from A to C.
unsigned ProprietesDuQuadrilatere(const TQuadrilatere& q, std::uint16_t proprietes)
{
    unsigned mot = proprietes | kSuiviMiroir;
    if (TVecteur(q.B).DroiteOuGaucheDroite(TVecteur(q.A), TVecteur(q.C)) == 1)
        mot &= ~unsigned{kMiroir};
    else
        mot |= kMiroir;
    return mot;
}

// The modules of the clock track that break its alternation from the dark corners of the L:
// along the first row and the last column, the 2k - 3 modules of the track, each once (the
// first row after the L's column, then the last column above the L's row).
unsigned EcartsHorloge(const TDataMatrix& m)
{
    const unsigned k = m.uTaille;
    if (k < 2 || !m.pCellules)
        return 0;
    const auto sombre = [&](unsigned i, unsigned j) { return (*m.Cellule(i, j) & 0xF0) != 0; };
    unsigned ecarts = 0;
    for (unsigned s = 1; s < k; ++s)
        ecarts += sombre(0, s) != (s % 2 == 0);
    for (unsigned s = 1; s < k - 1; ++s)
        ecarts += sombre(s, k - 1) != ((k + s) % 2 == 1);
    return ecarts;
}

// Whether the count the matrix was read with is the one of the clock track seen. Read with
// its own count, a symbol shows its clock track whole, bar a stray module. Read with another
// count, the sampling drifts out of step with the track: about half of its modules come out
// wrong (as with a count one too many on modules of 3 or 4 pixels turned by about 45
// degrees). More than a quarter wrong is such a count.
bool HorlogeCoherente(const TDataMatrix& m)
{
    const unsigned k = m.uTaille;
    if (k < 2 || !m.pCellules)
        return false;
    return 4 * EcartsHorloge(m) <= 2 * k - 3;
}

// q with C completed as D + B - A from the three other corners.
TQuadrilatere CompleteC(const TQuadrilatere& q)
{
    TQuadrilatere p = q;
    p.C = q.D + q.B - q.A;
    return p;
}

// On a symbol of even count both clock tracks end on a light module, so the image has no
// corner at C, and with modules of about 5 pixels or less the re-fit pulls C onto the corner
// of the next clock module: on a side of the symbol, one module in. Once the count n is known,
// that pull shows as C lying on a side of the parallelogram of the other three corners, about
// one module in from its fourth corner (between half a module and one and a half, less than
// half a module off the side). A corner in perspective lies off the sides, and a symbol of odd
// count has its corner at C: both keep the re-fit's C.
bool CTireDUnModule(const TQuadrilatere& q, unsigned n)
{
    if (n < 2 || n % 2 != 0)
        return false;
    const TVecteur A(q.A), B(q.B), C(q.C), D(q.D);
    const TVecteur ecart = D + B - A - C;
    const float module = ((B - A).Module() + (D - A).Module()) / (2.0f * static_cast<float>(n));
    for (const TVecteur& cote : {(B - A).Unitaire(), (D - A).Unitaire()}) {
        const float le_long = ecart * cote;
        const float en_travers = std::fabs(ecart ^ cote);
        if (2 * le_long >= module && 2 * le_long <= 3 * module && 2 * en_travers <= module)
            return true;
    }
    return false;
}

// Reads q with the count n given. Where C was pulled one module in (CTireDUnModule) and the
// clock track read is not whole, q with C completed is read too, and its matrix kept when its
// clock track has fewer wrong modules; `lu` then receives that quadrilateral.
std::int16_t LectureComptee(const TQuadrilatere& q, TDataMatrix* symbol, unsigned char* source,
                            unsigned char* destination, std::uint16_t proprietes, unsigned n, TQuadrilatere* lu)
{
    *lu = q;
    if (!LectureSymboleConnuPerspHF(q, symbol, source, destination, ProprietesDuQuadrilatere(q, proprietes), n,
                                    kLecturePerspective))
        return 0;
    if (EcartsHorloge(*symbol) == 0 || !CTireDUnModule(q, n))
        return 1;
    const TQuadrilatere p = CompleteC(q);
    TDataMatrix autre;
    if (LectureSymboleConnuPerspHF(p, &autre, source, destination, ProprietesDuQuadrilatere(p, proprietes), n,
                                   kLecturePerspective) &&
        EcartsHorloge(autre) < EcartsHorloge(*symbol)) {
        symbol->Copie(&autre);
        *lu = p;
    }
    return 1;
}

}  // namespace

float TangenteAngle(float degrees)
{
    if (degrees == 90.0f)
        return kFlottantIndefini;
    return static_cast<float>(std::tan(degrees * std::numbers::pi / 180.0));
}

void ApplyLineFinderSettings(const LineFinderSettings& s)
{
    uLongueurMinChaine = s.min_chain;
    uSeuilRaccordementCarre = s.join_distance;
    xSeuil_tanEcartAngulaireRaccordementParallele = TangenteAngle(s.parallel_join_degrees);
    xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    xSeuil_tanEcartAngulaireRaccordementOrthogonal = TangenteAngle(s.l_join_degrees);
    uLongueurMinBrancheSymbole = s.min_leg;
    xRapportMaxBranchesSymbole = s.max_leg_ratio;
}

int FindLines(unsigned char* source, const LineFinderSettings& s, bool* overflow)
{
    *overflow = false;
    const int mode = s.laplacian == 1 ? 1 : 2;
    if (!ContoursEtChaineurContoursIteratif(s.laplacian, source, PlanSuiv(source, 1), PlanSuiv(source, 2),
                                            PlanSuiv(source, 3), s.partitions, s.zc_threshold, mode))
        return 0;
    try {
        if (!CompositionDeLignesZEBRI(PlanSuiv(source, 3)))
            return 0;
    } catch (int condition) {
        if (condition != kExceptionTableLignesPleine)
            throw;
        *overflow = true;
    }
    if (RestaurationJointiveLignesZEBRI())
        return AppelRestaurationUnificatriceLignesZEBRI();
    return 1;
}

int CorrectQuadrilateral(TQuadrilatere* q, unsigned char* plane, const LineFinderSettings& s)
{
    if (!Numeroplan(plane) || !q->Existe())
        return 0;
    switch (s.refit) {
    case 1: {
        // The L search gives C only as the completion D + B - A of its legs. Where the re-fit
        // finds no corner near it (a symbol of even count ends both clock tracks on a light
        // module), C would stay the completion of the legs as found, though B and D have just
        // been re-fitted: it is completed again from the re-fitted corners.
        const TCoordonnee completee = q->D + q->B - q->A;
        const bool parallelogramme = q->C == completee;
        if (!RecaleSpecifiqueHeliophobe4Coins(q, s.corner_threshold, s.corner_kernel, plane, q->EstDroitEtPasOblique()))
            return 0;
        if (parallelogramme && q->C == completee)
            q->C = q->D + q->B - q->A;
        return 1;
    }
    case 2:
        EstimateurImageCoinDroit(plane, s.corner_threshold, PlanSuiv(plane, 2));
        RechercheCoins(*q, PlanSuiv(plane, 2), q, 4);
        return 1;
    default: return 1;
    }
}

int SearchSymbol(unsigned char* source, const LineFinderSettings& s, LocateReadResult* result)
{
    TValidationTexel texels;
    texels.fValidationTexel = s.texture_validation ? 1 : 0;
    TQuadrilatere q = QuadrilatereErreur;
    std::uint16_t i = 0, j = 0;
    result->found = QuadrilatereErreur;
    const int accepte =
        RechercheSymboleValidee(&q, &i, &j, &texels, source, PlanSuiv(source, 1), [&](TQuadrilatere* candidat) {
            result->found = *candidat;
            return CorrectQuadrilateral(candidat, source, s);
        });
    // Every candidate refused by its texture, or none found: no L.
    if (!accepte && !q.Existe())
        result->found = QuadrilatereErreur;
    result->corners = q;
    result->texels_total = texels.wTexelsTotal;
    result->texels_symbol = texels.wTexelsSymbole;
    result->texel_period = texels.wPeriodeTexel;
    return accepte && q.Existe();
}

LocateReadStatus ReadLocatedSymbol(const TQuadrilatere& quadrilatere, unsigned char* source, unsigned char* destination,
                                   const ReaderSettings& s, TDataMatrix* symbol, LocateReadResult* result)
{
    // A copy: the result's corners, which the caller may pass, receive the quadrilateral read.
    const TQuadrilatere q = quadrilatere;
    result->measured_count = 0;
    result->forced_count = 0;
    if (q.Pervers()) {
        symbol->Set(0);
        return result->status = LocateReadStatus::kCorners;
    }
    LocateReadStatus echec = LocateReadStatus::kReading;
    if (s.count != 0) {
        result->forced_count = s.count;
        if (LectureComptee(q, symbol, source, destination, s.properties, s.count, &result->corners))
            return result->status = LocateReadStatus::kRead;
    } else {
        // A failed measure leaves the matrix as it was; a failed reading empties it. A
        // one-module matrix beforehand tells the two apart.
        symbol->Set(1);
        const unsigned char mode = s.clock_support ? kLectureGrilleMesuree : kLecturePerspective;
        if (LectureSymboleConnuPerspHF(q, symbol, source, destination, ProprietesDuQuadrilatere(q, s.properties), 0,
                                       mode)) {
            if (HorlogeCoherente(*symbol)) {
                result->measured_count = symbol->uTaille;
                return result->status = LocateReadStatus::kRead;
            }
            // A count the clock track read does not bear out was not measured: the reader goes
            // on as when the measure fails.
            symbol->Set(1);
        }
        if (symbol->uTaille == 1)
            echec = LocateReadStatus::kCount;
        // C pulled one module in leaves the cuts near it out of step with the clock track. The
        // count measured with C completed stands when C is found pulled for that count; the
        // symbol is then read with that count as with a count given.
        const TQuadrilatere p = CompleteC(q);
        if (!(p.C == q.C)) {
            symbol->Set(1);
            if (LectureSymboleConnuPerspHF(p, symbol, source, destination, ProprietesDuQuadrilatere(p, s.properties), 0,
                                           mode) &&
                HorlogeCoherente(*symbol) && CTireDUnModule(q, symbol->uTaille)) {
                const unsigned n = symbol->uTaille;
                if (LectureComptee(q, symbol, source, destination, s.properties, n, &result->corners)) {
                    result->measured_count = n;
                    return result->status = LocateReadStatus::kRead;
                }
            }
        }
        if (s.fallback_count != 0 && s.fallback_count < xTailleMaxSymbole) {
            result->forced_count = s.fallback_count;
            echec = LocateReadStatus::kReading;
            if (LectureComptee(q, symbol, source, destination, s.properties, s.fallback_count, &result->corners))
                return result->status = LocateReadStatus::kRead;
        }
    }
    symbol->Set(0);
    return result->status = echec;
}

LocateReadResult LocateAndReadSymbol(unsigned char* source, const LocateReadSettings& settings, TDataMatrix* symbol)
{
    LocateReadResult result;
    symbol->Set(0);
    TableLignesDuTemps table;
    ApplyLineFinderSettings(settings.lines);
    if (!FindLines(source, settings.lines, &result.overflow) || wNbl == 0)
        return result;
    if (!SearchSymbol(source, settings.lines, &result)) {
        result.status = result.found.Existe() ? LocateReadStatus::kCorners : LocateReadStatus::kNoL;
        return result;
    }
    ReadLocatedSymbol(result.corners, source, PlanSuiv(source, 1), settings.reader, symbol, &result);
    return result;
}

unsigned ProposedModuleCount(const char* image, const char* ini)
{
    if (!image || !*image)
        return 0;
    const std::string nom = runtime::split_path(image).name;
    char nombre = 0;
    if (AnalyseNomImage(nom.c_str(), nullptr, nullptr, nullptr, nullptr, &nombre))
        return static_cast<unsigned char>(nombre);
    char associe[9] = "";
    char chemin[MAXPATH] = "";
    if (!NomSymboleAssocie(associe, image, ini) || !ChercheFichierSymbole(associe, chemin))
        return 0;
    TDataMatrix m;
    if (!ChargeSymbole(chemin, &m))
        return 0;
    return m.uTaille;
}
