#pragma once
// The capability child elements of the analytics abilities: their writers and
// readers. An ability states per capability whether it is offered and, as the
// case may be, its bounds and unit, as one child element in one of four forms:
//
//   region       "Region":    enable, edgeNum, maxRegionNum
//   switch       <tag>:       enable [, unit]
//   range        <tag>:       enable, min, max (ints) [, unit]
//   float range  <tag>:       enable, min, max ("%f") [, unit]
//
// The unit attribute is written only when the unit is not empty. A reader
// starts from false, 0 and an empty unit, prints a line for a missing child
// or a missing enable, min or max (never for a missing unit), and leaves in
// its outputs what it found. Lines go to standard output.
//
// Ability records declare their capability values as capability fields
// (README.md of domain/) and name kCapabilityCodec, so the record engine writes
// and reads their children through writeCapability and readCapability here.

#include <string>

#include "DomainXmlNode.h"
#include "RecordTable.h"
#include "SafePointer.h"

class TiXmlElement;

class IntelligenceAnalyseAbilityXml
{
public:
    using Node = SafePointer<DomainXmlNode>;

    // Readers: `node` is the ability's element and must not be a null pointer.
    static void getRegionParam(Node& node, bool& enable, int& edgeNum, int& maxRegionNum);
    static void getEnableNode(Node& node, const char* tag, bool& enable);
    static void getEnableUnitNode(Node& node, const char* tag, bool& enable, std::string& unit);
    static void getRangeNode(Node& node, const char* tag, bool& enable, int& min, int& max);
    static void getRangeUnitNode(Node& node, const char* tag, bool& enable, int& min, int& max,
                                 std::string& unit);
    static void getFloatRangeUnitNode(Node& node, const char* tag, bool& enable, float& min, float& max,
                                      std::string& unit);

    // Writers: a new node holding the child, for the caller to append.
    static Node createRegionNode(bool enable, int edgeNum, int maxRegionNum);
    static Node createEnableUnitNode(const char* tag, bool enable, const std::string& unit);
    static Node createRangeUnitNode(const char* tag, bool enable, int min, int max, const std::string& unit);
    static Node createFloatRangeUnitNode(const char* tag, bool enable, float min, float max,
                                         const std::string& unit);

    // The same on elements: the child `tag` of `parent` in the given form (the
    // region form always as "Region"). The writer appends the child and
    // returns true; the reader stores what it read into `values`, which it
    // first resets to the defaults.
    static bool writeCapability(TiXmlElement& parent, const char* tag, kv::rec::CapForm form,
                                const kv::rec::CapabilityValues& values);
    static void readCapability(const TiXmlElement& parent, const char* tag, kv::rec::CapForm form,
                               kv::rec::CapabilityValues& values);

    // For kv::capabilityCodec.
    static const kv::rec::CapabilityCodec kCapabilityCodec;
};
