/*
 * Picks the body codec for a command id. The binary ids listed get their binary parser, and every
 * other id falls back to SDKNormalXmlBodyParser. Each call returns a fresh instance that the
 * caller owns.
 */
#include "BinaryBodyParsers.h"
#include "ICommandBodyParser.h"
#include "SDKNormalXmlBodyParser.h"

std::unique_ptr<ICommandBodyParser> createBodyParser(int commandId) {
    switch (commandId) {
    case 14006:
        return std::make_unique<PTZOperationBodyParser>();
    case 15020:
    case 47005:
        return std::make_unique<FileReadDataCommandBodyParser>();
    case 31026:
    case 32743:
    case 33028:
    case 33031:
        return std::make_unique<RemoteSnapshotRespBodyParser>();
    case 33019:
        return std::make_unique<COMWriteDataCommandBodyParser>();
    case 33026:
    case 33029:
        return std::make_unique<ParamImportReqBodyParser>();
    default:
        return std::make_unique<SDKNormalXmlBodyParser>();
    }
}
