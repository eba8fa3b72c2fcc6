#pragma once

// Short texts of geometry values for traces and labels; their profile (INI) form is in
// geometry_profile.h.

#include <cstddef>

#include "symbol/geometry.h"

// "(a=%g, b=%g, c=%g)", "(x,y),(x,y),(x,y),(x,y)" and "(x,y),(x,y),lg"; out holds 64 bytes.
char* Item2String(const TVecteur3& v, char* out);
char* Item2String(const TQuadrilatere& q, char* out);
char* Item2String(const TLigne& l, char* out);
// Room for those texts, so that geometry values can be joined to messages.
std::size_t SizeOfOutput(const TVecteur3&);
std::size_t SizeOfOutput(const TQuadrilatere&);
std::size_t SizeOfOutput(const TLigne&);
