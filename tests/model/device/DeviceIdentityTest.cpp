// Device identity and product information records.

#include <gtest/gtest.h>

#include "CameraInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(DeviceIdentity, EdgeCases)
{
    runWriteCases<CameraInfo>({
        {"device id text, camera number",
         [] {
             CameraInfo r;
             r.setDeviceId("dev-7");
             r.setCameraId(3);
             return r;
         },
         "<CameraInfo DeviceId=\"dev-7\" CameraId=\"3\" />\n"},
    });
    std::vector<CameraInfo> read;
    Node node = element("<CameraInfoList><CameraInfo CameraId=\"1\" /><CameraInfo DeviceId=\"d\" />"
                        "<CameraInfo CameraId=\"3x\" /></CameraInfoList>");
    EXPECT_TRUE(CameraInfoXml().parseList(node, read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].getDeviceId(), "d");
    EXPECT_EQ(read[1].getCameraId(), 0);
    EXPECT_EQ(read[2].getCameraId(), 3);
}
