#pragma once

// String pairs and triples: owned texts (either may be null) with the text
// forms "%s|%s" and "%s|%s|%s" (a null text written as empty). In a flat
// profile hook a triple holds section, key and value.

#include "platform/owl/list.h"

#include <cstddef>

class T2Strings {
public:
    T2Strings(const char* first = nullptr, const char* second = nullptr);
    virtual ~T2Strings();
    T2Strings(const T2Strings&) = delete;
    T2Strings& operator=(const T2Strings&) = delete;

    virtual void Free();

    char* first = nullptr;
    char* second = nullptr;
};

class T3Strings : public T2Strings {
public:
    T3Strings(const char* first = nullptr, const char* second = nullptr, const char* third = nullptr);
    ~T3Strings() override;

    void Free() override;

    char* third = nullptr;
};

std::size_t SizeOfOutput(const T2Strings& pair);
char* Item2String(const T2Strings& pair, char* buffer);
std::size_t SizeOfOutput(const T3Strings& triple);
char* Item2String(const T3Strings& triple, char* buffer);

// A section of a sectioned hook: its name and its (key, value) pairs.
class TProfileSection {
public:
    explicit TProfileSection(const char* name);
    ~TProfileSection();
    TProfileSection(const TProfileSection&) = delete;
    TProfileSection& operator=(const TProfileSection&) = delete;

    char* name = nullptr;
    TIListImp<T2Strings> pairs;
};
