#pragma once
// Attribute texts and messages of the record engine (RecordEngine.cpp), for
// the walker and for mappers written by hand.

#include <cstdint>
#include <string>
#include <vector>

#include "RecordOptions.h"

class TiXmlElement;

namespace kv::rec::io
{
void writeInt(TiXmlElement& element, const char* name, std::int64_t value);
void writeBool(TiXmlElement& element, const char* name, bool value);
void writeText(TiXmlElement& element, const char* name, const char* value);
void writeText(TiXmlElement& element, const char* name, const std::string& value);
void writeDouble(TiXmlElement& element, const char* name, double value);
void writeCsv(TiXmlElement& element, const char* name, const std::vector<std::int32_t>& values);
void readCsv(const char* text, std::vector<std::int32_t>& values);

// Message texts, printed to standard output or through the trace.
void attributeMissing(const Settings& s, const char* mapperName, const char* attribute);
void childMissing(const Settings& s, const char* tag);
void childFailed(const Settings& s, const char* tag);
void childWriteFailed(const Settings& s, const char* tag);
} // namespace kv::rec::io
