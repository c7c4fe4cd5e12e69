#pragma once

#include <cstdlib>
#include <string>

// A caller's position, for a check made on behalf of that caller.
struct QELSpotItem {
    QELSpotItem(const char *file, int line, std::string function);
    const char *file;
    int line;
    std::string function;
};

// Reports a failed condition: the error output, a dialog offering to send a
// problem report, and the report itself. Returns 0; the caller then ends the
// process (QELASSERT does).
int __qelassert(const char *file, int line, std::string function, std::string condition);
int __qelassert_spot(const char *file, int line, std::string function, std::string condition,
                     QELSpotItem spot);

// Checks a condition in every build; a failure is reported and ends the
// process with a failure status.
#define QELASSERT(cond)                                                                            \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            __qelassert(__FILE__, __LINE__, __func__, #cond);                                      \
            std::exit(EXIT_FAILURE);                                                               \
        }                                                                                          \
    } while (0)

#define QELASSERT_SPOT(cond, spot)                                                                 \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            __qelassert_spot(__FILE__, __LINE__, __func__, #cond, spot);                           \
            std::exit(EXIT_FAILURE);                                                               \
        }                                                                                          \
    } while (0)
