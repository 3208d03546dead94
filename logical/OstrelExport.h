#pragma once

// Marks the classes and functions that the shared library exports.
#if defined(OSTREL_BUILDING_LIBRARY)
#define OSTREL_EXPORT __attribute__((visibility("default")))
#else
#define OSTREL_EXPORT
#endif
