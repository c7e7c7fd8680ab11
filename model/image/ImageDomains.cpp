#include "ImageDomains.h"

#include "AreaParam.h"
#include "AudioAbility.h"
#include "AudioCodecTypeParams.h"
#include "AudioDecodeType.h"
#include "AudioEncodeType.h"
#include "AudioExAbility.h"
#include "AudioFormats.h"
#include "AudioInType.h"
#include "AudioInTypeAbility.h"
#include "AudioInterphoneConfigure.h"
#include "AudioOutType.h"
#include "AudioOutTypeAbility.h"
#include "AudioProcessAbility.h"
#include "AudioProcessInfo.h"
#include "AudioProcessParam.h"
#include "BlindAbility.h"
#include "BlindAbilityConfigure.h"
#include "BlindAreaInfo.h"
#include "BlindAreaParam.h"
#include "BlindTypeAbility.h"
#include "CanvasProper.h"
#include "ColorParam.h"
#include "DeviceOSDInfo.h"
#include "IRPowerItem.h"
#include "IRPowerParamV2.h"
#include "InterPhoneRequestInfo.h"
#include "LoudhailerParam.h"
#include "MosaicParam.h"
#include "OSDAbility.h"
#include "OSDFontAbility.h"
#include "OSDFormatAbility.h"
#include "OSDGlobalParam.h"
#include "OSDInfo.h"
#include "OSDPrintTime.h"
#include "OSDTimeFormatType.h"
#include "OSDType.h"
#include "OSDUserParam.h"
#include "RGBColor.h"
#include "SensorAbility.h"
#include "ToneArmParam.h"
#include "VideoOSDFont.h"
#include "VideoOSDFontType.h"
#include "VideoOSDInfo.h"
#include "VideoQuality.h"
#include "WorkingMode.h"
#include "WorkingModeAbility.h"

void registerImageDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<AreaParam, AudioAbility, AudioDecodeType, AudioEncodeQuality,
                              AudioEncodeType, AudioExAbility, AudioInfo, AudioInType,
                              AudioOutType, BlindAbility, BlindAbilityConfigure, BlindAreaInfo,
                              BlindAreaParam, CanvasProper, ColorParam, DeviceOSDInfo,
                              InterPhoneRequestInfo, IRPowerItem, IRPowerParamV2, LoudhailerParam,
                              MosaicParam, OSDAbility, OSDFontAbility, OSDFormatAbility,
                              OSDGlobalParam, OSDInfo, OSDPrintTime, OSDTimeFormatType, RGBColor,
                              SensorAbility, ToneArmParam, VideoOSDFont, VideoOSDFontType,
                              VideoOSDInfo, VideoQuality, WorkingMode, WorkingModeAbility,
                              AudioProcessInfo, OSDType, BlindTypeAbility, AudioProcessAbility,
                              OSDUserParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<AudioInTypeAbility, AudioOutTypeAbility, AudioInterphoneConfigure,
                              AudioDecodeTypeParam, AudioEncodeTypeParam, AudioProcessParam>(out);
}
