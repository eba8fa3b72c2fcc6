/*
 * Writes a list of pictures as a PDF, one page each, streaming cairo's output into a replacement
 * file that is committed only if all the drawing succeeded.
 */
#include "platform/print/pdf_document.h"

#include "platform/runtime/replacement_file.h"
#include "platform/windows/cairo_picture.h"

#include <cairo-pdf.h>

#include <algorithm>

namespace platform::print {

namespace {

// One page: the picture scaled to fit, centred, each of its pixels a sharp square as on the screen.
void draw_page(cairo_t* cr, const Surface& picture, double width_pt, double height_pt)
{
    cairo_surface_t* image = cairo_picture(picture);
    // The smaller ratio keeps the whole picture on the page. A 640x480 picture on 595x842 points
    // scales by about 0.93, filling the width and leaving about 198 points above and below.
    double scale = std::min(width_pt / picture.width(), height_pt / picture.height());
    // Restored after painting, so one page's offset and scale do not build up on the next.
    cairo_save(cr);
    cairo_translate(cr, (width_pt - picture.width() * scale) / 2, (height_pt - picture.height() * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
    cairo_surface_destroy(image);
}

}  // namespace

bool write_pdf(const std::string& path, const std::vector<Surface>& pages, double width_pt, double height_pt)
{
    // An empty picture would make the scale divide by zero, so it is refused before the file is
    // opened.
    if (pages.empty() || std::any_of(pages.begin(), pages.end(), [](const Surface& s) { return s.empty(); }))
        return false;
    runtime::ReplacementFile file(path);
    if (file.stream() == nullptr)
        return false;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(write_cairo_stream, file.stream(), width_pt, height_pt);
    cairo_t* cr = cairo_create(pdf);
    for (const Surface& page : pages)
        draw_page(cr, page, width_pt, height_pt);
    // Cairo keeps the first error in the context, so one check covers every page.
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so write errors can appear only now and the
    // surface is checked again.
    cairo_surface_finish(pdf);
    drawn = drawn && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return drawn && file.commit();
}

}  // namespace platform::print
