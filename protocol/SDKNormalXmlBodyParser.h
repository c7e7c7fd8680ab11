#pragma once
// The XML message body codec: the records of a command as an XML document.
//
//   <?xml version="1.0" encoding="UTF-8"?>CR LF
//   <Parameters Version="1">
//   <tab><Result Code="0" />
//   </Parameters>
//
// One child element per record, named by the codec's own table or by the type
// registry and filled by the record's XML mapping.

#include <string>
#include <vector>

#include "ICommandBodyParser.h"

// An element name that the codec writes for a record type of its own choosing.
struct BodyElementName
{
    int typeId;
    // For a list container (type id 99999) the type id of its elements, else 0.
    int elementTypeId;
    std::string elementName;
};

class SDKNormalXmlBodyParser : public ICommandBodyParser
{
public:
    // The declaration line that starts every body, CR LF included (40 bytes).
    static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    static constexpr int kDeclarationLength = 40;

    SDKNormalXmlBodyParser();

    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    // Reads the bytes from the cursor up to the first zero byte (or the end of the
    // unread bytes). A child element whose name no record answers to is skipped.
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
    // Asked first for the record of a received element; this codec's own version
    // gives nothing, so the registry decides.
    virtual bool createBodyDomain(const std::string& name, SafePointer<BaseDomain>& record);

    // The element name of a record: from the codec's table, else from the registry.
    bool findElementName(const SafePointer<BaseDomain>& record, std::string& name) const;
    // A new record for an element name, from the registry.
    bool createRecordByName(const std::string& name, SafePointer<BaseDomain>& record) const;

private:
    std::vector<BodyElementName> m_elementNames;
};
