#pragma once

// Complex samples: `scomplex` at the interfaces, `complex` inside the FFT.

struct scomplex {
    float re;
    float im;
};

struct complex {
    double re;
    double im;
};

float re_m(scomplex x);
float im_m(scomplex x);
scomplex adf_m(scomplex x, scomplex y);
scomplex sousf_m(scomplex x, scomplex y);
scomplex multcf_m(scomplex x, scomplex y);
scomplex divcf_m(scomplex x, scomplex y);
scomplex mulf_m(scomplex x, float a);
scomplex divrf_m(scomplex x, float a);
float modf_m(scomplex x);
float modcf_m(scomplex x);
scomplex conjf_m(scomplex x);
