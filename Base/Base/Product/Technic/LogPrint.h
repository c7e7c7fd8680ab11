#pragma once
// The leveled console trace of the system.
//
// A message reaches standard output only when its level is at or below the
// process-wide threshold (0 unless raised, so the system's levels 1 to 3 stay
// silent by default) and, when a filter list of source files is set, its
// source file is on the list.
//
//     logPrint(3, KV_SOURCE_FILE, "recv:nPayloadLength =%d\n\n", length);

#include <cstdarg>
#include <string>
#include <vector>

// The caller's source file name without its directories.
#ifndef KV_SOURCE_FILE
#if defined(__FILE_NAME__)
#define KV_SOURCE_FILE __FILE_NAME__
#else
#define KV_SOURCE_FILE __FILE__
#endif
#endif

// Maximum number of names in the source-file filter.
constexpr int kTraceFilterMax = 50;
// Maximum number of characters of one trace message.
constexpr int kTraceMessageMax = 2047;

// Process-wide trace settings, created on first use and never torn down.
// Reads and writes are thread-safe.
struct TraceSettings;
TraceSettings& traceSettings();

// Formats and prints a trace message (printf format; the text is written
// unchanged, no line feed added). Returns 0 when suppressed by the switch or
// the level; otherwise the formatting result, whether or not the filter let
// the message through: the text's length, a value <= 0 for an empty text or a
// format error (nothing printed), or -1 when the text exceeded 2047
// characters (its first 2047 are printed).
int logPrint(int level, const char* file, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same with the arguments in a va_list.
int logPrintV(int level, const char* file, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// Whether a message of this level and source file would reach standard
// output now: the switch, the level and the filter all let it through.
bool tracePrints(int level, const char* file);

// Settings. The filter names are copied; a null entry ends the search of the
// filter (names after it never match). At most kTraceFilterMax names are
// kept; an empty list means "no filter".
void setTraceThreshold(int threshold);
int traceThreshold();
void setTraceEnabled(bool enabled);
bool traceEnabled();
void setTraceFilter(const std::vector<const char*>& files);
void clearTraceFilter();

// Restores the defaults (enabled, threshold 0, no filter). For tests.
void resetTraceSettings();
