// The audio-video ability tree and the per-camera video parameters:
// AVAbilityConfig, AVAbility, UserVideoConfig, UserVideoParam and
// VideoCaptureParam.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AVAbility.h"
#include "AVAbilityConfig.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "RegistryAreaTestSupport.h"
#include "UserVideoConfig.h"
#include "UserVideoParam.h"
#include "VideoCaptureParam.h"

using namespace rt;

namespace {

// A borrowed record's default element, as its own mapper writes it.
template <class T>
std::string abilityTreeDefault()
{
    // Writes a default-constructed T through the shared writer and shifts every printed line one
    // level deeper. The expected AVAbility text therefore takes each borrowed child exactly as
    // that record's own mapper prints it, with no copy of that text here.
    return indentedLines(written(T()), 1);
}

// Yields a stream encode ability that differs from the default only in its stream id, so the two
// entries preset in holdsAbilities can be told apart.
StreamEncodeAbility abilityTreeEncode(int streamId)
{
    StreamEncodeAbility a;
    a.setStreamId(streamId);
    return a;
}

} // namespace

// The cases cover the write order of the ability tree and what a read keeps or resets for each
// kind of child. Every read case below passes true as its expected result, so none of them checks
// a refused read.
TEST(AbilityTree, EdgeCases)
{
    // A default camera: the attributes, then the children in their fixed
    // order, every list as an empty wrapper.
    const std::string defaultUserVideo =
        "<UserVideoParam CameraId=\"0\" AudioChannelId=\"0\" Version=\"0\">\n"
        "\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n" +
        abilityTreeDefault<SnapShotConfig>() + abilityTreeDefault<VideoDisplayConfigure>() +
        abilityTreeDefault<BlindAbilityConfigure>() + abilityTreeDefault<MotionDetectionAbilityConfigure>() +
        "\t<VideoCaptureParamList />\n\t<StreamConfigureList />\n\t<ROIConfigureList />\n\t<SVCStreamParamList />\n" +
        abilityTreeDefault<OSDUserParam>() + "</UserVideoParam>\n";
    // The default AVAbility puts its three attributes first. Then come the two audio list
    // wrappers, the video-out ability, two more list wrappers, the ROI ability with its own empty
    // level list, the SVC wrapper and, last, the default camera block indented one more level.
    // Moving any child in the writer changes this text.
    runWriteCases<AVAbility>({
        {"default: three attributes, then the children in order", [] { return AVAbility(); },
         "<AVAbility Version=\"0\" ResetFlag=\"false\" CameraId=\"0\">\n"
         "\t<AudioEncodeTypeParamList />\n\t<AudioDecodeTypeParamList />\n" +
             abilityTreeDefault<VideoOutAbility>() +
             "\t<SourceResolutionAbilityList />\n\t<StreamEncodeAbilityList />\n"
             "\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
             "\t\t<ROILevelQPList />\n\t</ROIAbility>\n"
             "\t<SVCStreamAbilityList />\n" +
             indentedLines(defaultUserVideo, 1) + "</AVAbility>\n"},
    });
    {
        SCOPED_TRACE("one capture input lies between the motion ability and the stream configurations");
        UserVideoParam p;
        // One default capture entry makes that wrapper non-empty, so the checks can show that the
        // item goes inside the wrapper and that the wrapper stays in sixth place.
        p.setVideoCaptureParamList({VideoCaptureParam()});
        // childTags gives the direct children in document order, so this checks the place of all
        // ten children and not only whether they are present.
        EXPECT_EQ(childTags(written(p)),
                  (std::vector<std::string>{"VideoSystemParam", "SnapShotConfig", "VideoDisplayConfigure",
                                            "BlindAbilityConfigure", "MotionDetectionAbilityConfigure",
                                            "VideoCaptureParamList", "StreamConfigureList", "ROIConfigureList",
                                            "SVCStreamParamList", "OSDUserParam"}));
        // The capture entry prints all six of its attributes, including an empty DeviceName, one
        // tab deeper than its wrapper.
        EXPECT_NE(written(p).find("\t<VideoCaptureParamList>\n\t\t<VideoCaptureParam CaptureId=\"0\" ResolutionId=\"0\" "
                                  "Interlace=\"0\" DeviceName=\"\" VIPId=\"0\" BufferNumber=\"0\" />\n"
                                  "\t</VideoCaptureParamList>\n"),
                  std::string::npos);
    }

    // The AVAbilityList wrapper is absent from this input, so the two preset abilities are dropped
    // rather than kept.
    runReadCases<AVAbilityConfig>({
        {"no wrapper: the abilities are emptied",
         [](AVAbilityConfig& c) { c.setAVAbilityList({AVAbility(), AVAbility()}); }, "<AVAbilityConfig />", true,
         [](const AVAbilityConfig& c) { EXPECT_TRUE(c.getAVAbilityList().empty()); }},
        {"two abilities in document order, each read in full", nullptr,
         "<AVAbilityConfig><AVAbilityList>"
         "<AVAbility CameraId=\"1\"><UserVideoParam CameraId=\"1\"><VideoCaptureParamList><VideoCaptureParam "
         "CaptureId=\"4\" /></VideoCaptureParamList></UserVideoParam></AVAbility>"
         "<AVAbility CameraId=\"2\" ResetFlag=\"true\"><StreamEncodeAbilityList><StreamEncodeAbility StreamId=\"5\" />"
         "</StreamEncodeAbilityList></AVAbility>"
         "</AVAbilityList></AVAbilityConfig>",
         true,
         [](const AVAbilityConfig& c) {
             // The second case reads two abilities in document order. The first reaches capture id
             // 4 through UserVideoParam, and the second reads ResetFlag "true" as true and its one
             // stream encode entry.
             const auto& list = c.getAVAbilityList();
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0].getCameraId(), 1);
             ASSERT_EQ(list[0].getUserVideoParam().getVideoCaptureParamList().size(), 1u);
             EXPECT_EQ(list[0].getUserVideoParam().getVideoCaptureParamList()[0].getCaptureId(), 4);
             EXPECT_EQ(list[1].getCameraId(), 2);
             EXPECT_TRUE(list[1].getResetFlag());
             ASSERT_EQ(list[1].getStreamEncodeAbilityList().size(), 1u);
             EXPECT_EQ(list[1].getStreamEncodeAbilityList()[0].getStreamId(), 5);
         }},
    });

    // Puts a non-default value into the version, every list, the ROI ability and the camera block.
    // A read can then be seen to reset, empty or keep each one.
    const auto holdsAbilities = [](AVAbility& a) {
        a.setVersion(2);
        a.setAudioEncodeTypeParamList({AudioEncodeTypeParam()});
        a.setAudioDecodeTypeParamList({AudioDecodeTypeParam()});
        a.setSourceResolutionAbilityList({SourceResolutionAbility()});
        a.setStreamEncodeAbilityList({abilityTreeEncode(1), abilityTreeEncode(2)});
        a.setSVCStreamAbilityList({SVCStreamAbility()});
        ROIAbility roi;
        roi.setMaxNum(3);
        a.setROIAbility(roi);
        UserVideoParam user;
        user.setCameraId(3);
        a.setUserVideoParam(user);
    };
    // Only VideoOutAbility is present here. The missing Version attribute drops 2 to 0 and all
    // five lists empty, while the ROI ability and camera block, which are also missing, keep their
    // preset 3 and 3.
    runReadCases<AVAbility>({
        {"a video-out child alone: lists emptied, the other children kept", holdsAbilities,
         "<AVAbility><VideoOutAbility SupportVideoOut=\"true\" /></AVAbility>", true,
         [](const AVAbility& a) {
             EXPECT_EQ(a.getVersion(), 0);
             EXPECT_TRUE(a.getAudioEncodeTypeParamList().empty());
             EXPECT_TRUE(a.getAudioDecodeTypeParamList().empty());
             EXPECT_TRUE(a.getSourceResolutionAbilityList().empty());
             EXPECT_TRUE(a.getStreamEncodeAbilityList().empty());
             EXPECT_TRUE(a.getSVCStreamAbilityList().empty());
             EXPECT_TRUE(a.getVideoOutAbility().getSupportVideoOut());
             EXPECT_EQ(a.getROIAbility().getMaxNum(), 3);
             EXPECT_EQ(a.getUserVideoParam().getCameraId(), 3);
         }},
        {"of two ROI children the first counts; children are found in any order", holdsAbilities,
         "<AVAbility><UserVideoParam CameraId=\"6\" /><ROIAbility MaxNum=\"1\" /><ROIAbility MaxNum=\"2\" />"
         "<AudioEncodeTypeParamList><AudioEncodeTypeParam Description=\"AAC\" /></AudioEncodeTypeParamList>"
         "</AVAbility>",
         true,
         [](const AVAbility& a) {
             // Of the two ROIAbility children the one with MaxNum 1 is used. The camera block is
             // found even though it comes before the ROI child.
             EXPECT_EQ(a.getROIAbility().getMaxNum(), 1);
             EXPECT_EQ(a.getUserVideoParam().getCameraId(), 6);
             // The audio encode wrapper in the input replaces the one preset default entry with
             // the single entry described as AAC.
             ASSERT_EQ(a.getAudioEncodeTypeParamList().size(), 1u);
             EXPECT_EQ(a.getAudioEncodeTypeParamList()[0].getDescription(), "AAC");
         }},
    });

    // Presets the OSD camera id to 5, two stream configurations and snapshot stream 2. These are
    // the values the next case expects a partial read to keep or drop.
    const auto holdsSettings = [](UserVideoParam& p) {
        OSDUserParam osd;
        osd.setCameraId(5);
        p.setOSDUserParam(osd);
        p.setStreamConfigureList({StreamConfigure(), StreamConfigure()});
        SnapShotConfig snap;
        snap.setSnapShotStreamId(2);
        p.setSnapShotConfig(snap);
    };
    runReadCases<UserVideoParam>({
        {"missing children keep their values; a missing list is emptied", holdsSettings,
         "<UserVideoParam CameraId=\"1\"><MotionDetectionAbilityConfigure MaxSensitivity=\"100\" /></UserVideoParam>",
         true,
         [](const UserVideoParam& p) {
             // CameraId comes from the input. The absent OSD and snapshot children keep 5 and 2,
             // the absent stream wrapper empties the list, and the motion child present in the
             // input gives sensitivity 100.
             EXPECT_EQ(p.getCameraId(), 1);
             EXPECT_EQ(p.getOSDUserParam().getCameraId(), 5);
             EXPECT_EQ(p.getSnapShotConfig().getSnapShotStreamId(), 2);
             EXPECT_TRUE(p.getStreamConfigureList().empty());
             EXPECT_EQ(p.getMotionDetectionAbilityConfigure().getMaxSensitivity(), 100);
         }},
    });
    // With DeviceName absent, the preset "vi0" becomes empty. BufferNumber is also absent and
    // reads 0, while Interlace and VIPId come from the input as 1 and 2.
    runReadCases<VideoCaptureParam>({
        {"silent read: a missing name is empty", [](VideoCaptureParam& c) { c.setDeviceName("vi0"); },
         "<VideoCaptureParam Interlace=\"1\" VIPId=\"2\" />", true,
         [](const VideoCaptureParam& c) {
             EXPECT_EQ(c.getDeviceName(), "");
             EXPECT_EQ(c.getInterlace(), 1);
             EXPECT_EQ(c.getVIPId(), 2);
             EXPECT_EQ(c.getBufferNumber(), 0);
         }},
    });
    // As with AVAbilityConfig, a missing UserVideoParamList wrapper clears the one preset camera.
    runReadCases<UserVideoConfig>({
        {"no wrapper: the cameras are emptied",
         [](UserVideoConfig& c) { c.setUserVideoParamList({UserVideoParam()}); }, "<UserVideoConfig />", true,
         [](const UserVideoConfig& c) { EXPECT_TRUE(c.getUserVideoParamList().empty()); }},
    });

    {
        SCOPED_TRACE("a list container of UserVideoConfig; AVAbilityConfigXml refuses one");
        DomainVectorContainer<UserVideoConfig> list;
        // Two default configs in the container each print as an element holding only an empty
        // camera wrapper.
        list.domainList().resize(2);
        Node node = newNode("UserVideoConfigList");
        ASSERT_TRUE(virtualWrite<UserVideoConfig>(list, node));
        EXPECT_EQ(print(node), "<UserVideoConfigList>\n"
                               "\t<UserVideoConfig>\n\t\t<UserVideoParamList />\n\t</UserVideoConfig>\n"
                               "\t<UserVideoConfig>\n\t\t<UserVideoParamList />\n\t</UserVideoConfig>\n"
                               "</UserVideoConfigList>\n");
        UserVideoConfig config;
        config.setUserVideoParamList({UserVideoParam()});
        Node other = newNode("AVAbilityConfig");
        // The AVAbilityConfig mapper returns false for a UserVideoConfig and leaves the node with
        // no attributes or children.
        EXPECT_FALSE(virtualWrite<AVAbilityConfig>(config, other));
        EXPECT_EQ(print(other), "<AVAbilityConfig />\n");
        // The read through that mapper also returns false and does not touch the record, so its
        // one camera entry remains.
        EXPECT_FALSE(virtualRead<AVAbilityConfig>("<AVAbilityConfig />", config));
        EXPECT_EQ(config.getUserVideoParamList().size(), 1u);
    }
}
