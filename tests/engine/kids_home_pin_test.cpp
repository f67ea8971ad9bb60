// The kids-mode PIN plugin stand-in: requests through the Java bridge, answers as engine messages.
#include "engine/android/kids_home_pin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace PinTests {

// Stands where the PIN gate's object would, under the name the plugin addresses.
class Receiver : public GameBehaviour {
    ENGINE_OBJECT(Receiver, GameBehaviour)
public:
    std::vector<std::string> received;
    void HandleData(std::string text) { received.push_back(std::move(text)); }
};

}  // namespace PinTests

ENGINE_REGISTER(PinTests::Receiver, engine::GameBehaviour, "PinTests.Receiver",
                t.Method("HandleData", &PinTests::Receiver::HandleData))

namespace {

class KidsHomePinTest : public testkit::WorldTest {
protected:
    void SetUp() override { AndroidDevice::Reset(); }
    void TearDown() override { AndroidDevice::Reset(); }

    // The gate's calls: the plugin object, then the PIN request with the current activity.
    static void ShowPin() {
        auto activity =
            AndroidJavaClass(kEnginePlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaClass(kKidsHomePinClass)
            .CallStatic<AndroidJavaObject>("getInstance")
            .Call<void>("showKidsHomePIN", activity);
    }
};

TEST_F(KidsHomePinTest, EachOpenRequestTakesOneAnswerDeliveredAtTheNextFrame) {
    auto* receiver = Spawn<PinTests::Receiver>(kKidsHomePinReceiver);
    EXPECT_FALSE(KidsHomePin::Answer("success"));  // nothing is open
    ShowPin();
    ShowPin();
    EXPECT_EQ(KidsHomePin::requestCount(), 2);
    EXPECT_EQ(KidsHomePin::openRequests(), 2);
    EXPECT_TRUE(KidsHomePin::Answer("SUCCESS"));
    EXPECT_TRUE(receiver->received.empty());  // messages reach the main thread at a frame
    Frames(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"SUCCESS"});
    EXPECT_TRUE(KidsHomePin::Answer("wrong"));
    EXPECT_FALSE(KidsHomePin::Answer("again"));
    Frames(1);
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"SUCCESS", "wrong"}));
    EXPECT_EQ(KidsHomePin::openRequests(), 0);

    // Answered on its own, from the frame after each request.
    KidsHomePin::SetAutoAnswer("success");
    ShowPin();
    EXPECT_EQ(KidsHomePin::openRequests(), 0);
    Frames(1);
    EXPECT_EQ(receiver->received.back(), "success");

    // No receiver: the answer is lost with a warning.
    Object::DestroyImmediate(receiver->sceneObject());
    ShowPin();
    Frames(1);
    EXPECT_TRUE(log.Matches("SendMessage: object .* not found!")) << log.Dump();
}

TEST_F(KidsHomePinTest, KidsHomeIsTheHostsAnswerAndAnActivityIsRequired) {
    auto plugin = AndroidJavaClass(kKidsHomePinClass).CallStatic<AndroidJavaObject>("getInstance");
    auto activity =
        AndroidJavaClass(kEnginePlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_FALSE(plugin.Call<bool>("isKidsHome", activity));
    KidsHomePin::SetKidsHome(true);
    EXPECT_TRUE(plugin.Call<bool>("isKidsHome", activity));
    AndroidDevice::SetHasActivity(false);
    auto none =
        AndroidJavaClass(kEnginePlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_THROW(plugin.Call<void>("showKidsHomePIN", none), AndroidJavaException);
    EXPECT_EQ(KidsHomePin::requestCount(), 0);
}

}  // namespace
