#pragma once
// Attribute and child access on a TinyXML element, with exactly the value
// forms of DomainXmlNode (which is built on these). For mappers written by
// hand at the element level (RecordImpl.h); records declared with the engine
// never need them.

#include <cstdint>
#include <string>

class TiXmlElement;

namespace kv::rec::xml
{
// Reads: int and int64 give 0 and false for a missing attribute; the others
// leave the value and give false. A present bool, float or double whose text
// does not convert leaves the value and still gives true.
bool getProperty(const TiXmlElement& element, const char* name, int& value);
bool getProperty(const TiXmlElement& element, const char* name, std::int64_t& value);
bool getProperty(const TiXmlElement& element, const char* name, bool& value);
bool getProperty(const TiXmlElement& element, const char* name, std::string& value);
bool getProperty(const TiXmlElement& element, const char* name, float& value);
bool getProperty(const TiXmlElement& element, const char* name, double& value);

void setProperty(TiXmlElement& element, const char* name, int value);
void setProperty(TiXmlElement& element, const char* name, std::int64_t value);
void setProperty(TiXmlElement& element, const char* name, bool value);
void setProperty(TiXmlElement& element, const char* name, const std::string& value);
void setProperty(TiXmlElement& element, const char* name, const char* value);
void setProperty(TiXmlElement& element, const char* name, float value);
void setProperty(TiXmlElement& element, const char* name, double value);
// The same with the name as a string: TinyXML then looks it up among the
// element's attributes by length first.
void setProperty(TiXmlElement& element, const std::string& name, int value);
void setProperty(TiXmlElement& element, const std::string& name, std::int64_t value);
void setProperty(TiXmlElement& element, const std::string& name, bool value);
void setProperty(TiXmlElement& element, const std::string& name, const std::string& value);
void setProperty(TiXmlElement& element, const std::string& name, const char* value);
void setProperty(TiXmlElement& element, const std::string& name, double value);

// A new empty child with that tag, appended last; the parent owns it.
TiXmlElement& appendChild(TiXmlElement& parent, const char* tag);
// The first element child with exactly that tag; null when none.
const TiXmlElement* firstChild(const TiXmlElement& parent, const char* tag);
} // namespace kv::rec::xml
