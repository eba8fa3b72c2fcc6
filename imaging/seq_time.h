#pragma once

// Rate and time of the images of a binary sequence.

#include <cstdio>
#include <string>

struct identseq;

// The run-time's packed file time (as written in DOS directory entries).
struct ftime {
    unsigned ft_tsec : 5;  // seconds / 2
    unsigned ft_min : 6;
    unsigned ft_hour : 5;
    unsigned ft_day : 5;
    unsigned ft_month : 4;
    unsigned ft_year : 7;  // since 1980
};

// Time of last writing of an open file, local time; 0 on success.
int Lect_ftime(FILE* f, ftime* out);

// Images per second from the trailer's rate index and parity; 25.0 outside the tables.
float Cal_vitesse(const identseq* id);

// Date and time of image n of `count`, the file's time being the end of the recording.
void Cal_datim(const ftime* fileTime, ftime* imageTime, long n, float rate, long count);

// The date as the players show it: day/month/year, the year in two digits as the field
// was made for ("18/12/26"; the field counts from 1980, so it holds years past 99).
std::string Texte_date(const ftime* time);
